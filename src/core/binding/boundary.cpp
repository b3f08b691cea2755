#include "core/binding/boundary.h"

#include <lua.hpp>

namespace Tessark {

int PushFailure(lua_State* L, const std::exception& failure) {
  lua_pushstring(L, failure.what());
  const auto* wrong = dynamic_cast<const ArgumentError*>(&failure);
  return wrong ? wrong->position : 0;
}

int RaiseFailure(lua_State* L, int argument) {
  const char* text = lua_tostring(L, -1);
  return argument > 0 ? luaL_argerror(L, argument, text) : luaL_error(L, "%s", text);
}

}  // namespace Tessark
