#pragma once

#include "presentation/effects/animations/effect_anim_base.h"

namespace Tessark {

/// Moves its object by the change of an offset, so that motion from elsewhere is kept.
class EffectPositionAnim : public EffectAnimBase {
 public:
  Vector3 start_posotion_;
  Vector3 end_posotion_{1, 0, 0};

  void SetAnim(float time, float process) override;

  static void Declare(Class<EffectPositionAnim>& c);

 private:
  Vector3 last_pos;
};

}  // namespace Tessark
