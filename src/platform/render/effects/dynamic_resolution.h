#pragma once

#include <functional>

#include "platform/math/vector.h"
#include "platform/system/world.h"

namespace Engine {

/// Decides at what fraction of their target's size the cameras with `allow_dynamic_resolution`
/// draw. Their picture is then stretched over the target.
class DynamicResolution : public Service {
 public:
  static constexpr float kMinFraction = 0.5f;
  static constexpr float kMaxFraction = 1;

  /// Gives a factor from 0 to 1 between the two fractions. It counts once `requested` is set.
  std::function<float()> scaler;
  bool requested = false;

  /// A further factor on the width and the height, each up to 1.
  Vector2 buffer_scale{1, 1};

  /// The size to draw at in place of `full`.
  glm::ivec2 Scale(const Vector2& full) const;
};

}  // namespace Engine
