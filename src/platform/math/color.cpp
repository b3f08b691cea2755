/*
 * Converts colours between linear light and sRGB, channel by channel, with the standard's
 * two-piece curve: a straight line near black, a power above it.
 */
#include "platform/math/color.h"

#include <cmath>

namespace Engine {
namespace {

float Encode(float linear) {
  return linear <= 0.0031308f ? linear * 12.92f : 1.055f * std::pow(linear, 1 / 2.4f) - 0.055f;
}

float Decode(float gamma) {
  return gamma <= 0.04045f ? gamma / 12.92f : std::pow((gamma + 0.055f) / 1.055f, 2.4f);
}

}  // namespace

Color Color::ToGamma() const { return {Encode(r), Encode(g), Encode(b), a}; }

Color Color::ToLinear() const { return {Decode(r), Decode(g), Decode(b), a}; }

}  // namespace Engine
