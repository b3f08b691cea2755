/*
 * Sets the pose anew in every late update, so movement earlier in the frame does not last.
 */
#include "presentation/rendering/fix_shadow_cam.h"

namespace Tessark {

void FixShadowCam::OnLateUpdate() {
  if (!player_obj) return;
  transform().set_rotation(source_quat);
  // A player at z 10 puts the object at z 8.8.
  transform().set_position({-0.23f, 2.861374f, player_obj->transform().position().z - 1.2f});
}

void FixShadowCam::Declare(Class<FixShadowCam>& c) {
  c.Name("FixShadowCam").Base<ScriptComponent>().WithoutClassTable();
  c.Field<&FixShadowCam::cam>("cam", kAuthored);
  c.Field<&FixShadowCam::player_obj>("player_obj", kAuthored);
}

}  // namespace Tessark
