#pragma once

#include <string>

#include "platform/render/mesh.h"
#include "platform/scene/scene_object.h"

namespace Engine {

/// A new copy of the mesh that `Mesh::Find` shares; none for an unknown name.
Shared<Mesh> BuildPrimitiveMesh(const std::string& name);

/// A new object of this name that shows the built-in mesh of this name in white.
Ref<SceneObject> CreatePrimitive(const std::string& mesh_name);

}  // namespace Engine
