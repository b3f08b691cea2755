#pragma once

#include <string>

#include "presentation/effects/animations/effect_material_anim_base.h"

namespace Tessark {

/// Runs a number of the object's own materials from one value to another.
class EffectMaterialAnim : public EffectMaterialAnimBase {
 public:
  std::string param_name_ = "_Process";
  float start_float_ = 0;
  float end_float_ = 1;

  void Play() override;
  void SetAnim(float time, float process) override;

  static void Declare(Class<EffectMaterialAnim>& c);

 private:
  PropertyId param_id_;
};

}  // namespace Tessark
