/*
 * Calls script functions from the host in protected mode and turns the results into host values.
 * The Call overloads and Apply lead into Run, which logs a failure and gives false. A caller that
 * pushes its own arguments goes from BeginPCall to PCall or PCallThrowError, then EndPCall. Both
 * ways meet in PCallThrowError, and a failure there has already ended the call.
 */
#include "core/lua/lua_function.h"

#include <lua.hpp>

#include "core/binding/push.h"
#include "core/binding/read.h"
#include "core/lua/lua_script_mgr.h"
#include "core/lua/lua_state.h"
#include "core/lua/protected_call.h"

namespace Tessark {
namespace {

/// The slots that a call needs besides its arguments.
constexpr int kSpareSlots = 6;

void Report(const std::exception& failure) {
  LuaScriptMgr* host = LuaScriptMgr::Instance;
  Log::Error("{}\n{}\n{}", Describe(failure), host ? host->TraceBack() : "", StackTrace(failure));
}

}  // namespace

void LuaFunction::ThrowClosed() { throw Error("the script function belongs to a closed state"); }

void LuaFunction::ThrowReported(int oldTop) {
  // Taken before EndPCall, as the error value must still be on top of the stack.
  const LuaScriptError failure("{}", LuaState::PopErrorText(L()));
  EndPCall(oldTop);
  Report(failure);
  throw failure;
}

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
  // The script may drop the last other handle to this function while it runs.
  const auto keep_alive = shared_from_this();
  const int oldTop = BeginPCall();
  try {
    // A longer list is cut to the limit, and the 6 spare slots then take the request past it, so
    // lua_checkstack refuses before any argument is pushed.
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

bool LuaFunction::PCall(int oldTop, int count) {
  try {
    PCallThrowError(oldTop, count);
    return true;
  } catch (const LuaScriptError&) {
    return false;
  }
}

void LuaFunction::PCallThrowError(int oldTop, int count) {
  if (!state()->PCall(L(), count, LUA_MULTRET, oldTop)) ThrowReported(oldTop);
}

Values LuaFunction::PopValues(int oldTop) {
  // oldTop is the handler's slot, so with oldTop 3 two results lie in 4 and 5.
  Values values = GetVarObjects(L(), oldTop + 1);
  lua_settop(L(), oldTop);
  return values;
}

void LuaFunction::Declare(Class<LuaFunction>& c) { c.Name("LuaFunction").WithoutClassTable(); }

}  // namespace Tessark
