#pragma once

#include "core/log/debug_log_manager.h"

namespace Tessark {

/// Lets the scripts bring up the in-game console.
class InGameDebugLua : public ScriptComponent {
 public:
  /// The in-game console to bring up; none does nothing.
  Ref<DebugLogManager> debug_log;

  /// Starts and shows the in-game console; does nothing without one.
  void ShowGameDebugConsole();

  static void Declare(Class<InGameDebugLua>& c);
};

}  // namespace Tessark
