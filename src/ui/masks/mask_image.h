#pragma once

#include "core/engine.h"
#include "platform/ui/graphics/image.h"

namespace Tessark {

/// An image that shows only outside the masks around it. It takes the size of `frame` when it
/// starts, and stays over it.
class MaskImage : public UI::Image {
 public:
  Ref<UI::RectTransform> frame;

  Shared<Material> GetModifiedMaterial(Shared<Material> baseMaterial) override;

  static void Declare(Class<MaskImage>& c);

 private:
  void OnStart() override;
  void OnUpdate() override;
};

}  // namespace Tessark
