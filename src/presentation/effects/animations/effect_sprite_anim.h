#pragma once

#include <string>

#include "platform/ui/graphics/raw_image.h"
#include "presentation/effects/animations/effect_material_anim_base.h"

namespace Tessark {

/// A flip-book: shows the frames of a sheet row by row, from the top. At progress 1 it is one row
/// below the sheet.
class EffectSpriteAnim : public EffectMaterialAnimBase {
 public:
  std::string param_name_ = "_MainTex";
  int x_count_ = 1;
  int y_count_ = 1;
  /// On a raw image, changes its UV rectangle instead of its material.
  bool support_ui_ = true;

  void Play() override;
  void SetAnim(float time, float process) override;

  static void Declare(Class<EffectSpriteAnim>& c);

 private:
  const char* UnmetNeed() const override;

  Ref<UI::RawImage> image_;
  PropertyId param_id_;
};

}  // namespace Tessark
