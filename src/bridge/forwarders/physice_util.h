#pragma once

#include <vector>

#include "core/engine.h"
#include "platform/physics/space/physics.h"
#include "platform/render/camera.h"

namespace Tessark {

/// Casts rays for the scripts.
class PhysiceUtil : public HostObject {
 public:
  /// Without one, the main camera is used.
  Ref<Camera> cam;

  /// Casts through a screen point, and sends "physics.OnRaycast" with the hit or an empty one.
  void Raycast(float x, float y, float z);

  /// Every collider that the ray from the origin along the direction meets within `length` world
  /// units, nearest first, as an array of hits; empty when it meets none.
  std::vector<RaycastHit> RaycastAll(float origin_x, float origin_y, float origin_z,
                                     float direction_x, float direction_y, float direction_z,
                                     float length);

  static void Declare(Class<PhysiceUtil>& c);
};

}  // namespace Tessark
