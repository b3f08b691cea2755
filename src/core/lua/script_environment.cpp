#include "core/lua/script_environment.h"

#include <cstdio>
#include <cstdlib>
#include <lua.hpp>

#include "core/binding/boundary.h"
#include "core/lua/lua_state.h"
#include "core/lua/protected_call.h"
#include "platform/base/text.h"

namespace Tessark {
namespace {

constexpr std::string_view kSetUp = R"lua(
local compile, bytecode = ...
local error, debug_traceback, raw_load = error, debug.traceback, load

function traceback(message)
  return debug_traceback(message, 1)
end

function loadfile(name)
  return compile(name)
end

function dofile(name)
  local chunk, message, missing = compile(name)
  if chunk then return chunk() end
  if not missing then return message end
end

table.insert(package.loaders, 1, function(name)
  local chunk, message = compile(name)
  return chunk or error(message, 0)
end)

-- The runtime does not verify bytecode, so unless the app ships it only text is compiled.
if not bytecode then
  function load(chunk, name, _, env) return raw_load(chunk, name, "t", env) end
  function loadstring(text, name) return raw_load(text, name, "t") end
end

package.preload.ffi = nil

HostTypes = setmetatable({}, {__index = function(_, name) return Runtime.Type.Find(name) end})
)lua";

/// (module name) gives the chunk; or nil, a message and whether the file is missing.
int CompileModule(lua_State* L) {
  const std::string file = ReplaceAll(luaL_checkstring(L, 1), ".", "/") + ".lua";
  const std::optional<std::string> source = LuaState::From(L).loader(file);
  std::string message = "Loader lua file failed: " + file;
  try {
    if (source) {
      LuaState::Compile(L, *source, file);
      return 1;
    }
  } catch (const LuaScriptError& failure) {
    message = failure.what();
  }
  lua_pushnil(L);
  lua_pushlstring(L, message.data(), message.size());
  lua_pushboolean(L, !source);
  return 3;
}

/// As in Lua 5.1, and unlike LuaJIT's own, the debug library leaves C functions' upvalues alone.
int UnlessCFunction(lua_State* L) {
  if (lua_iscfunction(L, 1)) return 0;
  lua_pushvalue(L, lua_upvalueindex(1));
  lua_insert(L, 1);
  lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
  return lua_gettop(L);
}

/// `coroutine.resume`. The runtime's own nests without a limit, until the C stack overflows.
int Resume(lua_State* L) {
  lua_State* co = lua_tothread(L, 1);
  luaL_argcheck(L, co, 1, "coroutine expected");
  const int results = LuaState::From(L).Resume(L, co, lua_gettop(L) - 1);
  const int values = results >= 0 ? results : 1;
  lua_pushboolean(L, results >= 0);
  lua_insert(L, -values - 1);
  return values + 1;
}

/// A function of `coroutine.wrap`, which resumes the coroutine in its upvalue.
int ResumeWrapped(lua_State* L) {
  const int results =
      LuaState::From(L).Resume(L, lua_tothread(L, lua_upvalueindex(1)), lua_gettop(L));
  if (results >= 0) return results;
  // As for any error, the place of the call comes first.
  if (lua_isstring(L, -1)) {
    luaL_where(L, 1);
    lua_insert(L, -2);
    lua_concat(L, 2);
  }
  return lua_error(L);
}

int Wrap(lua_State* L) {
  luaL_checktype(L, 1, LUA_TFUNCTION);
  lua_State* co = lua_newthread(L);
  lua_pushvalue(L, 1);
  lua_xmove(L, co, 1);
  lua_pushcclosure(L, Boundary<ResumeWrapped>, 1);
  return 1;
}

/// Static destructors must not run under a live engine.
int Exit(lua_State* L) {
  const bool is_flag = lua_isboolean(L, 1);
  const int code = is_flag ? !lua_toboolean(L, 1) : ToInt(luaL_optnumber(L, 1, 0));
  std::fflush(nullptr);
  std::_Exit(code);
}

}  // namespace

void OpenScriptEnvironment(LuaState& state) {
  lua_State* L = state.L();
  const StackGuard stack(L);
  luaL_openlibs(L);

  lua_getglobal(L, "debug");
  for (const char* name : {"getupvalue", "setupvalue"}) {
    lua_getfield(L, -1, name);
    lua_pushcclosure(L, UnlessCFunction, 1);
    lua_setfield(L, -2, name);
  }
  lua_getglobal(L, "coroutine");
  lua_pushcfunction(L, Boundary<Resume>);
  lua_setfield(L, -2, "resume");
  lua_pushcfunction(L, Boundary<Wrap>);
  lua_setfield(L, -2, "wrap");
  lua_getglobal(L, "os");
  lua_pushcfunction(L, Boundary<Exit>);
  lua_setfield(L, -2, "exit");

  LuaState::Compile(L, kSetUp, "[host]");
  lua_pushcfunction(L, Boundary<CompileModule>);
  lua_pushboolean(L, state.bytecode);
  state.CallOrThrow(L, 2, 0);
}

}  // namespace Tessark
