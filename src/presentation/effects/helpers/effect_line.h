#pragma once

#include <vector>

#include "platform/animation/curve.h"
#include "platform/render/effects/line_renderer.h"
#include "presentation/effects/authored_needs.h"

namespace Tessark {

/// Lays the line renderers below it between two points, with curved offsets.
class EffectLine : public ScriptComponent {
 public:
  /// Optional; stretched along z by the line's length over `scale_z_base_size_`.
  Ref<Transform> scale_z_transform_;
  float scale_z_base_size_ = 10;
  /// The number of points between the ends.
  int curve_count_ = 0;
  /// Optional offsets to the side and upward, from 0 at the begin to 1 at the end.
  Shared<Curve> curve_x_;
  Shared<Curve> curve_y_;

  /// Both are in the world.
  void SetPosition(const Vector3& begin, const Vector3& end);

  static void Declare(Class<EffectLine>& c);

 private:
  void OnCreate() override;

  const char* UnmetNeed() const;
  void ListPoints(const Vector3& begin, const Vector3& end, std::vector<Vector3>& points) const;

  std::vector<Ref<LineRenderer>> line_comps_;
  AuthoredNeeds needs_;
};

}  // namespace Tessark
