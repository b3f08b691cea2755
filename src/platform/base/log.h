#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace Engine {

enum class LogType { kError, kAssert, kWarning, kLog, kException };

/// "Error", "Assert", "Warning", "Log" or "Exception".
const char* LogTypeName(LogType type);

/// The engine log. Any thread may write; hooks hear every line on the main thread.
namespace Log {

void Write(LogType type, const std::string& text, const std::string& stack_trace = {});

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogType::kLog, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogType::kWarning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogType::kError, fmt::vformat(format, fmt::make_format_args(args...)));
}

void Exception(const std::exception& failure);

/// Whether lines also go to standard error; they do until this is switched off. There an error
/// that repeats is shown once, and then the count of its repeats at most once a second.
void SetEcho(bool echo);

/// Shows the counts of repeats that standard error has not had yet.
void ShowHeldRepeats();

/// Hears every line for as long as it lives.
class Hook {
 public:
  using Receiver =
      std::function<void(const std::string& text, const std::string& stack_trace, LogType type)>;

  explicit Hook(Receiver receiver);

 private:
  std::shared_ptr<Receiver> receiver_;
};

}  // namespace Log
}  // namespace Engine
