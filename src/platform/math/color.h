#pragma once

namespace Engine {

/// Red, green, blue and alpha, each normally 0 … 1. Starts as transparent black.
struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 0;

  bool operator==(const Color&) const = default;
  Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }

  /// This linear colour in gamma (sRGB) space, and the way back. Alpha is kept.
  Color ToGamma() const;
  Color ToLinear() const;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kRed{1, 0, 0, 1};

}  // namespace Engine
