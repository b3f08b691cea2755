/*
 * Steps the active tweens once in each run of the tween phase, and drops the killed ones
 * afterwards. A step that throws costs only its own tween, which is logged and killed.
 */
#include "platform/tween/tween_scheduler.h"

#include "platform/base/log.h"
#include "platform/system/time.h"

namespace Engine {

TweenScheduler::TweenScheduler() {
  World::Current().Schedule(Phase::kTweens, [this] { StepAll(); });
}

void TweenScheduler::StepAll() {
  const float delta_time = Time::delta_time();
  const float unscaled_delta_time = Time::unscaled_delta_time();
  bool any_killed = false;
  // Callbacks may append tweens meanwhile. The count is fixed beforehand, and `tween` refers to
  // the object itself, not to its slot in the vector, which may move.
  for (size_t i = 0, count = tweens_.size(); i < count; ++i) {
    Tween& tween = *tweens_[i];
    try {
      if (tween.IsActive()) tween.Step(delta_time, unscaled_delta_time);
    } catch (const std::exception& failure) {
      Log::Exception(failure);
      tween.Kill();
    }
    any_killed |= !tween.IsActive();
  }
  if (any_killed) std::erase_if(tweens_, [](const auto& tween) { return !tween->IsActive(); });
}

}  // namespace Engine
