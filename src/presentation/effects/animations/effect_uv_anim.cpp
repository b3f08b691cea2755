/*
 * Interpolates a texture's offset and scale and writes them to one of three targets that Play
 * chooses: the raw image's UV rectangle, the renderer's property block or the materials.
 */
#include "presentation/effects/animations/effect_uv_anim.h"

namespace Tessark {

void EffectUVAnim::Play() {
  const bool is_main = param_name_ == "_MainTex";
  // The raw image and the block serve just _MainTex; a texture of another name goes through the
  // materials.
  if (support_ui_ && is_main) image_ = object().GetComponent<UI::RawImage>();
  use_props_ = is_main && object().GetComponent<Renderer>();
  param_id_ = use_props_ ? PropertyId("_MainTex_ST") : PropertyId(param_name_);
  EffectMaterialAnimBase::Play();
}

void EffectUVAnim::SetAnim(float, float process) {
  const Vector2 offset = Lerp(start_offset_, end_offset_, process);
  const Vector2 scale = Lerp(start_scale_, end_scale_, process);
  const Rect area{offset.x, offset.y, scale.x, scale.y};
  if (image_) {
    image_->set_uv_rect(area);
  } else if (use_props_) {
    PropertyBlock& block = GetMaterialPropertyBlock();
    // The vector has the scale in x and y and the offset in z and w, while `area` has the offset
    // first.
    block.SetVector(param_id_, Vector4(scale, offset));
    SetMaterialPropertyBlock(block);
  } else {
    WriteTextureArea(param_id_, area);
  }
}

void EffectUVAnim::Declare(Class<EffectUVAnim>& c) {
  c.Name("EffectUVAnim").Base<EffectMaterialAnimBase>().WithoutClassTable();
  c.Field<&EffectUVAnim::param_name_>("param_name_", kAuthored);
  c.Field<&EffectUVAnim::start_scale_>("start_scale_", kAuthored);
  c.Field<&EffectUVAnim::start_offset_>("start_offset_", kAuthored);
  c.Field<&EffectUVAnim::end_scale_>("end_scale_", kAuthored);
  c.Field<&EffectUVAnim::end_offset_>("end_offset_", kAuthored);
  c.Field<&EffectUVAnim::support_ui_>("support_ui_", kAuthored);
}

}  // namespace Tessark
