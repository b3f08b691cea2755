#pragma once

#include <utility>

#include "platform/base/error.h"
#include "platform/base/log.h"

namespace Engine {

/// Gives a variable a value until the end of the scope.
template <class T>
class [[nodiscard]] ScopedValue {
 public:
  ScopedValue(T& variable, T value)
      : variable_(variable), before_(std::exchange(variable, std::move(value))) {}
  ScopedValue(const ScopedValue&) = delete;
  ScopedValue& operator=(const ScopedValue&) = delete;
  ~ScopedValue() { variable_ = std::move(before_); }

 private:
  T& variable_;
  T before_;
};

/// Counts one level of calls that scripts or authored data can nest without end, and throws well
/// before the main thread's stack runs out.
class [[nodiscard]] Nesting {
 public:
  Nesting() : level_(depth_, depth_ + 1) {
    if (depth_ > kMaxDepth) throw Error("calls are nested too deeply");
  }

 private:
  static constexpr int kMaxDepth = 200;
  static inline int depth_ = 0;

  ScopedValue<int> level_;
};

/// Runs a callback on the main thread and logs what it throws. Returns whether it ran to its end.
template <class Callback>
bool Guard(Callback&& callback) {
  try {
    const Nesting nesting;
    callback();
    return true;
  } catch (const std::exception& failure) {
    Log::Exception(failure);
    return false;
  }
}

}  // namespace Engine
