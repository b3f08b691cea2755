#pragma once

#include "platform/ui/graphics/graphic.h"

namespace Engine::UI {

/// Changes the mesh of the graphic on its object at each rebuild, in the order of the components.
/// A subclass that overrides `OnEnable` or `OnDisable` calls these too.
class MeshModifier : public ScriptComponent {
 public:
  virtual void ModifyMesh(VertexBuffer& mesh) = 0;

  /// Runs `ModifyMesh` on a finished mesh.
  void ModifyFinishedMesh(Mesh& mesh);

  /// Has the graphic's mesh rebuilt, if there is a graphic.
  void SetVerticesDirty();

  static void Declare(Class<MeshModifier>& c);

 protected:
  void OnEnable() override { SetVerticesDirty(); }
  void OnDisable() override { SetVerticesDirty(); }
};

}  // namespace Engine::UI
