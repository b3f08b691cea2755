#pragma once

#include "platform/ui/graphics/graphic.h"

namespace Engine::UI {

/// Shows a texture of any kind, or a part of one.
class RawImage : public Graphic {
 public:
  /// The texture that it shows; none shows a plain colour.
  Shared<Texture> texture;

  /// The part of the texture that it shows, as fractions of the texture.
  const Rect& uv_rect() const { return uv_rect_; }
  void set_uv_rect(const Rect& rect);

  Shared<Texture> MainTexture() const override { return texture; }

  static void Declare(Class<RawImage>& c);

 private:
  void OnPopulateMesh(VertexBuffer& mesh) override;

  Rect uv_rect_{0, 0, 1, 1};
};

}  // namespace Engine::UI
