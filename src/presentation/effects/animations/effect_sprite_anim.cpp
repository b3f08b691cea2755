/*
 * Turns progress into one cell of the sheet and shows it as a UV rectangle, on the raw image if
 * Play found one and otherwise through the materials.
 */
#include "presentation/effects/animations/effect_sprite_anim.h"

namespace Tessark {

const char* EffectSpriteAnim::UnmetNeed() const {
  return x_count_ > 0 && y_count_ > 0 ? EffectMaterialAnimBase::UnmetNeed()
                                      : "an x_count_ and a y_count_ above 0";
}

void EffectSpriteAnim::Play() {
  if (support_ui_) image_ = object().GetComponent<UI::RawImage>();
  param_id_ = param_name_;
  EffectMaterialAnimBase::Play();
}

void EffectSpriteAnim::SetAnim(float, float process) {
  const auto rows = static_cast<float>(y_count_);
  const auto columns = static_cast<float>(x_count_);
  // With 4 columns and 2 rows, progress 0.625 gives 1.25 rows: row 1, and column 1 from the
  // remaining quarter. The frame is then x 0.25, y 0, width 0.25 and height 0.5, with y counted
  // from the bottom.
  const float row = std::floor(rows * process);
  const float column = std::floor((rows * process - row) * columns);
  const Rect frame{column / columns, (rows - row - 1) / rows, 1 / columns, 1 / rows};
  image_ ? image_->set_uv_rect(frame) : WriteTextureArea(param_id_, frame);
}

void EffectSpriteAnim::Declare(Class<EffectSpriteAnim>& c) {
  c.Name("EffectSpriteAnim").Base<EffectMaterialAnimBase>().WithoutClassTable();
  c.Field<&EffectSpriteAnim::param_name_>("param_name_", kAuthored);
  c.Field<&EffectSpriteAnim::x_count_>("x_count_", kAuthored);
  c.Field<&EffectSpriteAnim::y_count_>("y_count_", kAuthored);
  c.Field<&EffectSpriteAnim::support_ui_>("support_ui_", kAuthored);
}

}  // namespace Tessark
