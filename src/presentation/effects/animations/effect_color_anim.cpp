/*
 * Evaluates a gradient at the run's progress and writes the colour to a material or a UI graphic.
 * `Play` looks up the place before it calls the base, whose first step already writes there. A
 * change of `param_name_` therefore takes effect at the next `Play`.
 */
#include "presentation/effects/animations/effect_color_anim.h"

namespace Tessark {

const char* EffectColorAnim::UnmetNeed() const {
  return color_ ? EffectMaterialAnimBase::UnmetNeed() : "the gradient color_";
}

void EffectColorAnim::Play() {
  place_ = FindColorPlace(param_name_, change_ui_color_);
  EffectMaterialAnimBase::Play();
}

void EffectColorAnim::SetAnim(float, float process) {
  Color color = color_->Evaluate(process);
  // The last factor scales only the alpha: 0.5 turns an alpha of 0.8 into 0.4 when
  // `hdr_color_mult_` has an alpha of 1.
  if (use_hdr_) color = color * hdr_color_mult_ * Color{1, 1, 1, hdr_alpha_mult_};
  WriteColor(place_, color);
}

void EffectColorAnim::Declare(Class<EffectColorAnim>& c) {
  c.Name("EffectColorAnim").Base<EffectMaterialAnimBase>().WithoutClassTable();
  c.Field<&EffectColorAnim::param_name_>("param_name_", kAuthored);
  c.Field<&EffectColorAnim::color_>("color_", kAuthored);
  c.Field<&EffectColorAnim::use_hdr_>("use_hdr_", kAuthored);
  c.Field<&EffectColorAnim::hdr_color_mult_>("hdr_color_mult_", kAuthored);
  c.Field<&EffectColorAnim::hdr_alpha_mult_>("hdr_alpha_mult_", kAuthored);
  c.Field<&EffectColorAnim::change_ui_color_>("change_ui_color_", kAuthored);
}

}  // namespace Tessark
