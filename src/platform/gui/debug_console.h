#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string>

#include "platform/base/log.h"
#include "platform/scene/component.h"

namespace Engine {

/// The in-game console: a popup that counts the log's lines, and opens into a window that lists
/// and filters them. The Tab key switches between the two.
class DebugConsole : public ScriptComponent {
 public:
  static constexpr size_t kMaxLines = 1000;

  enum Level { kInfo, kWarning, kError, kLevelCount };

  /// With the popup, and not with the window.
  bool start_hidden = true;
  /// Off for a console to which something else passes the lines.
  bool hears_engine_log = true;
  /// From the top left. It starts off the screen, so nobody sees the popup until it is placed.
  Vector2 popup_position{-1000, -1000};

  /// The window lists the lines of the levels that are on, and that contain `search`.
  std::array<bool, kLevelCount> shown_levels{true, true, true};
  /// Only the lines that contain this text are listed; empty lists all.
  std::string search;

  /// Any thread may write to the log; the line gets here on the main thread.
  virtual void ReceivedLog(const std::string& text, const std::string& stack_trace, LogType type);

  /// Opens the window of log lines.
  void ShowLogWindow() { is_window_open_ = true; }

  /// Shows the popup instead; unless `is_start`, at its place on the current screen.
  void HideLogWindow(bool is_start);
  /// Whether the window of log lines is open.
  bool is_window_open() const { return is_window_open_; }

  /// How many lines of the level have been received, those no longer kept included.
  int Count(Level level) const { return counts_.at(level); }
  /// Forgets every line that the console has kept.
  void Clear();

  static void Declare(Class<DebugConsole>& c);

 private:
  struct Line {
    Level level;
    std::string text;
  };

  void OnEnable() override;
  void OnDisable() override { hook_.reset(); }
  void OnStart() override;
  void OnGui() override;

  void DrawPopup();
  void DrawWindow();
  void DrawToolbar();
  void DrawLines() const;

  std::optional<Log::Hook> hook_;
  std::deque<Line> lines_;
  std::array<int, kLevelCount> counts_{};
  bool is_window_open_ = false;
};

}  // namespace Engine
