#pragma once

#include "core/engine.h"

struct lua_State;

namespace Tessark {

/// Pushes a value whose type is known only at run time. Every push of an object makes a new
/// userdata, and a destroyed object is nil. Throws when the scripts' value library fails.
void PushVarObject(lua_State* L, const Value& value);

/// Pushes the result of a member declared with `type`; returns how many values that made.
int Push(lua_State* L, const Value& value, const ValueType& type);

}  // namespace Tessark
