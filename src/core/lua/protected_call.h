#pragma once

// The steps of a protected call, in line, for the script host's own files, which alone include the
// Lua headers. Every call into the scripts takes them, and for a short call each level of calls
// around `lua_pcall` costs about as much as the rest.

#include <lua.hpp>

#include "core/lua/lua_base.h"
#include "core/lua/lua_function.h"
#include "core/lua/lua_state.h"
#include "platform/base/guard.h"

namespace Tessark {

inline bool LuaState::PCall(lua_State* L, int arguments, int results, int handler) {
  if (running_calls_ >= kMaxRunningCalls) return RefuseCall(L, arguments);
  const ScopedValue running(running_calls_, running_calls_ + 1);
  return lua_pcall(L, arguments, results, handler) == 0;
}

inline void LuaState::PushMessageHandler(lua_State* L) {
  if (traceback != 0) {
    lua_rawgeti(L, LUA_REGISTRYINDEX, traceback);
  } else {
    PushField(L, LUA_GLOBALSINDEX, "traceback");
  }
}

inline void LuaBase::PushOwn() const { lua_rawgeti(L(), LUA_REGISTRYINDEX, reference_); }

inline int LuaFunction::BeginPCall() {
  if (!IsUsable()) ThrowClosed();
  state()->PushMessageHandler(L());
  const int oldTop = lua_gettop(L());
  PushOwn();
  return oldTop;
}

inline void LuaFunction::EndPCall(int oldTop) {
  if (L()) lua_settop(L(), oldTop - 1);
}

inline void LuaFunction::InvokeOrThrow(std::initializer_list<double> numbers) {
  const int oldTop = BeginPCall();
  for (const double number : numbers) lua_pushnumber(L(), number);
  // The frame functions return nothing that the host reads.
  if (!state()->PCall(L(), static_cast<int>(numbers.size()), 0, oldTop)) ThrowReported(oldTop);
  EndPCall(oldTop);
}

}  // namespace Tessark
