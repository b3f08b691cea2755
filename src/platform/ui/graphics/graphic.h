#pragma once

#include "platform/render/materials/material.h"
#include "platform/ui/graphics/vertex_buffer.h"
#include "platform/ui/rect_transform.h"

namespace Engine::UI {

/// What a canvas draws and pointers hit. An object has one; by itself it fills its rectangle.
class Graphic : public ScriptComponent {
 public:
  /// Whether it takes the pointer's events, and hides what lies behind it from them.
  bool raycast_target = true;
  /// Whether the masks around it clip it.
  bool maskable = true;
  /// Multiplies the finished mesh, so changing it rebuilds nothing; the controls use it.
  Color tint = kWhite;

  static Graphic* RunningOn(const SceneObject& object);

  /// The tint, multiplied into its texture; white by default.
  const Color& color() const { return color_; }
  void set_color(const Color& color);

  /// The one that all plain graphics share, unless it has been given another.
  const Shared<Material>& material() const;
  void set_material(Shared<Material> material) { material_ = std::move(material); }

  /// The rectangle that it fills, beside its transform.
  RectTransform& rect_transform() const;

  /// None leaves it to the material.
  virtual Shared<Texture> MainTexture() const { return nullptr; }

  /// The material to draw with: `base`, or under masks its copy that tests the stencil.
  virtual Shared<Material> GetModifiedMaterial(Shared<Material> base);

  /// Has the mesh rebuilt before it is next drawn.
  void SetVerticesDirty() { dirty_ = true; }
  bool NeedsRebuild(float pixels_per_unit) const;
  void Rebuild(float pixels_per_unit);

  /// As of the last rebuild, modifiers included.
  const VertexBuffer& mesh() const { return *mesh_; }
  uint32_t mesh_version() const { return mesh_version_; }

  /// Whether a ray cast at this screen point stops here.
  bool IsHitAt(const Vector2& screen_point, Ref<Camera> camera) const;

  static void Declare(Class<Graphic>& c);

 protected:
  Graphic() = default;

  void OnCreate() override { rect_transform(); }

  /// Fills the empty `mesh`.
  virtual void OnPopulateMesh(VertexBuffer& mesh);

  /// Whether the mesh was built from settings that have changed since.
  virtual bool IsMeshStale() const { return false; }

  /// Of the canvas, as of the last rebuild.
  float pixels_per_unit() const { return pixels_per_unit_; }

  /// `base`, drawn where the stencil compares so with the bits of all masks around the graphic.
  Shared<Material> WithStencilTest(Shared<Material> base, Comparison comparison);

 private:
  Color color_ = kWhite;
  Shared<Material> material_;
  Shared<Material> stencil_material_;
  mutable Ref<RectTransform> rect_transform_;

  Shared<VertexBuffer> mesh_ = Make<VertexBuffer>();
  uint32_t mesh_version_ = 0;
  bool dirty_ = true;
  Rect built_rect_;
  float pixels_per_unit_ = 1;
};

}  // namespace Engine::UI
