/*
 * Tests boxes against the six planes of a camera's clip space and fits boxes around transformed
 * ones.
 */
#include "platform/render/frustum.h"

namespace Engine {

Frustum::Frustum(const Matrix4& world_to_clip) {
  const Matrix4 rows = glm::transpose(world_to_clip);
  for (int axis = 0; axis < 3; ++axis) {
    // Clip space holds points with -w <= x <= w, so w + x and w - x must not be negative; y and z
    // go alike. The planes aren't normalized, as only the sign counts.
    planes_[2 * axis] = rows[3] + rows[axis];
    planes_[2 * axis + 1] = rows[3] - rows[axis];
  }
}

bool Frustum::MayContain(const Bounds& box) const {
  return std::ranges::all_of(planes_, [&box](const Vector4& plane) {
    const Vector3 normal(plane);
    // The last term is how far the box reaches towards the inside. For x >= -1, a box centred at
    // -2 with size 3 gives -1 + 1.5 and stays; size 1 gives -0.5 and fails.
    return Dot(normal, box.center) + plane.w + Dot(glm::abs(normal), box.size) * 0.5f >= 0;
  });
}

Bounds TransformBounds(const Matrix4& transform, const Bounds& box) {
  Vector3 size;
  // Absolute values keep turned axes from cancelling out: a quarter turn about z makes a size of
  // (2, 4, 6) into (4, 2, 6).
  for (int axis = 0; axis < 3; ++axis) size += glm::abs(Vector3(transform[axis])) * box.size[axis];
  return {MultiplyPoint(transform, box.center), size};
}

}  // namespace Engine
