#pragma once

#include "core/engine.h"
#include "platform/render/mesh.h"

/// Two shared four-vertex meshes, each built when it is first asked for. Their v runs downward.
namespace Tessark::MeshUtil {

/// From (0, 0) to (1, 1).
Shared<Mesh> GetRectMesh();

/// From (-1, -1) to (1, 1).
Shared<Mesh> GetQuadMesh();

}  // namespace Tessark::MeshUtil
