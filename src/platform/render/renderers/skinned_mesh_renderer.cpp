/*
 * Registers the renderer's name, its base class and its three public fields, each under the name
 * it has in code.
 */
#include "platform/render/renderers/skinned_mesh_renderer.h"

namespace Engine {

void SkinnedMeshRenderer::Declare(Class<SkinnedMeshRenderer>& c) {
  c.Name("Engine.SkinnedMeshRenderer").Base<Renderer>();
  c.Field<&SkinnedMeshRenderer::shared_mesh>("shared_mesh");
  c.Field<&SkinnedMeshRenderer::cast_shadows>("cast_shadows");
  c.Field<&SkinnedMeshRenderer::receive_shadows>("receive_shadows");
}

}  // namespace Engine
