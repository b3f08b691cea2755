/*
 * Ties a module's object to a userdata through the state's object table: the userdata carries the
 * key, and its `__gc` entry calls ReleaseObject.
 */
#include "core/modules/module_object.h"

#include "core/binding/entries.h"

namespace Tessark {

void NewModuleMetatable(lua_State* L) {
  lua_newtable(L);
  lua_pushvalue(L, -1);
  lua_setfield(L, -2, "__index");
  lua_pushcfunction(L, Entries::ReleaseObject);
  lua_setfield(L, -2, "__gc");
}

void WrapModuleObject(lua_State* L, Shared<HostObject> object) {
  auto* data = static_cast<Userdata*>(lua_newuserdata(L, sizeof(Userdata)));
  *data = {Userdata::kShared, LuaState::From(L).objects.Add(std::move(object))};
  // The metatable is set last, so `__gc` cannot meet a userdata without a key.
  lua_insert(L, -2);
  lua_setmetatable(L, -2);
}

std::string_view CheckBytes(lua_State* L, int position) {
  size_t size = 0;
  const char* bytes = luaL_checklstring(L, position, &size);
  return {bytes, size};
}

}  // namespace Tessark
