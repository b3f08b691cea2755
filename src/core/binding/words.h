#pragma once

#include <lua.hpp>

#include "core/binding/push.h"
#include "core/binding/read.h"
#include "core/binding/userdata.h"

namespace Tessark {

// The fast lane of the entries, for members whose parameters and results pass as a `Word`: read
// and pushed here in line, by the same rules as values, since for such members building a `Value`
// would cost more than the member itself.

/// Reads the argument at `position` for a parameter of `type`. False, with nothing read, for a
/// value that needs the general reading, which also words every error.
inline bool GetWord(lua_State* L, int position, const ValueType& type, Word& word) {
  if (type.form == ValueType::kObject) {
    if (type.optional && lua_isnil(L, position)) {
      word.object = nullptr;
      return true;
    }
    // An object that needs holding goes as a `Value`, which holds it.
    HostObject* object = PeekObject(L, position);
    if (!(Fits(object, type.type()) && !NeedsHolding(*object))) return false;
    word.object = object;
    return true;
  }
  if (type.kind == ValueKind::kBool) return ReadBoolean(L, position, word.boolean);
  return ReadNumber(L, position, word.number);
}

/// Pushes the result of a member declared with `type`, as `Push` would; returns 1.
inline int PushWord(lua_State* L, Word word, const ValueType& type) {
  if (type.form == ValueType::kObject) {
    PushObject(L, word.object);
  } else if (type.kind == ValueKind::kBool) {
    lua_pushboolean(L, word.boolean);
  } else {
    lua_pushnumber(L, word.number);
  }
  return 1;
}

}  // namespace Tessark
