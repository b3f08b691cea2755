#include "core/lua/lua_function.h"

#include <lua.hpp>

#include "core/binding/push.h"
#include "core/binding/read.h"
#include "core/lua/lua_script_mgr.h"
#include "core/lua/lua_state.h"

namespace Tessark {
namespace {

/// The slots that a call needs besides its arguments.
constexpr int kSpareSlots = 6;

void Report(const std::exception& failure) {
  LuaScriptMgr* host = LuaScriptMgr::Instance;
  Log::Error("{}\n{}\n{}", Describe(failure), host ? host->TraceBack() : "", StackTrace(failure));
}

// The failures are kept out of line, so that the calls that the host makes every frame stay short.

[[noreturn, gnu::noinline]] void ThrowClosed() {
  throw Error("the script function belongs to a closed state");
}

[[noreturn, gnu::noinline]] void ThrowReported(LuaFunction& function, int oldTop) {
  const LuaScriptError failure("{}", LuaState::PopErrorText(function.L()));
  function.EndPCall(oldTop);
  Report(failure);
  throw failure;
}

}  // namespace

std::optional<Values> LuaFunction::Call() {
  Values results;
  return Run({}, &results) ? std::optional(std::move(results)) : std::nullopt;
}

std::optional<Values> LuaFunction::Call(double number) {
  Values results;
  return Run(std::array{Value(number)}, &results) ? std::optional(std::move(results))
                                                  : std::nullopt;
}

Values LuaFunction::Call(std::span<const Value> args) {
  Values results;
  if (IsUsable() && !Run(args, &results)) Report(LuaScriptError("PCall Fail"));
  return results;
}

bool LuaFunction::Run(std::span<const Value> arguments, Values* results) {
  if (!IsUsable()) return false;
  const auto keep_alive = shared_from_this();
  const int oldTop = BeginPCall();
  try {
    const int count = static_cast<int>(std::min<size_t>(arguments.size(), LUAI_MAXCSTACK));
    if (!lua_checkstack(L(), count + kSpareSlots)) throw LuaScriptError("Lua stack overflow");
    for (const Value& argument : arguments) PushVarObject(L(), argument);
    if (!PCall(oldTop, count)) return false;
    if (results) *results = PopValues(oldTop);
    EndPCall(oldTop);
    return true;
  } catch (const std::exception& failure) {
    EndPCall(oldTop);
    Report(failure);
    return false;
  }
}

void LuaFunction::InvokeOrThrow(std::initializer_list<double> numbers) {
  const int oldTop = BeginPCall();
  for (const double number : numbers) lua_pushnumber(L(), number);
  PCallThrowError(oldTop, static_cast<int>(numbers.size()));
  EndPCall(oldTop);
}

int LuaFunction::BeginPCall() {
  if (!IsUsable()) ThrowClosed();
  LuaScriptMgr::PushTraceBack(L());
  const int oldTop = lua_gettop(L());
  PushOwn();
  return oldTop;
}

bool LuaFunction::PCall(int oldTop, int count) {
  try {
    PCallThrowError(oldTop, count);
    return true;
  } catch (const LuaScriptError&) {
    return false;
  }
}

void LuaFunction::PCallThrowError(int oldTop, int count) {
  if (!state()->PCall(L(), count, LUA_MULTRET, oldTop)) ThrowReported(*this, oldTop);
}

Values LuaFunction::PopValues(int oldTop) {
  Values values = GetVarObjects(L(), oldTop + 1);
  lua_settop(L(), oldTop);
  return values;
}

void LuaFunction::EndPCall(int oldTop) {
  if (L()) lua_settop(L(), oldTop - 1);
}

void LuaFunction::Declare(Class<LuaFunction>& c) { c.Name("LuaFunction").WithoutClassTable(); }

}  // namespace Tessark
