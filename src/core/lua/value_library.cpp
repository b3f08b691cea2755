/*
 * Puts a script function on the stack by one registry read, after a lookup by name when it is
 * first needed. A slot may be reserved before its function is known and is later filled in place,
 * so its number stays the same.
 */
#include "core/lua/value_library.h"

#include <algorithm>
#include <lua.hpp>

#include "core/lua/lua_script_mgr.h"

namespace Tessark {
namespace {

// In the order of the enum, since names and values convert by index: "Raycast.New" at 11 is
// packRaycastHit.
constexpr std::array<std::string_view, ValueLibrary::kFunctionCount> kNames{
    "Vector3.Get", "Vector2.Get", "Vector4.Get", "Quaternion.Get", "Color.Get",      "Ray.Get",
    "Bounds.Get",  "Vector3.New", "Vector2.New", "Vector4.New",    "Quaternion.New", "Raycast.New",
    "Color.New",   "Ray.New",     "Touch.New",   "Bounds.New"};

}  // namespace

std::string_view ValueLibrary::NameOf(Function function) { return kNames.at(function); }

ValueLibrary::Function ValueLibrary::Named(std::string_view name) {
  const auto found = std::ranges::find(kNames, name);
  if (found == kNames.end()) throw Error("the value library has no function {}", name);
  return static_cast<Function>(found - kNames.begin());
}

void ValueLibrary::Cache(lua_State* L, Function function) {
  lua_rawseti(L, LUA_REGISTRYINDEX, Slot(L, function));
  known_[function] = true;
}

void ValueLibrary::Push(lua_State* L, Function function) {
  if (!known_[function]) Find(L, function);
  lua_rawgeti(L, LUA_REGISTRYINDEX, slots_[function]);
}

int ValueLibrary::Slot(lua_State* L, Function function) {
  if (slots_[function] == 0) {
    // False and not nil, for which luaL_ref would give the shared LUA_REFNIL instead of a slot.
    lua_pushboolean(L, false);
    slots_[function] = luaL_ref(L, LUA_REGISTRYINDEX);
  }
  return slots_[function];
}

void ValueLibrary::Find(lua_State* L, Function function) {
  const std::string name(NameOf(function));
  if (!LuaScriptMgr::PushLuaFunction(L, name)) throw Error("Lua function {} not exists", name);
  Cache(L, function);
}

}  // namespace Tessark
