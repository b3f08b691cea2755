/*
 * Runs a modifier on a finished mesh through a temporary buffer, so the mesh is replaced as a
 * whole, and marks the graphic beside it dirty on request.
 */
#include "platform/ui/graphics/mesh_modifier.h"

namespace Engine::UI {

void MeshModifier::ModifyFinishedMesh(Mesh& mesh) {
  const Shared<VertexBuffer> buffer = Make<VertexBuffer>();
  buffer->ReadFrom(mesh);
  ModifyMesh(*buffer);
  buffer->WriteTo(mesh);
}

void MeshModifier::SetVerticesDirty() {
  if (auto* graphic = object().FindComponent<Graphic>()) graphic->SetVerticesDirty();
}

void MeshModifier::Declare(Class<MeshModifier>& c) {
  c.Name("Engine.UI.MeshModifier").Base<ScriptComponent>();
}

}  // namespace Engine::UI
