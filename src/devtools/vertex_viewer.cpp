#include "devtools/vertex_viewer.h"

#include "platform/render/renderers/mesh_filter.h"
#include "platform/render/renderers/mesh_renderer.h"
#include "platform/render/renderers/skinned_mesh_renderer.h"

namespace Tessark {
namespace {

/// Empty when the channel does not reach to the vertex.
template <class T>
std::string Describe(char letter, const std::vector<T>& channel, size_t vertex) {
  if (vertex >= channel.size()) return {};
  const T& entry = channel[vertex];
  return fmt::format("{}: {:.2f} {:.2f} {:.2f}", letter, entry.r, entry.g, entry.b);
}

}  // namespace

void VertexViewer::ReadMesh() {
  Renderer* renderer = object().FindComponent<Renderer>();
  const MeshFilter* filter = object().FindComponent<MeshFilter>();
  if (const auto* skinned = As<SkinnedMeshRenderer>(renderer)) {
    mesh = skinned->shared_mesh;
  } else if (As<MeshRenderer>(renderer) && filter) {
    mesh = filter->shared_mesh;
  }
  if (!mesh) return;
  lines.clear();
  for (size_t i = 0; i < mesh->vertices().size(); ++i) {
    lines.push_back(fmt::format("[{}] {};  {};  {};  {}", i, Describe('V', mesh->vertices(), i),
                                Describe('N', mesh->normals(), i),
                                Describe('T', mesh->tangents(), i),
                                Describe('C', mesh->colors(), i)));
  }
}

std::vector<Vector3> VertexViewer::TransformToWorldSpace(std::vector<Vector3> directions) const {
  for (Vector3& each : directions) each = MultiplyDirection(transform().local_to_world(), each);
  return directions;
}

std::vector<Vector4> VertexViewer::TransformToWorldSpace(std::vector<Vector4> directions) const {
  for (Vector4& each : directions) {
    each = Vector4(MultiplyDirection(transform().local_to_world(), each), each.w);
  }
  return directions;
}

void VertexViewer::Declare(Class<VertexViewer>& c) {
  c.Name("VertexViewer").Base<ScriptComponent>().WithoutClassTable();
  c.Field<&VertexViewer::isShowNormal>("isShowNormal");
  c.Field<&VertexViewer::isShowTangent>("isShowTangent");
  c.Field<&VertexViewer::isShowColorAsNomal>("isShowColorAsNomal");
  c.Field<&VertexViewer::NormalSize>("NormalSize");
  c.Field<&VertexViewer::TangentSize>("TangentSize");
}

}  // namespace Tessark
