/*
 * Bakes the meshes of several renderers into one mesh in the root's space. The renderers are first
 * collected and sorted by material, then `Combiner` appends each mesh and reports which index
 * ranges it took, and at the end each renderer gets its ranges as its batch part.
 */
#include "platform/render/renderers/static_batching.h"

#include <unordered_set>

#include "platform/render/renderers/mesh_renderer.h"

namespace Engine {
namespace {

/// Appends one value per vertex: the channel's, or `otherwise` when the mesh lacks the channel.
template <class T, class Change = std::identity>
void Append(std::vector<T>& all, const std::vector<T>& channel, size_t count, const T& otherwise,
            const Change& change = {}) {
  // A channel shorter than the vertex list counts as absent as a whole. Either way `count` values
  // are added, which keeps all channels as long as the vertices, so that one index fits them all.
  const bool present = channel.size() >= count;
  for (size_t i = 0; i < count; ++i) all.push_back(present ? change(channel[i]) : otherwise);
}

class Combiner {
 public:
  /// Returns where each sub-mesh went.
  std::vector<IndexRange> Add(const Mesh& mesh, const Matrix4& to_root) {
    // This has to come before the vertices are appended, because `AddIndexes` takes the present
    // number of vertices as the offset of this mesh.
    const std::vector<IndexRange> ranges = AddIndexes(mesh, glm::determinant(to_root) < 0);
    // The inverse transpose keeps normals perpendicular under uneven scale. With x scaled by 2,
    // the surface direction (1, 1, 0) becomes (2, 1, 0) and its normal (1, -1, 0) becomes (0.5,
    // -1, 0), whose dot product is still 0.
    const Matrix4 for_normals = glm::transpose(Inverse(to_root));
    const size_t count = mesh.vertices().size();
    Append(vertices_, mesh.vertices(), count, {},
           [&](const Vector3& vertex) { return MultiplyPoint(to_root, vertex); });
    Append(normals_, mesh.normals(), count, {},
           [&](const Vector3& n) { return Normalized(MultiplyDirection(for_normals, n)); });
    // Tangents lie in the surface, so they take the plain matrix; `w` is a sign and not a length,
    // so it is carried over.
    Append(tangents_, mesh.tangents(), count, {}, [&](const Vector4& tangent) {
      return Vector4(Normalized(MultiplyDirection(to_root, tangent)), tangent.w);
    });
    Append(colors_, mesh.colors(), count, kWhite);
    for (int i = 0; i < Mesh::kUvChannels; ++i) Append(uvs_[i], mesh.uvs(i), count, {});
    return ranges;
  }

  void Fill(Mesh& mesh) const {
    mesh.SetVertices(vertices_);
    mesh.SetNormals(normals_);
    mesh.SetTangents(tangents_);
    mesh.SetColors(colors_);
    for (int i = 0; i < Mesh::kUvChannels; ++i) mesh.SetUvs(uvs_[i], i);
    for (int i = 0; const std::vector<int>& indexes : sub_meshes_) mesh.SetTriangles(indexes, i++);
  }

 private:
  std::vector<IndexRange> AddIndexes(const Mesh& mesh, bool mirrored) {
    // Sub-mesh i of each source goes into sub-mesh i of the result, which therefore has as many as
    // the largest source.
    sub_meshes_.resize(std::max<size_t>(sub_meshes_.size(), mesh.sub_mesh_count()));
    std::vector<IndexRange> ranges;
    for (int i = 0; i < mesh.sub_mesh_count(); ++i) {
      std::vector<int>& all = sub_meshes_[i];
      // The range is noted before anything is appended. After a mesh of 4 vertices and 6 indexes
      // in this sub-mesh, the next one's range starts at 6 and its index 2 is stored as 6.
      const IndexRange range{all.size(), mesh.triangles(i).size()};
      for (const int index : mesh.triangles(i)) {
        all.push_back(ToInt(vertices_.size() + CheckIndex(index, mesh.vertices().size())));
      }
      // A mirroring transform turns the triangles' winding around. Reversing the whole run turns
      // it back: 0 1 2, 0 2 3 becomes 3 2 0, 2 1 0.
      if (mirrored) std::reverse(all.begin() + range.first, all.end());
      ranges.push_back(range);
    }
    return ranges;
  }

  std::vector<Vector3> vertices_;
  std::vector<Vector3> normals_;
  std::vector<Vector4> tangents_;
  std::vector<Color> colors_;
  std::array<std::vector<Vector2>, Mesh::kUvChannels> uvs_;
  std::vector<std::vector<int>> sub_meshes_;
};

/// Each once, and those of one material next to each other.
std::vector<MeshRenderer*> RenderersToCombine(std::span<const Ref<SceneObject>> objects) {
  std::vector<MeshRenderer*> renderers;
  std::unordered_set<MeshRenderer*> seen;
  for (const Ref<SceneObject>& object : objects) {
    MeshRenderer* renderer = object ? object->FindComponent<MeshRenderer>() : nullptr;
    if (renderer && renderer->mesh() && !renderer->batch_part && seen.insert(renderer).second) {
      renderers.push_back(renderer);
    }
  }
  // Neighbours in this list get adjoining index ranges, which is what lets one draw cover them.
  // Renderers without a material sort under 0, and equal ones keep the order of the objects.
  std::ranges::stable_sort(renderers, {}, [](const MeshRenderer* renderer) {
    return renderer->shared_material() ? renderer->shared_material()->serial() : 0;
  });
  return renderers;
}

}  // namespace

void CombineStatic(std::span<const Ref<SceneObject>> objects, SceneObject& root) {
  const Matrix4 world_to_root = Inverse(root.transform().local_to_world());
  // A root without scale has no space to put the meshes in.
  if (!IsFinite(world_to_root[3])) return;

  const std::vector<MeshRenderer*> renderers = RenderersToCombine(objects);
  const Shared<Mesh> combined = Make<Mesh>();
  Combiner combiner;
  std::vector<BatchPart> parts;
  for (const MeshRenderer* renderer : renderers) {
    const Shared<Mesh> mesh = renderer->mesh();
    parts.push_back({mesh, combined, &root.transform(),
                     combiner.Add(*mesh, world_to_root * renderer->transform().local_to_world())});
  }
  combiner.Fill(*combined);
  // The parts are handed out only after every mesh has been added, so an exception on the way
  // leaves all renderers as they were.
  for (size_t i = 0; i < renderers.size(); ++i) renderers[i]->batch_part = std::move(parts[i]);
}

}  // namespace Engine
