/*
 * Records whether the target is shown and its colour, may fade it, and hides it at the end of the
 * run. `Play` finds the place first, because the base's first step already reads from it.
 */
#include "presentation/effects/animations/effect_delay_kill.h"

namespace Tessark {

void EffectDelayKill::Play() {
  place_ = FindColorPlace(param_name_, change_ui_color_);
  EffectMaterialAnimBase::Play();
  // This stays set after the run has ended, which lets `Reset` undo a finished kill; a second
  // `Reset` does nothing.
  is_killing_ = !UnmetNeed();
}

void EffectDelayKill::SetAnim(float time, float process) {
  if (time == 0 || process <= 0) {
    is_org_enable_ = _GetEnable();
    org_color_ = ReadColor(place_);
  } else if (process >= 1 || time >= time_) {
    _SetEnable(false);
    // Once hidden, it gets its full colour back, so a faded alpha does not remain.
    WriteColor(place_, org_color_);
    if (destroy_go_) object().Destroy();
  } else if (fade_) {
    // Scales the recorded colour, not the current one, so steps do not compound: a progress of
    // 0.25 leaves 0.75 of the alpha.
    WriteColor(place_, org_color_ * Color{1, 1, 1, 1 - process});
  }
}

void EffectDelayKill::Reset() {
  if (!std::exchange(is_killing_, false)) return;
  Stop();
  _SetEnable(is_org_enable_);
  WriteColor(place_, org_color_);
}

bool EffectDelayKill::_GetEnable() const {
  return place_.graphic_ ? place_.graphic_->enabled() : !renderer_ || renderer_->enabled();
}

void EffectDelayKill::_SetEnable(bool enable) {
  if (place_.graphic_) place_.graphic_->set_enabled(enable);
  if (renderer_) renderer_->set_enabled(enable);
}

void EffectDelayKill::Declare(Class<EffectDelayKill>& c) {
  c.Name("EffectDelayKill").Base<EffectMaterialAnimBase>().WithoutClassTable();
  c.Field<&EffectDelayKill::fade_>("fade_", kAuthored);
  c.Field<&EffectDelayKill::param_name_>("param_name_", kAuthored);
  c.Field<&EffectDelayKill::change_ui_color_>("change_ui_color_", kAuthored);
  c.Field<&EffectDelayKill::destroy_go_>("destroy_go_", kAuthored);
  c.Method<&EffectDelayKill::Reset>("Reset", kHidden);
}

}  // namespace Tessark
