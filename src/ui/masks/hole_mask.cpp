/*
 * While the mask runs, it turns the base mask's raycast answer round; otherwise it accepts every
 * location.
 */
#include "ui/masks/hole_mask.h"

namespace Tessark {

bool HoleMask::IsRaycastLocationValid(const Vector2& sp, Ref<Camera> eventCamera) {
  return !IsRunning() || !Mask::IsRaycastLocationValid(sp, eventCamera);
}

void HoleMask::Declare(Class<HoleMask>& c) {
  c.Name("HoleMask").Base<UI::Mask>().WithoutClassTable();
}

}  // namespace Tessark
