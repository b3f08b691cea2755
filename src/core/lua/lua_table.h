#pragma once

#include "core/lua/lua_function.h"

namespace Tessark {

/// A script table that the host keeps.
class LuaTable : public LuaBase {
 public:
  using LuaBase::LuaBase;

  /// The function under `name`, or none. Despite the name, the read honours metatables.
  Shared<LuaFunction> RawGetFunc(const char* name) const;

  static void Declare(Class<LuaTable>& c);
};

}  // namespace Tessark
