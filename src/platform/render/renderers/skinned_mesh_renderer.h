#pragma once

#include "platform/render/renderers/renderer.h"

namespace Engine {

/// Draws a character's mesh, in its rest pose.
class SkinnedMeshRenderer : public Renderer {
 public:
  Shared<Mesh> shared_mesh;

  static void Declare(Class<SkinnedMeshRenderer>& c);

 private:
  Shared<Mesh> MeshFor(Camera&) override { return shared_mesh; }
};

}  // namespace Engine
