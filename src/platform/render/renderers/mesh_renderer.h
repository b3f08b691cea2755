#pragma once

#include "platform/render/renderers/renderer.h"

namespace Engine {

/// Draws the mesh of the `MeshFilter` beside it.
class MeshRenderer : public Renderer {
 public:
  static void Declare(Class<MeshRenderer>& c);

 private:
  Shared<Mesh> MeshFor(Camera& camera) override;
};

}  // namespace Engine
