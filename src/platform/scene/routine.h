#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Engine {

/// What a routine can `co_await`, besides another routine. Each waits at least once.
struct Wait {
  /// Asked once per frame; empty means yes.
  std::function<bool()> is_over;
  bool at_end_of_frame = false;

  static Wait NextFrame() { return {}; }
  static Wait EndOfFrame() { return {{}, true}; }
  static Wait Until(std::function<bool()> is_over) { return {std::move(is_over)}; }
  /// In game time.
  static Wait Seconds(float seconds);
};

/// A step-wise routine: a coroutine that the engine resumes once per frame. Take its parameters by
/// value, since it outlives the call.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Wait wait;
    std::unique_ptr<Routine> inner;
    std::exception_ptr failure;

    Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::suspend_always await_transform(const Wait& next);
    /// Starts the other routine at once, and goes on in the first later frame that finds it done.
    std::suspend_always await_transform(Routine&& other);
  };

  Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  ~Routine();

  bool IsDone() const { return coroutine_.done(); }

  /// Runs on if the wait is over at this point of the frame, and throws what the routine throws.
  void Step(bool at_end_of_frame);

 private:
  using Coroutine = std::coroutine_handle<promise_type>;

  explicit Routine(Coroutine coroutine) : coroutine_(coroutine) {}

  Coroutine coroutine_;
};

}  // namespace Engine
