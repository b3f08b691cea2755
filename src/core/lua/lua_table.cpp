/*
 * Reads a function by name from a table that the host keeps and gives it a handle of its own, or
 * null when the table is unusable or the entry is no function.
 */
#include "core/lua/lua_table.h"

#include <lua.hpp>

#include "core/lua/lua_state.h"

namespace Tessark {

Shared<LuaFunction> LuaTable::RawGetFunc(const char* name) const {
  if (!IsUsable()) return nullptr;
  // A metamethod may drop this handle.
  lua_State* const thread = L();
  const StackGuard stack(thread);
  push(thread);
  state()->PushField(thread, -1, name);
  return lua_isfunction(thread, -1) ? Make<LuaFunction>(thread, -1) : nullptr;
}

void LuaTable::Declare(Class<LuaTable>& c) { c.Name("LuaTable").WithoutClassTable(); }

}  // namespace Tessark
