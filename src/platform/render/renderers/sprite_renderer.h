#pragma once

#include "platform/render/renderers/renderer.h"
#include "platform/render/textures/sprite.h"

namespace Engine {

/// Draws a sprite in its object's x-y plane. It needs no material of its own.
class SpriteRenderer : public Renderer {
 public:
  /// The sprite that it draws; none draws nothing.
  Shared<Sprite> sprite;
  /// The tint, multiplied into the sprite; white by default.
  Color color = kWhite;
  /// Whether the sprite is mirrored left to right.
  bool flip_x = false;
  /// Whether the sprite is mirrored top to bottom.
  bool flip_y = false;

  static void Declare(Class<SpriteRenderer>& c);

 private:
  /// What the mesh is built from.
  struct Look {
    Rect area;
    Rect uv;
    Color color;

    bool operator==(const Look&) const = default;
  };

  Shared<Mesh> MeshFor(Camera& camera) override;
  Shared<Material> DefaultMaterial() const override;
  void Adjust(DrawCall& call, DrawOrder& order, const Camera& camera) override;

  Shared<Mesh> mesh_ = Make<Mesh>();
  Look look_;
};

}  // namespace Engine
