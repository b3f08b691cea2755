/*
 * Holds vertices and the triangle indexes into them while a mesh is built, and converts them to
 * and from triangle streams and finished meshes. Additions go at the end, with indexes offset by
 * the vertices already there, so shapes can be added one after another. Reading from a mesh
 * replaces the contents instead.
 */
#include "platform/ui/graphics/vertex_buffer.h"

namespace Engine::UI {
namespace {

template <class T>
T ItemOr(const std::vector<T>& channel, size_t index, const T& otherwise = {}) {
  // A channel may be shorter than the vertices, or empty; the missing items get the default.
  return index < channel.size() ? channel[index] : otherwise;
}

template <class Get>
auto Channel(const std::vector<Vertex>& vertices, Get get) {
  std::vector<std::decay_t<std::invoke_result_t<Get, const Vertex&>>> channel;
  for (const Vertex& vertex : vertices) channel.push_back(std::invoke(get, vertex));
  return channel;
}

}  // namespace

void VertexBuffer::Clear() {
  vertices.clear();
  indexes.clear();
}

void VertexBuffer::AddQuad(const std::array<Vertex, 4>& corners) {
  const int first = static_cast<int>(vertices.size());
  vertices.insert(vertices.end(), corners.begin(), corners.end());
  // The offset is taken before the corners go in: a second quad starts at 4 and gets the triangles
  // 4, 5, 6 and 6, 7, 4.
  for (const int corner : {0, 1, 2, 2, 3, 0}) indexes.push_back(first + corner);
}

void VertexBuffer::AddRect(const Rect& rect, const Rect& uv, Pixel color) {
  const auto corner = [&](float x, float y) {
    return Vertex{.position = Vector3(rect.min() + rect.size() * Vector2(x, y), 0),
                  .normal = -kForward,
                  .tangent = {1, 0, 0, -1},
                  .color = color,
                  .uv0 = uv.min() + uv.size() * Vector2(x, y)};
  };
  AddQuad({corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
}

// Shared corners are repeated, so a quad of four vertices gives six. An index outside the vertices
// goes through `CheckIndex` before it is used.
std::vector<Vertex> VertexBuffer::GetTriangleStream() const {
  std::vector<Vertex> stream;
  for (const int index : indexes) stream.push_back(vertices[CheckIndex(index, vertices.size())]);
  return stream;
}

// Appends without merging equal vertices. To replace the mesh with its changed stream, clear the
// buffer after taking the stream.
void VertexBuffer::AddTriangleStream(std::span<const Vertex> stream) {
  const int first = static_cast<int>(vertices.size());
  vertices.insert(vertices.end(), stream.begin(), stream.end());
  // Rounds down to whole triangles: of seven vertices six are indexed, and the last is stored but
  // belongs to no triangle.
  for (int i = 0; i < std::ssize(stream) / 3 * 3; ++i) indexes.push_back(first + i);
}

void VertexBuffer::ReadFrom(const Mesh& mesh) {
  vertices.clear();
  for (size_t i = 0; i < mesh.vertices().size(); ++i) {
    // Just the first two sets of texture coordinates are read, and `WriteTo` writes the same two;
    // `uv2` and `uv3` do not survive the trip through a mesh.
    vertices.push_back({mesh.vertices()[i], ItemOr(mesh.normals(), i), ItemOr(mesh.tangents(), i),
                        Pixel::From(ItemOr(mesh.colors(), i, kWhite)), ItemOr(mesh.uvs(0), i),
                        ItemOr(mesh.uvs(1), i)});
  }
  indexes = mesh.triangles();
}

void VertexBuffer::WriteTo(Mesh& mesh) const {
  mesh.Clear();
  mesh.SetVertices(Channel(vertices, &Vertex::position));
  mesh.SetNormals(Channel(vertices, &Vertex::normal));
  mesh.SetTangents(Channel(vertices, &Vertex::tangent));
  mesh.SetColors(Channel(vertices, [](const Vertex& vertex) { return vertex.color.ToColor(); }));
  mesh.SetUvs(Channel(vertices, &Vertex::uv0), 0);
  mesh.SetUvs(Channel(vertices, &Vertex::uv1), 1);
  mesh.SetTriangles(indexes);
}

void VertexBuffer::Declare(Class<VertexBuffer>& c) {
  c.Name("Engine.UI.VertexBuffer").Base<HostObject>();
  c.Constructor<>();
  /// How many vertices it holds.
  c.Property("vertex_count", [](VertexBuffer& self) { return self.vertices.size(); });
  c.Method<&VertexBuffer::ReadFrom>("ReadFrom");
  c.Method<&VertexBuffer::WriteTo>("WriteTo");
}

}  // namespace Engine::UI
