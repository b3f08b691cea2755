#pragma once

#include <string>

#include "core/engine.h"

namespace Tessark {

class LuaScriptMgr;

/// Holds what a watch for hanging scripts would read. Nothing watches in this system.
class DebugMgr : public ScriptComponent {
 public:
  /// The stamp at which the running script update began, or 0 between updates.
  double in_lua_time = 0;
  /// The script function that such a watch would report; empty, as nothing sets it.
  std::string func_name;
  /// The file that such a watch would write to; empty, as nothing sets it.
  std::string debug_file;

  void StartWatchDeadLoop(const LuaScriptMgr&) {}

  static void Declare(Class<DebugMgr>& c);
};

}  // namespace Tessark
