#include "platform/math/quaternion.h"

#include <limits>

namespace Engine {
namespace {

float WrappedDegrees(float radians) {
  const float degrees = radians * kRadiansToDegrees;
  // Rounding must not turn an angle of zero into a full turn.
  return degrees < -0.001f ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

Quaternion FromEuler(const Vector3& degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vector3 ToEuler(const Quaternion& rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  const Vector3 forward = axes[2];
  const float level = std::hypot(forward.x, forward.z);
  const float pitch = WrappedDegrees(std::atan2(-forward.y, level));
  // Looking straight up or down, yaw and roll turn about the same axis: all of it counts as yaw.
  if (level < 0.0005f) return {pitch, WrappedDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
  return {pitch, WrappedDegrees(std::atan2(forward.x, forward.z)),
          WrappedDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
  const Vector3 direction = Normalized(axis);
  if (direction == Vector3()) return {};
  return glm::angleAxis(degrees * kDegreesToRadians, direction);
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
  const Vector3 z = Normalized(forward);
  if (z == Vector3()) return {};
  Vector3 x = Normalized(Cross(up, z));
  if (x == Vector3()) x = Normalized(kRight - z * z.x);
  if (x == Vector3()) x = Cross(kUp, z);
  return glm::quat_cast(glm::mat3(x, Cross(z, x), z));
}

Quaternion Normalized(const Quaternion& rotation) {
  const float square = glm::dot(rotation, rotation);
  // Leave a unit rotation untouched, so that it reads back as it was written.
  if (std::abs(square - 1) < 1e-6f) return rotation;
  if (!(square > 1e-10f && square < std::numeric_limits<float>::infinity())) return {};
  return rotation / std::sqrt(square);
}

}  // namespace Engine
