/*
 * Turns a renderer's mesh, materials and property blocks into queued draws. While enabled it is
 * listed in the `RenderLoop`, which calls `Collect` for each camera; `SeenBy` first decides
 * whether anything is visible, and then each material slot becomes one draw. Materials stay shared
 * until `material` or `materials` is read, which puts copies in their place.
 */
#include "platform/render/renderers/renderer.h"

#include "platform/reflect/list.h"
#include "platform/render/render_loop.h"
#include "platform/render/renderers/lod_group.h"
#include "platform/scene/scene_object.h"

namespace Engine {

void Renderer::set_shared_materials(std::vector<Shared<Material>> materials) {
  materials_ = std::move(materials);
}

Shared<Material> Renderer::shared_material() const {
  return materials_.empty() ? nullptr : materials_[0];
}

void Renderer::set_shared_material(Shared<Material> material) {
  if (materials_.empty()) materials_.emplace_back();
  materials_[0] = std::move(material);
}

const std::vector<Shared<Material>>& Renderer::materials() {
  for (Shared<Material>& material : materials_) MakeOwn(material);
  return materials_;
}

Shared<Material> Renderer::material() {
  // Adds an empty first slot, so that there is one to fill with the default material.
  if (materials_.empty()) set_shared_material(nullptr);
  MakeOwn(materials_[0]);
  return materials_[0];
}

// The owner mark makes this happen once: a later read finds its own handle and keeps the copy. A
// slot with neither material nor default stays empty.
void Renderer::MakeOwn(Shared<Material>& material) {
  if (!material) material = DefaultMaterial();
  if (!material || material->owner == handle()) return;
  material = material->Copy();
  material->owner = handle();
}

const PropertyBlock& Renderer::GetPropertyBlock(int slot) const {
  static const PropertyBlock kEmpty;
  if (slot < 0) return block_;
  return std::cmp_less(slot, slot_blocks_.size()) ? slot_blocks_[slot] : kEmpty;
}

void Renderer::SetPropertyBlock(const PropertyBlock& block, int slot) {
  if (slot < 0) {
    block_ = block;
    return;
  }
  // Slot 0 is allowed even without materials, since `Collect` then still draws one slot with the
  // default.
  const size_t place = CheckIndex(slot, std::max<size_t>(materials_.size(), 1));
  // `block` may be a reference from `GetPropertyBlock` into `slot_blocks_`, which the resize below
  // can move, so it is copied first.
  PropertyBlock copy = block;
  if (place >= slot_blocks_.size()) slot_blocks_.resize(place + 1);
  slot_blocks_[place] = std::move(copy);
}

// An empty slot block counts as unset and falls back to the whole renderer's. The pointer leads
// into this renderer, so it holds only until the blocks change.
const PropertyBlock* Renderer::BlockToDraw(int slot) const {
  const PropertyBlock& own = GetPropertyBlock(slot);
  if (!own.IsEmpty()) return &own;
  return block_.IsEmpty() ? nullptr : &block_;
}

void Renderer::OnEnable() { Use<RenderLoop>().Add(*this); }
void Renderer::OnDisable() { Use<RenderLoop>().Remove(*this); }

Matrix4 Renderer::MeshToWorld() const { return transform().local_to_world(); }

std::optional<Renderer::Sight> Renderer::SeenBy(Camera& camera, const Frustum& frustum) {
  if (lod_group_ && !lod_group_->Shows(*this, camera)) return std::nullopt;
  // `MeshFor` must run before `MeshToWorld`, because a subclass may settle there which space the
  // mesh is in.
  Shared<Mesh> mesh = MeshFor(camera);
  if (!mesh || mesh->vertex_count() == 0) return std::nullopt;
  const Matrix4 to_world = MeshToWorld();
  const Bounds box = TransformBounds(to_world, mesh->bounds());
  if (!frustum.MayContain(box)) return std::nullopt;
  const float limit = camera.layer_cull_distances[object().layer()];
  // Measures to the near side of a sphere around the box; a limit of 0 means none. A box of 2 x 2
  // x 1 has radius 1.5, so with limit 100 it is drawn at depth 101 (99.5) but not at 102 (100.5).
  if (limit > 0 && camera.WorldToViewportPoint(box.center).z - Magnitude(box.size) / 2 > limit) {
    return std::nullopt;
  }
  return Sight{std::move(mesh), to_world, box.center};
}

void Renderer::Collect(Camera& camera, const Frustum& frustum, DrawQueue& queue) {
  const std::optional<Sight> sight = SeenBy(camera, frustum);
  if (!sight) return;
  const int slots = static_cast<int>(materials_.size());
  // Runs once even without materials, to give the default a chance. Sub-meshes beyond the last
  // material are not drawn.
  for (int slot = 0; slot < std::max(slots, 1); ++slot) {
    Shared<Material> material = slot < slots ? materials_[slot] : nullptr;
    if (!material) material = DefaultMaterial();
    if (!material) continue;
    DrawOrder order{sorting_order, material->render_queue()};
    // Only queues after the opaque ones are given a distance to sort by.
    if (order.queue > kLastOpaqueQueue) order.distance = camera.SortDistance(sight->center);
    // Materials beyond the sub-meshes draw the last one again.
    DrawCall call{.mesh = sight->mesh,
                  .material = std::move(material),
                  .transform = sight->to_world,
                  .sub_mesh = std::min(slot, sight->mesh->sub_mesh_count() - 1),
                  .block = BlockToDraw(slot)};
    // Comes after the sub-mesh is clamped, since an override may use it to look up a range.
    Adjust(call, order, camera);
    queue.Add(std::move(call), order);
  }
}

void Renderer::Declare(Class<Renderer>& c) {
  c.Name("Engine.Renderer").Base<SwitchableComponent>();
  c.Field<&Renderer::sorting_order>("sorting_order");
  c.Property<&Renderer::shared_materials, &Renderer::set_shared_materials>("shared_materials");
  c.Property<&Renderer::shared_material, &Renderer::set_shared_material>("shared_material");
  // Assigning stores the materials as given; only reading makes copies.
  c.Property<&Renderer::materials, &Renderer::set_shared_materials>("materials", kScripted);
  c.Property<&Renderer::material, &Renderer::set_shared_material>("material", kScripted);
  c.Method("GetPropertyBlock", [](Renderer& self) { return self.block_; });
  c.Method<&Renderer::GetPropertyBlock>("GetPropertyBlock");
  c.Method("SetPropertyBlock", [](Renderer& self, PropertyBlock block) { self.block_ = block; });
  c.Method<&Renderer::SetPropertyBlock>("SetPropertyBlock");
}

}  // namespace Engine
