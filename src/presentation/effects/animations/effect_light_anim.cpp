/*
 * Requires both the gradient and the curve before the base's own needs are checked; one message
 * covers the lack of either.
 */
#include "presentation/effects/animations/effect_light_anim.h"

namespace Tessark {

const char* EffectLightAnim::UnmetNeed() const {
  return color_ && light_ ? EffectAnimBase::UnmetNeed()
                          : "the gradient color_ and the curve light_";
}

void EffectLightAnim::Declare(Class<EffectLightAnim>& c) {
  c.Name("EffectLightAnim").Base<EffectAnimBase>().WithoutClassTable();
  c.Field<&EffectLightAnim::color_>("color_", kAuthored);
  c.Field<&EffectLightAnim::light_>("light_", kAuthored);
}

}  // namespace Tessark
