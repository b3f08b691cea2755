#pragma once

#include <glm/mat4x4.hpp>

#include "platform/math/vector.h"
#include "platform/reflect/declarations.h"

namespace Engine {

/// Column-major (`m[column][row]`); starts as the identity.
using Matrix4 = glm::mat4;
void Declare(Class<Matrix4>& c);

inline Vector3 MultiplyPoint(const Matrix4& m, const Vector3& point) {
  return Vector3(m * Vector4(point, 1));
}

inline Vector3 MultiplyDirection(const Matrix4& m, const Vector3& direction) {
  return Vector3(m * Vector4(direction, 0));
}

inline Matrix4 Inverse(const Matrix4& m) { return glm::inverse(m); }

struct Ray {
  Vector3 origin;
  Vector3 direction;

  Vector3 PointAt(float distance) const { return origin + direction * distance; }
};

/// A box along the axes.
struct Bounds {
  /// The middle of the box.
  Vector3 center;
  /// The box's extent along each axis.
  Vector3 size;

  /// The corner with the smallest coordinates.
  Vector3 min() const { return center - size * 0.5f; }
  /// The corner with the largest coordinates.
  Vector3 max() const { return center + size * 0.5f; }

  static void Declare(Class<Bounds>& c);
};

/// A rectangle from its lower left corner.
struct Rect {
  /// These are the lower left corner and the size.
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  /// The lower left corner.
  Vector2 min() const { return {x, y}; }
  /// The upper right corner.
  Vector2 max() const { return {x + width, y + height}; }
  /// The width and height.
  Vector2 size() const { return {width, height}; }
  /// The middle.
  Vector2 center() const { return min() + size() * 0.5f; }
  /// Whether the point lies inside, the lower and left edges included.
  bool Contains(const Vector2& point) const;
  bool operator==(const Rect&) const = default;

  static void Declare(Class<Rect>& c);
};

}  // namespace Engine
