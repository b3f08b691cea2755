#include "platform/render/renderers/mesh_renderer.h"

#include "platform/render/renderers/mesh_filter.h"
#include "platform/scene/scene_object.h"

namespace Engine {

Shared<Mesh> MeshRenderer::MeshFor(Camera&) {
  const MeshFilter* filter = object().FindComponent<MeshFilter>();
  return filter ? filter->shared_mesh : nullptr;
}

void MeshRenderer::Declare(Class<MeshRenderer>& c) {
  c.Name("Engine.MeshRenderer").Base<Renderer>();
}

}  // namespace Engine
