#pragma once

#include <glm/gtc/quaternion.hpp>

#include "platform/math/vector.h"

namespace Engine {

/// A rotation; starts as the identity. Its constructor takes w first.
using Quaternion = glm::quat;

/// Euler angles are degrees, applied about z, then x, then y.
Quaternion FromEuler(const Vector3& degrees);

/// Each angle lies in 0 … 360.
Vector3 ToEuler(const Quaternion& rotation);

/// The identity when `axis` has no direction.
Quaternion AngleAxis(float degrees, const Vector3& axis);

/// Turns z along `forward` and y as near to `up` as it can; the identity without a direction.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = kUp);

/// The rotation at length 1; the identity for a quaternion too short to be one.
Quaternion Normalized(const Quaternion& rotation);

inline Quaternion Inverse(const Quaternion& rotation) { return glm::conjugate(rotation); }

/// The rotation `t` of the shorter way from `a` to `b`.
inline Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
  return glm::slerp(a, b, t);
}

inline bool NearlyEqual(const Quaternion& a, const Quaternion& b) {
  return glm::dot(a, b) > 1 - 0.000001f;
}

inline bool IsFinite(const Quaternion& q) { return IsFinite(Vector4(q.x, q.y, q.z, q.w)); }

}  // namespace Engine
