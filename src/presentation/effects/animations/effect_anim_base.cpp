/*
 * Runs the clock of an effect animation and turns each time into a step. `Play` checks the
 * authored data and makes the first step; `OnUpdate` then advances the time, and `SetTime` wraps
 * or ends it, evaluates the curve and calls the virtual `SetAnim`. `is_play_` gates the updates,
 * and is cleared by the end of a run, a failing step or `Stop`.
 */
#include "presentation/effects/animations/effect_anim_base.h"

namespace Tessark {

const char* EffectAnimBase::UnmetNeed() const {
  if (!process_) return "the curve process_";
  // Written as a negation so that NaN is refused too. `SetTime` divides by `time_`, and takes a
  // remainder by its distance from `loop_start_`.
  if (!(time_ > 0)) return "a time_ above 0";
  return is_loop_ && !(time_ > loop_start_) ? "a time_ above loop_start_" : nullptr;
}

void EffectAnimBase::Play() {
  is_play_ = needs_.AreMet(*this, UnmetNeed());
  if (is_play_) SetTime(start_time_);
}

void EffectAnimBase::SetTime(float time) {
  if (is_loop_ && time > loop_start_) {
    // With a `time_` of 3 and a `loop_start_` of 1, 3.5 becomes 1 + fmod(2.5, 2) = 1.5. Times up
    // to `loop_start_` pass unchanged, so that a lead-in plays only once.
    time = loop_start_ + std::fmod(time - loop_start_, time_ - loop_start_);
  } else if (!is_loop_ && time > time_) {
    is_play_ = false;
    // The last step is made at exactly `time_`, so the curve is evaluated at 1 however long the
    // frame was.
    time = time_;
  }
  cur_time_ = time;
  // A step that fails would fail again in every frame.
  try {
    SetAnim(time, process_->Evaluate(time / time_));
  } catch (const std::exception& failure) {
    is_play_ = false;
    Log::Error("{} of {} stops: {}", GetType().ShortName(), name(), failure.what());
  }
}

void EffectAnimBase::OnEnable() {
  if (auto_play_) Play();
}

void EffectAnimBase::OnDisable() {
  if (is_play_) Stop();
}

void EffectAnimBase::OnUpdate() {
  if (!is_play_) return;
  const float frame_time = use_unscale_time ? Time::unscaled_delta_time() : Time::delta_time();
  SetTime(cur_time_ + frame_time * speed_);
}

void EffectAnimBase::Declare(Class<EffectAnimBase>& c) {
  c.Name("EffectAnimBase").Base<ScriptComponent>().WithoutClassTable();
  c.Field<&EffectAnimBase::time_>("time_", kAuthored);
  c.Field<&EffectAnimBase::start_time_>("start_time_", kAuthored);
  c.Field<&EffectAnimBase::is_loop_>("is_loop_", kAuthored);
  c.Field<&EffectAnimBase::loop_start_>("loop_start_", kAuthored);
  c.Field<&EffectAnimBase::auto_play_>("auto_play_", kAuthored);
  c.Field<&EffectAnimBase::use_unscale_time>("use_unscale_time", kAuthored);
  c.Field<&EffectAnimBase::process_>("process_", kAuthored);
  c.Method<&EffectAnimBase::Play>("Play", kHidden);
  c.Method<&EffectAnimBase::Stop>("Stop", kHidden);
  // Calls by name get a checked version, since `SetTime` itself relies on the curve and the times
  // being valid.
  const auto set_time = [](EffectAnimBase& self, float time) {
    if (self.needs_.AreMet(self, self.UnmetNeed())) self.SetTime(time);
  };
  c.Method("SetTime", set_time, kHidden);
  c.Method<&EffectAnimBase::SetSpeed>("SetSpeed", kHidden);
  c.Method<&EffectAnimBase::GetSpeed>("GetSpeed", kHidden);
}

}  // namespace Tessark
