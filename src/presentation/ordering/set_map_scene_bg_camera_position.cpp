/*
 * Computes the depth in every late update from the object's world height.
 */
#include "presentation/ordering/set_map_scene_bg_camera_position.h"

namespace Tessark {

void SetMapSceneBgCameraPosition::OnLateUpdate() {
  // Computed once and then kept: the default points give -130.97 / -85.6, about 1.53.
  if (bl == 0) bl = (start_y - end_y) / (start_z - end_z);
  // At height 93.81501 this gives -107.7 + 85.6 = -22.1, the end point.
  transform().set_local_position({0, 0, start_z - (start_y - transform().position().y) / bl});
}

void SetMapSceneBgCameraPosition::Declare(Class<SetMapSceneBgCameraPosition>& c) {
  c.Name("SetMapSceneBgCameraPosition").Base<ScriptComponent>().WithoutClassTable();
  c.Field<&SetMapSceneBgCameraPosition::start_y>("start_y", kAuthored);
  c.Field<&SetMapSceneBgCameraPosition::start_z>("start_z", kAuthored);
  c.Field<&SetMapSceneBgCameraPosition::end_y>("end_y", kAuthored);
  c.Field<&SetMapSceneBgCameraPosition::end_z>("end_z", kAuthored);
  c.Field<&SetMapSceneBgCameraPosition::bl>("bl", kAuthored);
}

}  // namespace Tessark
