/*
 * Counts cur_time up to a random total_time, then switches on a random child and draws the next
 * interval. OnUpdate runs the intervals first and the switch-offs second; the latter follow the
 * game clock and do not look at is_play_.
 */
#include "presentation/effects/animations/effect_random_play.h"

#include "platform/math/random.h"

namespace Tessark {
namespace {

/// Ends a frame that holds more intervals than anyone could see.
constexpr int kMaxPerFrame = 1000;

}  // namespace

const char* EffectRandomPlay::UnmetNeed() const {
  return transform().child_count() > 0 ? EffectAnimBase::UnmetNeed() : "a child";
}

void EffectRandomPlay::Play() {
  EffectAnimBase::Play();
  _OnLoop(false);
}

void EffectRandomPlay::_OnLoop(bool activate) {
  cur_time = 0;
  total_time = Random::Range(min_time, max_time);
  if (!activate || transform().child_count() == 0) return;
  SceneObject& child = transform().GetChild(Random::Below(transform().child_count())).object();
  // A child picked again while it is on gets a later off time, as the map has one entry per child.
  // At speed 2, a time_ of 3 lasts 1.5 seconds.
  actived_objs_[&child] = Time::time() + time_ / GetSpeed();
  child.SetActive(true);
}

void EffectRandomPlay::OnUpdate() {
  RunIntervals(Time::delta_time() * GetSpeed());
  SwitchOffDue();
}

void EffectRandomPlay::RunIntervals(float seconds) {
  for (int count = 0; is_play_ && seconds > 0 && count < kMaxPerFrame; ++count) {
    if (cur_time + seconds < total_time) {
      cur_time += seconds;
      return;
    }
    // With 0.75 of a 1 second interval done, a step of 0.5 uses 0.25 here and leaves 0.25 for the
    // next interval.
    const float rest = total_time - cur_time;
    _OnLoop(true);
    if (!is_loop_) Stop();
    // An interval that takes no time takes the frame.
    seconds = rest > 0 ? seconds - rest : 0;
  }
}

void EffectRandomPlay::SwitchOffDue() {
  due_.clear();
  for (const auto& [child, off_time] : actived_objs_) {
    if (off_time <= Time::time()) due_.push_back(child);
  }
  // The due children are collected first, because removing them inside the loop above would change
  // the map during its iteration.
  for (const Ref<SceneObject> child : due_) {
    actived_objs_.Remove(child);
    if (child) child->SetActive(false);
  }
}

void EffectRandomPlay::Declare(Class<EffectRandomPlay>& c) {
  c.Name("EffectRandomPlay").Base<EffectAnimBase>().WithoutClassTable();
  c.Field<&EffectRandomPlay::min_time>("min_time", kAuthored);
  c.Field<&EffectRandomPlay::max_time>("max_time", kAuthored);
}

}  // namespace Tessark
