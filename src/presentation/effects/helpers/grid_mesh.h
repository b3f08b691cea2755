#pragma once

#include <array>
#include <functional>
#include <vector>

#include "core/engine.h"
#include "platform/render/mesh.h"

namespace Tessark {

/// Cells, or a corner of one, counted along the two directions of a grid.
struct GridSize {
  int columns;
  int rows;
};

/// The corners of a cell's two triangles.
using GridCell = std::array<GridSize, 6>;

struct GridVertex {
  Vector3 position;
  Vector2 uv;
};

/// Builds the meshes that are bent grids, in scratch lists that all of them share.
class GridMesh : public Service {
 public:
  /// What `object` lacks in order to show such a mesh, as `AuthoredNeeds` takes it.
  static const char* UnmetNeed(const SceneObject& object);

  /// Fills the empty `mesh` column by column. `vertex_at` gets the shares of the way along the two
  /// directions. Returns false, and leaves the mesh empty, when a vertex is not finite.
  bool Build(Mesh& mesh, GridSize size, const GridCell& cell,
             const std::function<GridVertex(Vector2)>& vertex_at);

 private:
  std::vector<Vector3> vertices_;
  std::vector<Vector2> uvs_;
  std::vector<int> triangles_;
};

}  // namespace Tessark
