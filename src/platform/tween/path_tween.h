#pragma once

#include <vector>

#include "platform/tween/tweens.h"

namespace Engine {

/// The tween of `Tweens::Path`. A first point on which the target already stands is the start, and
/// not a waypoint to arrive at.
class PathTween : public Tween {
 public:
  /// With more than one of `pieces` from point to point, the path is a Catmull-Rom spline.
  PathTween(Transform& target, std::vector<Vector3> points, float seconds, Space space,
            PathMode mode, int pieces);

 private:
  struct Corner {
    Vector3 position;
    /// Along the path, from its start.
    float distance;
  };

  void Begin() override;
  void Apply(float progress) override;

  Vector3 SplinePoint(size_t from, float t) const;
  void Place(const Vector3& position) const;

  Ref<Transform> target_;
  std::vector<Vector3> points_;
  Space space_;
  PathMode mode_;
  size_t pieces_;

  /// Point i of `points_` is corner i * `pieces_`.
  std::vector<Corner> corners_;
  size_t next_point_ = 1;
  /// 1 when the start was put before the given points.
  int added_points_ = 0;
};

}  // namespace Engine
