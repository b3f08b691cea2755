#pragma once

#include <vector>

#include "platform/render/camera.h"
#include "platform/render/draw_queue.h"
#include "platform/render/frustum.h"

namespace Engine {

class LodGroup;

/// Shows a mesh to the cameras, one material per sub-mesh. A subclass supplies the mesh; if it
/// overrides `OnEnable` or `OnDisable`, it calls these too.
class Renderer : public SwitchableComponent {
 public:
  /// The slot that stands for the whole renderer.
  static constexpr int kEverySlot = -1;

  /// The order among renderers of the same queue: a higher one is drawn later, over the others.
  int sorting_order = 0;

  /// The materials as they were given. The first of none is none.
  const std::vector<Shared<Material>>& shared_materials() const { return materials_; }
  void set_shared_materials(std::vector<Shared<Material>> materials);
  /// The first material as it was given, shared with whatever else uses it; nil for none.
  Shared<Material> shared_material() const;
  void set_shared_material(Shared<Material> material);

  /// The renderer's own materials: reading them first replaces each shared one with a copy.
  const std::vector<Shared<Material>>& materials();
  /// The renderer's own copy of the first material, made at the first read, so that a change
  /// touches no other renderer.
  Shared<Material> material();

  /// A slot's block takes the place of the whole renderer's for that slot.
  const PropertyBlock& GetPropertyBlock(int slot = kEverySlot) const;
  /// Sets values that take the place of the materials' own, for one slot or, with -1, the whole
  /// renderer, without copying a material.
  void SetPropertyBlock(const PropertyBlock& block, int slot = kEverySlot);

  /// Whether the camera would draw any of it.
  bool IsVisibleTo(Camera& camera, const Frustum& frustum) {
    return SeenBy(camera, frustum).has_value();
  }

  /// Adds what the camera sees of it.
  void Collect(Camera& camera, const Frustum& frustum, DrawQueue& queue);

  static void Declare(Class<Renderer>& c);

 protected:
  Renderer() = default;

  void OnEnable() override;
  void OnDisable() override;

  /// The mesh that this camera is to draw, or none. It is drawn before another camera asks.
  virtual Shared<Mesh> MeshFor(Camera& camera) = 0;

  /// From the mesh's space to the world; the identity for a mesh that is built in the world.
  virtual Matrix4 MeshToWorld() const;

  /// What to draw in a slot that has no material; by default nothing.
  virtual Shared<Material> DefaultMaterial() const { return nullptr; }

  /// Lets a subclass change a draw before it is queued.
  virtual void Adjust(DrawCall& /*call*/, DrawOrder& /*order*/, const Camera& /*camera*/) {}

 private:
  friend class LodGroup;
  friend class RenderLoop;

  struct Sight {
    Shared<Mesh> mesh;
    Matrix4 to_world;
    Vector3 center;
  };

  std::optional<Sight> SeenBy(Camera& camera, const Frustum& frustum);
  const PropertyBlock* BlockToDraw(int slot) const;
  void MakeOwn(Shared<Material>& material);

  std::vector<Shared<Material>> materials_;
  PropertyBlock block_;
  std::vector<PropertyBlock> slot_blocks_;
  Ref<LodGroup> lod_group_;
  /// Where the render loop lists this renderer while it runs.
  size_t place_ = 0;
};

}  // namespace Engine
