/*
 * Casts rays into the 3D scene in two ways: `Raycast` starts from a screen point and answers with
 * a message, while `RaycastAll` takes a ray in world space and returns its hits directly.
 */
#include "bridge/forwarders/physice_util.h"

#include "bridge/sdk.h"

namespace Tessark {

void PhysiceUtil::Raycast(float x, float y, float /*z*/) {
  const Ref<Camera> camera = cam ? cam : Camera::main();
  if (!camera) throw Error("there is no camera to cast from");
  // The ray through a screen point is the same at every distance from the camera.
  const std::optional<RaycastHit> hit = Physics::Raycast(camera->ScreenPointToRay({x, y}));
  // A miss is sent too, with "is_hit" false and a default hit, so the scripts get an answer either
  // way. The hit travels as a further value because message parameters can only be numbers,
  // booleans or texts.
  SDK::Send("physics.OnRaycast", {{"is_hit", Value(hit.has_value())}}, hit.value_or(RaycastHit()));
}

std::vector<RaycastHit> PhysiceUtil::RaycastAll(float origin_x, float origin_y, float origin_z,
                                                float direction_x, float direction_y,
                                                float direction_z, float length) {
  return Physics::RaycastAll(
      {{origin_x, origin_y, origin_z}, {direction_x, direction_y, direction_z}}, length);
}

void PhysiceUtil::Declare(Class<PhysiceUtil>& c) {
  c.Name("Tessark.PhysiceUtil").Base<HostObject>();
  c.Constructor<>();
  c.Field<&PhysiceUtil::cam>("cam", kScripted);
  c.Method<&PhysiceUtil::Raycast>("Raycast");
  c.Method<&PhysiceUtil::RaycastAll>("RaycastAll");
}

}  // namespace Tessark
