/*
 * Describes an area of a texture and converts it from pixels to texture coordinates. `rect`
 * settles which area is meant, and `uv_rect` builds on it.
 */
#include "platform/render/textures/sprite.h"

#include "platform/assets/asset_source.h"

namespace Engine {

Shared<Sprite> Sprite::Create(Shared<Texture2D> texture, const Rect& rect, const Vector2& pivot) {
  const Shared<Sprite> sprite = Make<Sprite>();
  sprite->texture = std::move(texture);
  sprite->rect_ = rect;
  sprite->pivot = pivot;
  return sprite;
}

Rect Sprite::rect() const {
  // The whole area is worked out at each call and not stored, so it follows when the texture is
  // exchanged.
  if (rect_ != Rect() || !texture) return rect_;
  return {0, 0, texture->size().x, texture->size().y};
}

Rect Sprite::uv_rect() const {
  if (!texture) return {0, 0, 1, 1};
  const Rect area = rect();
  const Vector2 size = texture->size();
  // The area {64, 0, 32, 32} of a 128 x 64 texture gives {0.5, 0, 0.25, 0.5}.
  return {area.x / size.x, area.y / size.y, area.width / size.x, area.height / size.y};
}

void Sprite::Declare(Class<Sprite>& c) {
  c.Name("Engine.Sprite").Base<Asset>();
  c.LoadsFrom({".png", ".jpg", ".jpeg"}, [](AssetSource& source, const std::string& path) {
    return Shared<HostObject>(Create(source.Load<Texture2D>(path)));
  });
  c.Field<&Sprite::texture>("texture");
  c.Property<&Sprite::rect, &Sprite::set_rect>("rect");
  c.Field<&Sprite::pivot>("pivot");
  c.Field<&Sprite::pixels_per_unit>("pixels_per_unit");
  c.Field<&Sprite::border>("border");
  c.Static("Create", [](Shared<Texture2D> texture) { return Create(std::move(texture)); });
  c.Method<&Sprite::Create>("Create");
}

}  // namespace Engine
