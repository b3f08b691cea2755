#pragma once

#include <string>

#include "platform/animation/gradient.h"
#include "presentation/effects/animations/effect_material_anim_base.h"

namespace Tessark {

/// Runs a colour through a gradient.
class EffectColorAnim : public EffectMaterialAnimBase {
 public:
  std::string param_name_ = "_Color";
  Shared<Gradient> color_ = Make<Gradient>();
  /// Whether the two factors apply.
  bool use_hdr_ = false;
  Color hdr_color_mult_ = kWhite;
  float hdr_alpha_mult_ = 1;
  /// On a UI object, changes the graphic's colour instead of its material.
  bool change_ui_color_ = true;

  void Play() override;
  void SetAnim(float time, float process) override;

  static void Declare(Class<EffectColorAnim>& c);

 private:
  const char* UnmetNeed() const override;

  ColorPlace place_;
};

}  // namespace Tessark
