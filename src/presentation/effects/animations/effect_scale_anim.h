#pragma once

#include "presentation/effects/animations/effect_anim_base.h"

namespace Tessark {

/// Runs a factor on the local scale that its object had at creation.
class EffectScaleAnim : public EffectAnimBase {
 public:
  Vector3 start_scale_ = kOne;
  Vector3 end_scale_{2, 2, 2};

  void SetAnim(float time, float process) override;

  static void Declare(Class<EffectScaleAnim>& c);

 private:
  void OnCreate() override { base_sacle = transform().local_scale(); }

  Vector3 base_sacle = kOne;
};

}  // namespace Tessark
