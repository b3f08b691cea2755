/*
 * Builds and keeps the mesh of a UI element, and picks the material to draw it with.
 * `NeedsRebuild` compares the present rectangle and scale with those that `Rebuild` stored,
 * besides the dirty mark. `Rebuild` stores them first, then fills the mesh and lets the running
 * modifiers change it. Hits go by rectangle, canvas groups and masks, not by the mesh.
 */
#include "platform/ui/graphics/graphic.h"

#include <array>
#include <bit>
#include <cstdint>

#include "platform/ui/canvas_group.h"
#include "platform/ui/graphics/mask.h"
#include "platform/ui/graphics/mesh_modifier.h"

namespace Engine::UI {
namespace {

struct DefaultMaterial : Service {
  Shared<Material> material;
};

}  // namespace

Graphic* Graphic::RunningOn(const SceneObject& object) {
  auto* graphic = object.FindComponent<Graphic>();
  return graphic && graphic->IsRunning() ? graphic : nullptr;
}

void Graphic::set_color(const Color& color) {
  if (std::exchange(color_, color) != color) SetVerticesDirty();
}

const Shared<Material>& Graphic::material() const {
  if (material_ && material_->IsAlive()) return material_;
  // Made on first use, and again once the shared one is no longer alive. A graphic whose own
  // material has died also ends up here.
  Shared<Material>& shared = Use<DefaultMaterial>().material;
  if (!shared || !shared->IsAlive()) shared = Material::FromShader("UI");
  return shared;
}

RectTransform& Graphic::rect_transform() const {
  if (!rect_transform_) rect_transform_ = &RectTransform::Of(object());
  return *rect_transform_;
}

Shared<Material> Graphic::GetModifiedMaterial(Shared<Material> base) {
  return WithStencilTest(std::move(base), Comparison::kEqual);
}

Shared<Material> Graphic::WithStencilTest(Shared<Material> base, Comparison comparison) {
  const int bits = maskable ? Mask::BitsAround(object()) : 0;
  // A graphic that shapes a working mask keeps its base, since the mask makes its own materials
  // from that. Otherwise two masks around give bits 3, and the test reads just those two bits.
  if (bits == 0 || Mask::WorkingOn(object())) {
    stencil_material_ = nullptr;
    return base;
  }
  const Stencil test{.reference = bits, .comparison = comparison, .read_mask = bits};
  // The cache holds its copies weakly, so this member keeps the copy alive.
  return stencil_material_ = Use<StencilMaterials>().Get(base, test);
}

bool Graphic::NeedsRebuild(float pixels_per_unit) const {
  // By their bits, since a rectangle that has overflowed to NaN equals nothing.
  using Bits = std::array<uint32_t, 4>;
  const bool resized =
      std::bit_cast<Bits>(built_rect_) != std::bit_cast<Bits>(rect_transform().rect());
  return dirty_ || resized || pixels_per_unit != pixels_per_unit_ || IsMeshStale();
}

void Graphic::Rebuild(float pixels_per_unit) {
  // Cleared before the mesh is filled, so that a change made during the rebuild marks it dirty
  // again.
  dirty_ = false;
  built_rect_ = rect_transform().rect();
  pixels_per_unit_ = pixels_per_unit;
  ++mesh_version_;
  mesh_->Clear();
  OnPopulateMesh(*mesh_);
  for (size_t i = 0; i < object().components().size(); ++i) {
    auto* modifier = As<MeshModifier>(object().components()[i]);
    if (modifier && modifier->IsRunning()) modifier->ModifyMesh(*mesh_);
  }
}

bool Graphic::IsHitAt(const Vector2& screen_point, Ref<Camera> camera) const {
  return raycast_target && rect_transform().ContainsScreenPoint(screen_point, camera) &&
         CanvasGroup::AllowsRaycasts(transform()) &&
         Mask::AllLetThrough(object(), screen_point, camera);
}

void Graphic::OnPopulateMesh(VertexBuffer& mesh) {
  // Reads the stored rectangle, which `Rebuild` must therefore set before it calls this.
  mesh.AddRect(built_rect_, {0, 0, 1, 1}, Pixel::From(color_));
}

void Graphic::Declare(Class<Graphic>& c) {
  c.Name("Engine.UI.Graphic").Base<ScriptComponent>();
  c.Property<&Graphic::color, &Graphic::set_color>("color");
  c.Property<&Graphic::material, &Graphic::set_material>("material");
  c.Field<&Graphic::raycast_target>("raycast_target");
  c.Field<&Graphic::maskable>("maskable");
  c.Property<&Graphic::rect_transform>("rect_transform");
  c.Method<&Graphic::SetVerticesDirty>("SetVerticesDirty");
}

}  // namespace Engine::UI
