#pragma once

#include "platform/render/renderers/renderer.h"

namespace Engine {

/// Draws a character's mesh, in its rest pose.
class SkinnedMeshRenderer : public Renderer {
 public:
  /// The mesh that it draws.
  Shared<Mesh> shared_mesh;
  /// For whatever draws shadows; the engine layer draws none itself.
  bool cast_shadows = true;
  /// For whatever draws shadows: whether they fall on this mesh.
  bool receive_shadows = true;

  static void Declare(Class<SkinnedMeshRenderer>& c);

 private:
  Shared<Mesh> MeshFor(Camera&) override { return shared_mesh; }
};

}  // namespace Engine
