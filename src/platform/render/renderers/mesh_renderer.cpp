/*
 * Supplies `Renderer` with the filter's mesh or, while a static batch holds, with this renderer's
 * ranges of the combined mesh.
 */
#include "platform/render/renderers/mesh_renderer.h"

#include "platform/render/renderers/mesh_filter.h"
#include "platform/scene/scene_object.h"

namespace Engine {

Shared<Mesh> MeshRenderer::mesh() const {
  const MeshFilter* filter = object().FindComponent<MeshFilter>();
  return filter ? filter->shared_mesh : nullptr;
}

Shared<Mesh> MeshRenderer::MeshFor(Camera&) {
  Shared<Mesh> own = mesh();
  // Dropping a lapsed part here, before `MeshToWorld` is asked, keeps that method from following a
  // destroyed root.
  if (batch_part && (batch_part->source != own || !batch_part->root)) batch_part.reset();
  return batch_part ? batch_part->combined : own;
}

Matrix4 MeshRenderer::MeshToWorld() const {
  return (batch_part ? *batch_part->root : transform()).local_to_world();
}

void MeshRenderer::Adjust(DrawCall& call, DrawOrder& order, const Camera& camera) {
  if (!batch_part) return;
  call.sub_mesh = std::min(call.sub_mesh, static_cast<int>(batch_part->ranges.size()) - 1);
  call.range = batch_part->ranges[call.sub_mesh];
  // The distance so far is to the centre of the whole batch; blended draws must sort by this
  // object's own position.
  if (order.queue > kLastOpaqueQueue) order.distance = camera.SortDistance(transform().position());
}

void MeshRenderer::Declare(Class<MeshRenderer>& c) {
  c.Name("Engine.MeshRenderer").Base<Renderer>();
}

}  // namespace Engine
