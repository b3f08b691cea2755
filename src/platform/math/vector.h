#pragma once

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <numbers>

namespace Engine {

/// Space is left-handed: x right, y up, z forward. Vectors start as zero.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;

inline constexpr Vector3 kRight{1, 0, 0};
inline constexpr Vector3 kUp{0, 1, 0};
inline constexpr Vector3 kForward{0, 0, 1};
inline constexpr Vector3 kOne{1, 1, 1};

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegreesToRadians = kPi / 180;
inline constexpr float kRadiansToDegrees = 180 / kPi;

/// Lengths up to this have no direction.
inline constexpr float kTinyLength = 0.00001f;

template <int N>
float Dot(const glm::vec<N, float>& a, const glm::vec<N, float>& b) {
  return glm::dot(a, b);
}

inline Vector3 Cross(const Vector3& a, const Vector3& b) { return glm::cross(a, b); }

template <int N>
float Magnitude(const glm::vec<N, float>& v) {
  return glm::length(v);
}

template <int N>
float Distance(const glm::vec<N, float>& a, const glm::vec<N, float>& b) {
  return glm::distance(a, b);
}

/// `v` at length 1, or zero when it is too short to have a direction.
template <int N>
glm::vec<N, float> Normalized(const glm::vec<N, float>& v) {
  const float length = Magnitude(v);
  return length > kTinyLength ? v / length : glm::vec<N, float>();
}

/// Whether the two lie less than `kTinyLength` apart.
template <int N>
bool NearlyEqual(const glm::vec<N, float>& a, const glm::vec<N, float>& b) {
  return Dot(a - b, a - b) < 1e-10f;
}

template <int N>
bool IsFinite(const glm::vec<N, float>& v) {
  // Zero times a number is zero, unless the number is infinite or NaN.
  return Dot(v, glm::vec<N, float>()) == 0;
}

/// `value` limited to 0 … 1; NaN gives 0.
inline float Clamp01(float value) { return value > 0 ? std::min(value, 1.0f) : 0; }

template <class T>
T LerpUnclamped(const T& a, const T& b, float t) {
  return a + (b - a) * t;
}

/// The value `t` of the way from `a` to `b`, with `t` limited to 0 … 1.
template <class T>
T Lerp(const T& a, const T& b, float t) {
  return LerpUnclamped(a, b, Clamp01(t));
}

}  // namespace Engine
