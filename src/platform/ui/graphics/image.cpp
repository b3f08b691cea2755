/*
 * Builds one quad for a sprite without a border, and nine for one with a border, so that the
 * corners keep their size while the middle stretches. The cut used is stored in `built_`; as
 * `sprite` is a plain field, comparing cuts is how a change of sprite is noticed.
 */
#include "platform/ui/graphics/image.h"

namespace Engine::UI {
namespace {

/// The corners of the three rows and columns that two margins make of a rectangle.
std::array<Vector2, 4> Grid(const Rect& rect, const Vector2& low, const Vector2& high) {
  return {rect.min(), rect.min() + low, rect.max() - high, rect.max()};
}

Rect Cell(const std::array<Vector2, 4>& grid, size_t x, size_t y) {
  return {grid[x].x, grid[y].y, grid[x + 1].x - grid[x].x, grid[y + 1].y - grid[y].y};
}

}  // namespace

void Image::OnPopulateMesh(VertexBuffer& mesh) {
  built_ = CutOfSprite();
  const Rect& rect = rect_transform().rect();
  if (built_.border == Vector4()) return mesh.AddRect(rect, built_.uv, Pixel::From(color()));

  const Vector2 low(built_.border.x, built_.border.y);
  const Vector2 high(built_.border.z, built_.border.w);
  // Margins that do not fit shrink together.
  const Vector2 room = rect.size() / glm::max(low + high, Vector2(kTinyLength));
  // Margins of 10 and 10 in a width of 10 give a room of 0.5, so both shrink to 5; where there is
  // room to spare, 1 leaves them whole.
  const Vector2 fit(Clamp01(room.x), Clamp01(room.y));
  const Vector2 texel = built_.uv.size() / built_.pixels;
  const auto positions = Grid(rect, low * fit, high * fit);
  // The texture margins are not shrunk by `fit`, so a squeezed border still shows in full.
  const auto uvs = Grid(built_.uv, low * texel, high * texel);
  for (size_t x = 0; x < 3; ++x) {
    for (size_t y = 0; y < 3; ++y) {
      mesh.AddRect(Cell(positions, x, y), Cell(uvs, x, y), Pixel::From(color()));
    }
  }
}

Image::Cut Image::CutOfSprite() const {
  if (!sprite || !sprite->texture) return {};
  return {sprite->uv_rect(), sprite->rect().size(), sprite->border};
}

void Image::Declare(Class<Image>& c) {
  c.Name("Engine.UI.Image").Base<Graphic>();
  c.Field<&Image::sprite>("sprite");
}

}  // namespace Engine::UI
