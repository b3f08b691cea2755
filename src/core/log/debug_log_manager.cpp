/*
 * Checks errors against the black list before they reach the console, and brings up the popup at
 * the first one that passes.
 */
#include "core/log/debug_log_manager.h"

#include <algorithm>

namespace Tessark {

void DebugLogManager::StartAndShow() {
  if (std::exchange(wait_for_set_ui_pos, false)) HideLogWindow(false);
}

void DebugLogManager::ReceivedLog(const std::string& text, const std::string& stack_trace,
                                  LogType type) {
  if (type == LogType::kError) {
    const auto is_in_text = [&text](std::string_view row) { return text.find(row) != text.npos; };
    // A match anywhere in the text is enough, and case counts. Returning here leaves the popup for
    // a later error.
    if (std::ranges::any_of(error_black_list, is_in_text)) return;
    StartAndShow();
  }
  DebugConsole::ReceivedLog(text, stack_trace, type);
}

void DebugLogManager::Declare(Class<DebugLogManager>& c) {
  c.Name("Tessark.DebugLogManager").Base<DebugConsole>();
  c.Method<&DebugLogManager::StartAndShow>("StartAndShow");
}

}  // namespace Tessark
