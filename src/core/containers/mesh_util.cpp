/*
 * Builds squares that reach from `low` to 1 on both axes and caches them in a service.
 */
#include "core/containers/mesh_util.h"

namespace Tessark::MeshUtil {
namespace {

struct Meshes : Service {
  Shared<Mesh> rect;
  Shared<Mesh> quad;
};

Shared<Mesh> Square(Shared<Mesh>& mesh, float low) {
  // A cached mesh that is no longer alive is replaced by a new one.
  if (mesh && mesh->IsAlive()) return mesh;
  mesh = Make<Mesh>();
  mesh->SetVertices(std::vector<Vector3>{{low, low, 0}, {1, low, 0}, {low, 1, 0}, {1, 1, 0}});
  mesh->SetUvs(std::vector<Vector2>{{0, 1}, {1, 1}, {0, 0}, {1, 0}});
  // Both triangles share the edge 1–2 and wind the same way.
  mesh->SetTriangles(std::array{0, 1, 2, 2, 1, 3});
  return mesh;
}

}  // namespace

Shared<Mesh> GetRectMesh() { return Square(Use<Meshes>().rect, 0); }
Shared<Mesh> GetQuadMesh() { return Square(Use<Meshes>().quad, -1); }

}  // namespace Tessark::MeshUtil
