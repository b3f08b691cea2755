#pragma once

#include "core/engine.h"

struct lua_State;

namespace Tessark {

/// Pushes a value whose type is known only at run time. Every push of an object makes a new
/// userdata, and a destroyed object is nil. Throws when the scripts' value library fails.
void PushVarObject(lua_State* L, const Value& value);

/// Whether a member's values are made by the scripts' library from plain numbers and are never
/// none: vectors, quaternions and colours.
inline bool IsMadeFromNumbers(const ValueType& type) {
  using enum ValueKind;
  const ValueKind kind = type.kind;
  return type.form == ValueType::kPlain && !type.optional &&
         (kind == kVector2 || kind == kVector3 || kind == kVector4 || kind == kQuaternion ||
          kind == kColor);
}

/// For a value of such a kind, pushes the scripts' function that makes it and then its numbers,
/// and returns how many numbers. Calling that is left to the caller.
int PushMakerAndNumbers(lua_State* L, const Value& value);

/// Pushes the result of a member declared with `type`; returns how many values that made.
int Push(lua_State* L, const Value& value, const ValueType& type);

/// Pushes an object for every road: nil for none or for one that is destroyed or released, else a
/// new userdata, which holds the object unless it is reached by its handle.
void PushObject(lua_State* L, HostObject* object);

}  // namespace Tessark
