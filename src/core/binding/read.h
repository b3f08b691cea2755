#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/engine.h"

struct lua_State;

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

/// Whether `GetArgument` takes nil for a parameter of `type`. A script's function, table or text
/// is never nil, even where the declaration would allow none.
bool TakesNil(const ValueType& type);

/// Whether the value suits a parameter of `type`, for choosing between overloads. Never throws.
bool CheckType(lua_State* L, const ValueType& type, int position);

/// The value at a position is no array, nor a table. The entry knows the method to name.
class NotAnArray : public Error {
 public:
  explicit NotAnArray(int position) : Error("pos {}", position) {}
};

}  // namespace Tessark
