#pragma once

#include <lua.hpp>
#include <string_view>

#include "core/binding/boundary.h"
#include "core/binding/userdata.h"

// The native modules hold their objects the way the binding does, by a key that is checked at every
// use, but under metatables of their own.

namespace Tessark {

/// Pushes a metatable that indexes itself and releases its objects.
void NewModuleMetatable(lua_State* L);

/// Replaces the metatable on top of the stack by a userdata for the object.
void WrapModuleObject(lua_State* L, Shared<HostObject> object);

template <class T>
Shared<T> CheckModuleObject(lua_State* L, int position, std::string_view expected) {
  const Shared<T> object = As<T>(GetLuaObject(L, position).shared());
  if (!object) throw ArgumentError(position, expected, luaL_typename(L, position));
  return object;
}

/// The bytes of a string argument, in place.
std::string_view CheckBytes(lua_State* L, int position);

}  // namespace Tessark
