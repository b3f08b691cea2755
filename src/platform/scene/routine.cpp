/*
 * Advances a coroutine by at most one wait per `Step`. `await_transform` stores what the coroutine
 * waits for in its promise, and `Step` finishes an inner routine first, then asks the wait, then
 * resumes.
 */
#include "platform/scene/routine.h"

#include "platform/system/time.h"

namespace Engine {

Wait Wait::Seconds(float seconds) {
  return Until([end = Time::time() + seconds] { return Time::time() >= end; });
}

std::suspend_always Routine::promise_type::await_transform(const Wait& next) {
  wait = next;
  return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine&& other) {
  // Anything thrown in this first step surfaces at the outer routine's `co_await`.
  other.Step(false);
  wait = Wait::NextFrame();
  if (!other.IsDone()) inner = std::make_unique<Routine>(std::move(other));
  return {};
}

Routine& Routine::operator=(Routine&& other) noexcept {
  // The old coroutine passes to `other`, whose destructor frees it.
  std::swap(coroutine_, other.coroutine_);
  return *this;
}

Routine::~Routine() {
  if (coroutine_) coroutine_.destroy();
}

void Routine::Step(bool at_end_of_frame) {
  const Coroutine coroutine = coroutine_;
  promise_type& promise = coroutine.promise();
  if (promise.inner) {
    promise.inner->Step(at_end_of_frame);
    if (!promise.inner->IsDone()) return;
    promise.inner.reset();
  }
  // After an inner routine the wait is `NextFrame`, so one that finishes at the end of a frame
  // lets the outer go on in the next frame.
  if (promise.wait.at_end_of_frame != at_end_of_frame) return;
  if (promise.wait.is_over && !promise.wait.is_over()) return;
  coroutine.resume();
  if (promise.failure) std::rethrow_exception(promise.failure);
}

}  // namespace Engine
