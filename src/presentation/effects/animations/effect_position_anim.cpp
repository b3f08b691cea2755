/*
 * Turns progress into an offset and adds just its change since the last call, which last_pos
 * remembers.
 */
#include "presentation/effects/animations/effect_position_anim.h"

namespace Tessark {

void EffectPositionAnim::SetAnim(float, float process) {
  const Vector3 offset = Lerp(start_posotion_, end_posotion_, process);
  // From (0, 0, 0) to (1, 0, 0), progress 0.25 and then 0.5 moves x by 0.25 twice.
  transform().set_local_position(transform().local_position() + (offset - last_pos));
  last_pos = offset;
}

void EffectPositionAnim::Declare(Class<EffectPositionAnim>& c) {
  c.Name("EffectPositionAnim").Base<EffectAnimBase>().WithoutClassTable();
  c.Field<&EffectPositionAnim::start_posotion_>("start_posotion_", kAuthored);
  c.Field<&EffectPositionAnim::end_posotion_>("end_posotion_", kAuthored);
}

}  // namespace Tessark
