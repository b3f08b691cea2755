/*
 * Sets the local rotation outright from progress, replacing what was there.
 */
#include "presentation/effects/animations/effect_rotation_anim.h"

namespace Tessark {

void EffectRotationAnim::SetAnim(float, float process) {
  // The angles are interpolated as plain numbers, so 0 to 360 gives a full turn.
  transform().set_local_euler_angles(Lerp(start_rotation_, end_rotation_, process));
}

void EffectRotationAnim::Declare(Class<EffectRotationAnim>& c) {
  c.Name("EffectRotationAnim").Base<EffectAnimBase>().WithoutClassTable();
  c.Field<&EffectRotationAnim::start_rotation_>("start_rotation_", kAuthored);
  c.Field<&EffectRotationAnim::end_rotation_>("end_rotation_", kAuthored);
}

}  // namespace Tessark
