/*
 * Fills a new state's table of loaded modules, so that require finds the native libraries without
 * searching for them. Open runs each opener in a protected call and stores its result under the
 * module's name.
 */
#include "core/lua/native_modules.h"

#include <lua.hpp>

#include "core/binding/boundary.h"
#include "core/lua/lua_state.h"
#include "core/lua/protected_call.h"
#include "core/modules/enet_module.h"
#include "core/modules/protobuf_module.h"

extern "C" {
int luaopen_cjson(lua_State* L);
int luaopen_cjson_safe(lua_State* L);
int luaopen_lpeg(lua_State* L);
int luaopen_socket_core(lua_State* L);
int luaopen_zlib(lua_State* L);
}

namespace Tessark {
namespace {

/// For the modules that a game brings along itself.
int OpenEmpty(lua_State* L) {
  lua_newtable(L);
  return 1;
}

void Open(LuaState& state, const char* name, lua_CFunction opener) {
  lua_State* L = state.L();
  const StackGuard stack(L);
  // This registry table is the one that scripts see as package.loaded.
  lua_getfield(L, LUA_REGISTRYINDEX, "_LOADED");
  lua_pushcfunction(L, opener);
  // The opener gets its module name as argument, as require would pass it.
  lua_pushstring(L, name);
  // A failing opener throws here, and the guard then restores the stack.
  state.CallOrThrow(L, 1, 1);
  lua_setfield(L, -2, name);
}

}  // namespace

void OpenNativeModules(LuaState& state) {
  // The flags are read when a state is built, so a later change reaches only states built after
  // it.
  if (Const::UsePbLua) Open(state, "pb", Boundary<OpenPb>);
  if (Const::UsePbc) Open(state, "protobuf.c", Boundary<OpenProtobufC>);
  if (Const::UseLpeg) Open(state, "lpeg", luaopen_lpeg);
  if (Const::UseCJson) {
    Open(state, "cjson", luaopen_cjson);
    Open(state, "cjson.safe", luaopen_cjson_safe);
  }
  // The empty table makes require succeed for this name instead of raising an error.
  Open(state, "libtessark", OpenEmpty);
  Open(state, "libnav", OpenEmpty);
  Open(state, "socket.core", luaopen_socket_core);
  Open(state, "zlib", luaopen_zlib);
  Open(state, "enet", Boundary<OpenEnet>);
  Open(state, "profiler", OpenEmpty);
}

void Const::Declare(Class<Const>& c) {
  c.Name("Const").Base<HostObject>();
  c.Constructor<>();
  c.Field<&Const::UsePbc>("UsePbc");
  c.Field<&Const::UseLpeg>("UseLpeg");
  c.Field<&Const::UsePbLua>("UsePbLua");
  c.Field<&Const::UseCJson>("UseCJson");
  c.Field<&Const::UseSQLite>("UseSQLite");
}

}  // namespace Tessark
