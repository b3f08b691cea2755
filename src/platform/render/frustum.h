#pragma once

#include <array>

#include "platform/math/geometry.h"

namespace Engine {

/// The space that a camera sees.
class Frustum {
 public:
  explicit Frustum(const Matrix4& world_to_clip);

  /// False only for a box that lies wholly outside.
  bool MayContain(const Bounds& box) const;

 private:
  std::array<Vector4, 6> planes_;
};

/// The box along the axes around a transformed box.
Bounds TransformBounds(const Matrix4& transform, const Bounds& box);

}  // namespace Engine
