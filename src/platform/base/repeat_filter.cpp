/*
 * Compares each error with the last few shown, holding back and counting the ones it knows. There
 * is no timer: counts come out when another line arrives, when their error is pushed out, or
 * through `TakeRest`.
 */
#include "platform/base/repeat_filter.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine {
namespace {

/// Enough for the few errors that a failing frame reports, each in its own words.
constexpr size_t kRemembered = 8;

bool IsError(LogType type) { return type != LogType::kWarning && type != LogType::kLog; }

}  // namespace

std::string RepeatFilter::Entry(LogType type, std::string_view text, std::string_view stack_trace) {
  return fmt::format("[{}] {}{}{}\n", LogTypeName(type), text, stack_trace.empty() ? "" : "\n",
                     stack_trace);
}

std::string RepeatFilter::Take(LogType type, std::string_view text, std::string_view stack_trace,
                               Clock::time_point now) {
  std::string entry = Entry(type, text, stack_trace);
  if (IsError(type)) {
    // The whole entry is compared, so the same text with another stack trace is a new error.
    const auto known = std::ranges::find(shown_, entry, &Shown::entry);
    if (known != shown_.end()) {
      // Counting first includes this repeat if the count is due. For an error shown at 0 s,
      // repeats at 0.4 and 0.8 s are held, and one at 1.2 s reports 3 more.
      ++known->held;
      return TakeDue(now, false);
    }
  }
  std::string shown = TakeDue(now, false);
  if (IsError(type)) {
    if (shown_.size() == kRemembered) {
      // The oldest error's count would be lost with it.
      shown += Count(shown_.front(), now);
      shown_.pop_front();
    }
    shown_.push_back({type, entry, std::string(text.substr(0, text.find('\n'))), now});
  }
  return shown + entry;
}

std::string RepeatFilter::TakeRest() { return TakeDue(Clock::now(), true); }

std::string RepeatFilter::TakeDue(Clock::time_point now, bool all) {
  std::string counts;
  for (Shown& shown : shown_) {
    if (all || now - shown.when >= kQuiet) counts += Count(shown, now);
  }
  return counts;
}

std::string RepeatFilter::Count(Shown& shown, Clock::time_point now) {
  if (shown.held == 0) return {};
  std::string count =
      fmt::format("[{}] … the same error {} more time{}: {}\n", LogTypeName(shown.type), shown.held,
                  shown.held == 1 ? "" : "s", shown.name);
  shown.held = 0;
  shown.when = now;
  return count;
}

}  // namespace Engine
