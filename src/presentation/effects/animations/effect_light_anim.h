#pragma once

#include "platform/animation/gradient.h"
#include "presentation/effects/animations/effect_anim_base.h"

namespace Tessark {

/// Holds the colour and the intensity of an effect's light. Its clock runs, but it drives nothing.
class EffectLightAnim : public EffectAnimBase {
 public:
  Shared<Gradient> color_ = Make<Gradient>();
  Shared<Curve> light_ = Curve::Line(1, 1);

  static void Declare(Class<EffectLightAnim>& c);

 private:
  void OnDisable() override {}
  const char* UnmetNeed() const override;
};

}  // namespace Tessark
