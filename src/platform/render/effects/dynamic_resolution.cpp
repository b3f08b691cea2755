#include "platform/render/effects/dynamic_resolution.h"

#include "platform/base/numbers.h"

namespace Engine {

glm::ivec2 DynamicResolution::Scale(const Vector2& full) const {
  // In steps, so that a scale that glides does not need a new buffer in every frame.
  constexpr float kSteps = 40;
  const float fraction = requested && scaler ? Lerp(kMinFraction, kMaxFraction, scaler()) : 1;
  const auto side = [&](int axis) {
    const float steps = std::round(fraction * Clamp01(buffer_scale[axis]) * kSteps);
    return std::max(1, ToInt(full[axis] * steps / kSteps));
  };
  return {side(0), side(1)};
}

}  // namespace Engine
