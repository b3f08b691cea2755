/*
 * Samples a grid at even steps and gathers its vertices and triangles in the member lists, which
 * reach the mesh only once all are complete. Since builds share those lists, `vertex_at` must not
 * start another build.
 */
#include "presentation/effects/helpers/grid_mesh.h"

#include "platform/render/renderers/mesh_filter.h"
#include "platform/render/renderers/mesh_renderer.h"

namespace Tessark {

const char* GridMesh::UnmetNeed(const SceneObject& object) {
  const bool can_show = object.GetComponent<MeshFilter>() && object.GetComponent<MeshRenderer>();
  return can_show ? nullptr : "a mesh filter and a mesh renderer";
}

bool GridMesh::Build(Mesh& mesh, GridSize size, const GridCell& cell,
                     const std::function<GridVertex(Vector2)>& vertex_at) {
  vertices_.clear();
  uvs_.clear();
  triangles_.clear();
  for (int i = 0; i <= size.columns; ++i) {
    for (int j = 0; j <= size.rows; ++j) {
      const GridVertex vertex = vertex_at(Vector2(i, j) / Vector2(size.columns, size.rows));
      if (!IsFinite(vertex.position)) return false;
      vertices_.push_back(vertex.position);
      uvs_.push_back(vertex.uv);
      // The last column and row only close the cells before them: 2 by 3 cells take 12 vertices.
      if (i == size.columns || j == size.rows) continue;
      // A column holds rows + 1 vertices, so with 3 rows the corner (1, 1) of cell (2, 1) is
      // vertex 3 * 4 + 2 = 14.
      for (const auto& [right, up] : cell)
        triangles_.push_back((i + right) * (size.rows + 1) + j + up);
    }
  }
  mesh.SetVertices(vertices_);
  mesh.SetUvs(uvs_);
  mesh.SetTriangles(triangles_);
  return true;
}

}  // namespace Tessark
