#pragma once

#include "core/log/debug_log_manager.h"

namespace Tessark {

/// Lets the scripts bring up the in-game console.
class InGameDebugLua : public ScriptComponent {
 public:
  Ref<DebugLogManager> debug_log;

  void ShowGameDebugConsole();

  static void Declare(Class<InGameDebugLua>& c);
};

}  // namespace Tessark
