/*
 * Sets the local scale from progress, always starting from base_sacle, so that repeated calls do
 * not compound.
 */
#include "presentation/effects/animations/effect_scale_anim.h"

namespace Tessark {

void EffectScaleAnim::SetAnim(float, float process) {
  // A base of 3 with a factor of 2 gives 6.
  transform().set_local_scale(base_sacle * Lerp(start_scale_, end_scale_, process));
}

void EffectScaleAnim::Declare(Class<EffectScaleAnim>& c) {
  c.Name("EffectScaleAnim").Base<EffectAnimBase>().WithoutClassTable();
  c.Field<&EffectScaleAnim::start_scale_>("start_scale_", kAuthored);
  c.Field<&EffectScaleAnim::end_scale_>("end_scale_", kAuthored);
}

}  // namespace Tessark
