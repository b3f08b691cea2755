#pragma once

#include "platform/ui/graphics/graphic.h"

namespace Engine::UI {

/// Shows a whole texture of any kind.
class RawImage : public Graphic {
 public:
  Shared<Texture> texture;

  Shared<Texture> MainTexture() const override { return texture; }

  static void Declare(Class<RawImage>& c);
};

}  // namespace Engine::UI
