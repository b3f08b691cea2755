#pragma once

#include "core/engine.h"
#include "platform/ui/graphics/image.h"
#include "ui/waves/waves_ui.h"

namespace Tessark {

/// A photo above rippling water. Without a picture of the water, the photo is its own reflection.
class PhotoWaterWaves : public ScriptComponent {
 public:
  Shared<Sprite> photoSprite;
  Shared<Sprite> waterSprite;
  Ref<UI::Image> imageNormal;
  Ref<UI::Image> imageWaves;
  Ref<WavesUI> wavesUI;
  Ref<UI::Image> imageBackground;

  void ChangePhotoTexture(Shared<Sprite> photo, Shared<Sprite> water);
  /// Shows the sprites that it has.
  void ChangePhotoTexture();

  static void Declare(Class<PhotoWaterWaves>& c);

 private:
  void OnStart() override { ChangePhotoTexture(); }
};

}  // namespace Tessark
