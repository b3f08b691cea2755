#pragma once

#include "core/engine.h"
#include "platform/ui/graphics/image.h"

namespace Tessark {

/// An image that shows only outside the masks around it. It takes the size of `frame` when it
/// starts, and stays over it.
class MaskImage : public UI::Image {
 public:
  /// The rectangle whose size the image takes and which it stays over.
  Ref<UI::RectTransform> frame;

  /// The material with which the image draws, set to show only outside the masks.
  Shared<Material> GetModifiedMaterial(Shared<Material> baseMaterial) override;

  static void Declare(Class<MaskImage>& c);

 private:
  void OnStart() override;
  void OnUpdate() override;
};

}  // namespace Tessark
