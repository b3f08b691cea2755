#pragma once

#include "platform/render/textures/sprite.h"
#include "platform/ui/graphics/graphic.h"

namespace Engine::UI {

/// Shows a sprite, whose border is not stretched, or without one a plain colour.
class Image : public Graphic {
 public:
  /// The sprite that it shows; none shows a plain colour.
  Shared<Sprite> sprite;

  Shared<Texture> MainTexture() const override { return sprite ? sprite->texture : nullptr; }

  static void Declare(Class<Image>& c);

 private:
  /// What the mesh takes from the sprite.
  struct Cut {
    Rect uv{0, 0, 1, 1};
    Vector2 pixels;
    Vector4 border;

    bool operator==(const Cut&) const = default;
  };

  void OnPopulateMesh(VertexBuffer& mesh) override;
  bool IsMeshStale() const override { return CutOfSprite() != built_; }
  Cut CutOfSprite() const;

  Cut built_;
};

}  // namespace Engine::UI
