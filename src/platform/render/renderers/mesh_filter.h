#pragma once

#include "platform/render/mesh.h"
#include "platform/scene/component.h"

namespace Engine {

/// Holds the mesh that the `MeshRenderer` beside it draws.
class MeshFilter : public Component {
 public:
  /// The mesh that the renderer beside it draws, such as `Engine.Mesh.Find("cube")`.
  Shared<Mesh> shared_mesh;

  static void Declare(Class<MeshFilter>& c);
};

}  // namespace Engine
