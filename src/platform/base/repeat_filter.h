#pragma once

#include <chrono>
#include <deque>
#include <string>
#include <string_view>

#include "platform/base/log.h"

namespace Engine {

/// Keeps a terminal readable when an error comes every frame. An error line that repeats one of the
/// last few is held back and counted, and each count is shown at most once a second; every other
/// line passes at once.
class RepeatFilter {
 public:
  using Clock = std::chrono::steady_clock;

  /// How long a shown error keeps its repeats back before their count is due.
  static constexpr Clock::duration kQuiet = std::chrono::seconds(1);

  /// "[Type] text", the stack trace on the lines below it, and a line end.
  static std::string Entry(LogType type, std::string_view text, std::string_view stack_trace);

  /// What to show for a line of the log: the counts that are due, then its entry unless that is
  /// held back.
  std::string Take(LogType type, std::string_view text, std::string_view stack_trace,
                   Clock::time_point now);

  /// The counts of all that is held back, due or not.
  std::string TakeRest();

 private:
  struct Shown {
    LogType type;
    std::string entry;
    /// The first line of the text, which names the error in its count.
    std::string name;
    Clock::time_point when;
    int held = 0;
  };

  std::string TakeDue(Clock::time_point now, bool all);
  static std::string Count(Shown& shown, Clock::time_point now);

  /// The errors shown last, in their order.
  std::deque<Shown> shown_;
};

}  // namespace Engine
