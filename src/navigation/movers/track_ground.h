#pragma once

#include <string>

#include "core/engine.h"

namespace Tessark {

/// Sets its object down on the ground below it in every frame, and records what two rays hit.
class TrackGround : public ScriptComponent {
 public:
  /// Where the rays start, from the object's position in world units.
  Vector3 start_offest{0, 0.1f, 0};
  /// Which way the rays go.
  Vector3 direction{0, -1, 0};
  /// Added in every frame that hits, so a sideways part makes the object drift.
  Vector3 hit_point_offest;
  /// How far the rays reach, in world units.
  float ray_distance = 5;

  /// These are the layer masks of the ray that sets the object down and of the one that only
  /// records; 0 is the default layers.
  int layerMask = 0;
  int first_layerMask = 0;

  /// These record the last hits: the name of the collider, its transform and the point, of the
  /// ray of `first_layerMask` and of the one that sets the object down. A ray that misses leaves
  /// its record as it was.
  std::string first_raycast_name;
  std::string stay_raycast_name;
  Ref<Transform> stay_raycast_trans;
  Vector3 stay_raycast_point;
  Ref<Transform> first_raycast_trans;
  Vector3 first_raycast_point;

  static void Declare(Class<TrackGround>& c);

 private:
  void OnUpdate() override;
};

}  // namespace Tessark
