#pragma once

#include <cstdint>

#include "platform/reflect/declarations.h"

namespace Engine {

/// How a tween's progress follows its time. After `kLinear` come the families, each in its three
/// forms.
// clang-format off
enum class Ease : uint8_t {
  kLinear,
  kInSine, kOutSine, kInOutSine,
  kInQuad, kOutQuad, kInOutQuad,
  kInCubic, kOutCubic, kInOutCubic,
  kInQuart, kOutQuart, kInOutQuart,
  kInQuint, kOutQuint, kInOutQuint,
  kInExpo, kOutExpo, kInOutExpo,
  kInCirc, kOutCirc, kInOutCirc,
  kInElastic, kOutElastic, kInOutElastic,
  kInBack, kOutBack, kInOutBack,
  kInBounce, kOutBounce, kInOutBounce,
};
// clang-format on
void Declare(Enum<Ease>& e);

/// The progress at the share `t` of the time. It runs from 0 to 1, and may swing beyond on the way.
float Eased(Ease ease, float t);

}  // namespace Engine
