#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/engine.h"
#include "platform/gui/debug_console.h"

namespace Tessark {

/// The in-game console as the game uses it: out of sight until the first real error, or until the
/// scripts ask for it.
class DebugLogManager : public DebugConsole {
 public:
  /// Harmless engine errors, which the console never shows.
  static constexpr std::array<std::string_view, 9> error_black_list{
      "Stale touch detected!",
      "the navigation mesh could not be created",
      "Failed to get pixels of splat texture",
      "sound_channel.cpp:343",
      "a render texture that is a camera's target was released",
      "[EGL] Unable to acquire context: EGL_BAD_NATIVE_WINDOW: A NativeWindowType argument does "
      "not "
      "refer to a valid native window.",
      "[EGL] Unable to acquire context: EGL_BAD_ALLOC: EGL failed to allocate resources for the "
      "requested operation.",
      "has no texture property _MainTex",
      "the property _MainTex exists already",
  };

  bool wait_for_set_ui_pos = true;

  /// Places the popup on the screen, the first time only.
  void StartAndShow();

  void ReceivedLog(const std::string& text, const std::string& stack_trace, LogType type) override;

  static void Declare(Class<DebugLogManager>& c);
};

}  // namespace Tessark
