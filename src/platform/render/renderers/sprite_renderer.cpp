/*
 * Turns a sprite into a mesh of two triangles and keeps that mesh until its area, texture
 * coordinates or tint change. The texture itself is not part of that comparison: `Adjust` puts it
 * into the draw call, so another texture of the same size needs no rebuild.
 */
#include "platform/render/renderers/sprite_renderer.h"

namespace Engine {
namespace {

struct SpriteMaterial : Service {
  Shared<Material> material = Material::FromShader("Transparent");
};

/// Clockwise from the lower left.
std::array<Vector2, 4> Corners(const Rect& r) {
  return {r.min(), {r.x, r.max().y}, r.max(), {r.max().x, r.y}};
}

}  // namespace

Shared<Mesh> SpriteRenderer::MeshFor(Camera&) {
  if (!sprite || !sprite->IsAlive()) return nullptr;
  // A flip makes the size negative, and the corner follows, so the mirroring is about the pivot. A
  // 200 x 100 sprite at 100 pixels per unit with a central pivot spans x from -1 to 1, or from 1
  // to -1 with `flip_x`.
  const Vector2 size =
      sprite->rect().size() / sprite->pixels_per_unit * Vector2(flip_x ? -1 : 1, flip_y ? -1 : 1);
  const Vector2 corner = -sprite->pivot * size;
  const Look look{{corner.x, corner.y, size.x, size.y}, sprite->uv_rect(), color};
  if (std::exchange(look_, look) == look) return mesh_;

  std::array<Vector3, 4> vertices;
  std::ranges::transform(Corners(look.area), vertices.begin(),
                         [](const Vector2& point) { return Vector3(point, 0); });
  mesh_->SetVertices(vertices);
  mesh_->SetUvs(Corners(look.uv));
  mesh_->SetColors(std::array{color, color, color, color});
  mesh_->SetTriangles(std::array{0, 1, 2, 0, 2, 3});
  return mesh_;
}

Shared<Material> SpriteRenderer::DefaultMaterial() const { return Use<SpriteMaterial>().material; }

void SpriteRenderer::Adjust(DrawCall& call, DrawOrder&, const Camera&) {
  call.texture = sprite->texture;
}

void SpriteRenderer::Declare(Class<SpriteRenderer>& c) {
  c.Name("Engine.SpriteRenderer").Base<Renderer>();
  c.Field<&SpriteRenderer::sprite>("sprite");
  c.Field<&SpriteRenderer::color>("color");
  c.Field<&SpriteRenderer::flip_x>("flip_x");
  c.Field<&SpriteRenderer::flip_y>("flip_y");
}

}  // namespace Engine
