#pragma once

#include <lua.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/engine.h"

namespace Tessark {

// Reading Lua values. A position counts from 1 at the bottom of the call's stack frame, and a
// value that does not fit throws an `ArgumentError`.

/// The argument at `position` for a parameter declared with `type`.
Value GetArgument(lua_State* L, int position, const ValueType& type);

/// Like an argument, but nil also empties a text, a container or a script handle.
Value GetFieldValue(lua_State* L, int position, const ValueType& type);

/// A value of the scripts' library that a handler has given to their "Get" already: the results
/// of that protected call start at `status`. Throws as `GetArgument` would.
Value GetTakenApart(lua_State* L, int position, int status, const ValueType& type);

/// Any value, by its own Lua type; a table of the value library becomes that value.
Value GetVarObject(lua_State* L, int position);

/// The values from `first` to the top.
std::vector<Value> GetVarObjects(lua_State* L, int first);

/// Any value as text, and none for nil.
std::optional<std::string> GetLuaString(lua_State* L, int position);

/// A number or a numeric string.
double GetNumber(lua_State* L, int position);

// What a number and a boolean accept, for `GetArgument` and for the entries' reading by words.
// False, with `number` or `boolean` undefined, for a value of another type.

inline bool ReadNumber(lua_State* L, int position, double& number) {
  // One call in the usual case: only a zero needs a second look.
  number = lua_tonumber(L, position);
  return number != 0 || lua_isnumber(L, position);
}

inline bool ReadBoolean(lua_State* L, int position, bool& boolean) {
  boolean = lua_toboolean(L, position) != 0;
  return lua_isboolean(L, position);
}

/// Whether the value suits a parameter of `type`, for choosing between overloads. Never throws.
bool CheckType(lua_State* L, const ValueType& type, int position);

/// The value at a position is no array, nor a table. The entry knows the method to name.
class NotAnArray : public Error {
 public:
  explicit NotAnArray(int position) : Error("pos {}", position) {}
};

}  // namespace Tessark
