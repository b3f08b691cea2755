#include "core/binding/boundary.h"

#include <lua.hpp>
#include <string_view>

#include "core/binding/read.h"

namespace Tessark {
namespace {

/// Whether the running function was called with ':', so that Lua's own argument errors leave its
/// object out of the count.
bool CalledAsMethod(lua_State* L) {
  lua_Debug call;
  return lua_getstack(L, 0, &call) && lua_getinfo(L, "n", &call) && call.namewhat &&
         std::string_view(call.namewhat) == "method";
}

}  // namespace

int PushFailure(lua_State* L, const std::exception& failure) {
  lua_pushstring(L, failure.what());
  if (const auto* wrong = dynamic_cast<const ArgumentError*>(&failure)) return wrong->position;
  return dynamic_cast<const NotAnInteger*>(&failure) ? kNotAnInteger : 0;
}

int RaiseFailure(lua_State* L, int argument) {
  const char* text = lua_tostring(L, -1);
  return argument > 0 ? luaL_argerror(L, argument, text) : luaL_error(L, "%s", text);
}

int RaiseFailure(lua_State* L, int argument, Member (*of_entry)(lua_State*)) {
  const char* text = lua_tostring(L, -1);
  const Member member = argument == 0 ? Member{} : of_entry(L);
  // A setter's number that its field cannot hold; a method places its own before this.
  if (argument == kNotAnInteger) {
    double number;
    const bool holds = !member.type || !member.type->holds_number ||
                       !ReadNumber(L, member.assigned, number) || member.type->holds_number(number);
    argument = member.assigned && !holds ? member.assigned : 0;
  }
  if (argument == 0) return luaL_error(L, "%s", text);
  if (argument == member.assigned) {
    return luaL_error(L, "bad value assigned to '%s' (%s)", member.name, text);
  }
  if (CalledAsMethod(L) && --argument == 0) {
    return luaL_error(L, "calling '%s' on bad self (%s)", member.name, text);
  }
  return luaL_error(L, "bad argument #%d to '%s' (%s)", argument, member.name, text);
}

}  // namespace Tessark
