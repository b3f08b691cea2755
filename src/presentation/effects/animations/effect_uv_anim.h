#pragma once

#include <string>

#include "platform/ui/graphics/raw_image.h"
#include "presentation/effects/animations/effect_material_anim_base.h"

namespace Tessark {

/// Scrolls and scales a texture.
class EffectUVAnim : public EffectMaterialAnimBase {
 public:
  std::string param_name_ = "_MainTex";
  Vector2 start_scale_{1, 1};
  Vector2 start_offset_;
  Vector2 end_scale_{1, 1};
  Vector2 end_offset_{1, 0};
  /// On a raw image, changes its UV rectangle instead of its material.
  bool support_ui_ = true;

  void Play() override;
  void SetAnim(float time, float process) override;

  static void Declare(Class<EffectUVAnim>& c);

 private:
  Ref<UI::RawImage> image_;
  bool use_props_ = false;
  PropertyId param_id_;
};

}  // namespace Tessark
