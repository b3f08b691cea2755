/*
 * Sends each log line to standard error at once, on the thread that wrote it, and to the hooks on
 * the main thread. A line from another thread is posted there, so hooks may hear it later than the
 * terminal shows it.
 */
#include "platform/base/log.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

#include "platform/base/error.h"
#include "platform/base/main_thread.h"
#include "platform/base/repeat_filter.h"

namespace Engine {

const char* LogTypeName(LogType type) {
  // The order must follow `LogType`, whose values index this array.
  static constexpr std::array kNames{"Error", "Assert", "Warning", "Log", "Exception"};
  return kNames.at(static_cast<size_t>(type));
}

namespace Log {
namespace {

std::atomic<bool> echo_on = true;
// No lock guards this list, so hooks must be made on the main thread, where `Deliver` copies it.
std::vector<std::weak_ptr<Hook::Receiver>> hooks;

std::mutex terminal_mutex;
RepeatFilter terminal_filter;

void Show(const std::string& text) { std::fwrite(text.data(), 1, text.size(), stderr); }

void Echo(LogType type, const std::string& text, const std::string& stack_trace) {
  const std::lock_guard lock(terminal_mutex);
  Show(terminal_filter.Take(type, text, stack_trace, RepeatFilter::Clock::now()));
}

void Deliver(LogType type, const std::string& text, const std::string& stack_trace) {
  // A receiver may add and remove hooks.
  for (const auto& hook : std::vector(hooks)) {
    try {
      // The locked pointer keeps the receiver alive through the call, even if its hook is
      // destroyed meanwhile.
      if (const auto receiver = hook.lock()) (*receiver)(text, stack_trace, type);
    } catch (const std::exception& failure) {
      // `Write` would hand this failure to the same receiver again.
      Echo(LogType::kException, Describe(failure), StackTrace(failure));
    }
  }
}

}  // namespace

void Write(LogType type, const std::string& text, const std::string& stack_trace) {
  if (echo_on) Echo(type, text, stack_trace);
  if (MainThread::IsCurrent()) {
    Deliver(type, text, stack_trace);
  } else {
    MainThread::Post([=] { Deliver(type, text, stack_trace); });
  }
}

void Exception(const std::exception& failure) {
  Write(LogType::kException, Describe(failure), StackTrace(failure));
}

void SetEcho(bool echo) { echo_on = echo; }

void ShowHeldRepeats() {
  const std::lock_guard lock(terminal_mutex);
  Show(terminal_filter.TakeRest());
}

Hook::Hook(Receiver receiver) : receiver_(std::make_shared<Receiver>(std::move(receiver))) {
  std::erase_if(hooks, [](const auto& hook) { return hook.expired(); });
  hooks.push_back(receiver_);
}

}  // namespace Log
}  // namespace Engine
