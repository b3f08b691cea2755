/*
 * Switches its object off at its first start and schedules the callback that switches it on again
 * after the delay.
 */
#include "presentation/effects/helpers/effect_delay_play.h"

namespace Tessark {

void EffectDelayPlay::OnStart() {
  object().SetActive(false);
  CallLater(delay_time_, [this] { DelayFunc(); });
}

void EffectDelayPlay::Declare(Class<EffectDelayPlay>& c) {
  c.Name("EffectDelayPlay").Base<ScriptComponent>().WithoutClassTable();
  c.Field<&EffectDelayPlay::delay_time_>("delay_time_", kAuthored);
}

}  // namespace Tessark
