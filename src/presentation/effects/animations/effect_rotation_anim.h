#pragma once

#include "presentation/effects/animations/effect_anim_base.h"

namespace Tessark {

/// Runs its object's local rotation between two sets of Euler angles.
class EffectRotationAnim : public EffectAnimBase {
 public:
  Vector3 start_rotation_;
  Vector3 end_rotation_{0, 360, 0};

  void SetAnim(float time, float process) override;

  static void Declare(Class<EffectRotationAnim>& c);
};

}  // namespace Tessark
