#pragma once

#include "platform/render/textures/texture_2d.h"

namespace Engine {

/// A rectangle of a texture. A PNG or JPEG file loads as a sprite of the whole picture.
class Sprite : public Asset {
 public:
  /// The texture that the sprite is a rectangle of.
  Shared<Texture2D> texture;
  /// As a fraction of the rectangle.
  Vector2 pivot{0.5f, 0.5f};
  /// How many of its pixels make one world unit, which sets its size in the world.
  float pixels_per_unit = 100;
  /// The left, bottom, right and top margins that are not stretched, in pixels.
  Vector4 border;

  /// In pixels. Until an area is set, it is the whole texture.
  Rect rect() const;
  void set_rect(const Rect& rect) { rect_ = rect; }

  /// A new sprite of the area `rect` of the texture, in pixels, or of the whole texture when the
  /// rect is empty; `pivot` is a fraction of that area.
  static Shared<Sprite> Create(Shared<Texture2D> texture, const Rect& rect = {},
                               const Vector2& pivot = {0.5f, 0.5f});

  /// The rectangle in texture coordinates.
  Rect uv_rect() const;

  static void Declare(Class<Sprite>& c);

 private:
  Rect rect_;
};

}  // namespace Engine
