#include "platform/render/renderers/skinned_mesh_renderer.h"

namespace Engine {

void SkinnedMeshRenderer::Declare(Class<SkinnedMeshRenderer>& c) {
  c.Name("Engine.SkinnedMeshRenderer").Base<Renderer>();
  c.Field<&SkinnedMeshRenderer::shared_mesh>("shared_mesh");
}

}  // namespace Engine
