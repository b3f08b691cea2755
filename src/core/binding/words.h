#pragma once

#include <lua.hpp>

#include "core/binding/push.h"
#include "core/binding/userdata.h"

namespace Tessark {

// The values of members whose parameters and results pass as a `Word`: read and pushed here in
// line, since for such members building a `Value` would cost more than the member itself.

/// Reads the argument at `position` for a parameter of `type`. False, with nothing read, for a
/// value that needs the general reading, which also words every error.
inline bool GetWord(lua_State* L, int position, const ValueType& type, Word& word) {
  if (type.form == ValueType::kObject) {
    if (type.optional && lua_isnil(L, position)) {
      word.object = nullptr;
      return true;
    }
    // A shared object needs a `Value` to hold it while the member runs; a scene object keeps its
    // memory until the frame ends.
    HostObject* object = PeekObject(L, position);
    if (!(object && object->HasHandle() && object->GetType().IsA(type.type()))) return false;
    word.object = object;
    return true;
  }
  if (type.kind == ValueKind::kBool) {
    if (!lua_isboolean(L, position)) return false;
    word.boolean = lua_toboolean(L, position) != 0;
    return true;
  }
  // As `GetNumber` reads it, numeric texts included, with one call in the usual case.
  word.number = lua_tonumber(L, position);
  return word.number != 0 || lua_isnumber(L, position);
}

/// Pushes the result of a member declared with `type`, as `Push` would; returns 1.
inline int PushWord(lua_State* L, Word word, const ValueType& type) {
  if (type.form == ValueType::kObject) {
    HostObject* object = word.object;
    if (object && object->IsAlive()) {
      PushObject(L, *object);
    } else {
      lua_pushnil(L);
    }
  } else if (type.kind == ValueKind::kBool) {
    lua_pushboolean(L, word.boolean);
  } else {
    lua_pushnumber(L, word.number);
  }
  return 1;
}

}  // namespace Tessark
