/*
 * Keeps a mesh's vertices and triangles in memory and copies them to OpenGL buffers when they are
 * drawn. The setters only change the vectors; `Submit` calls `Upload` when something has changed
 * or no vertex array exists, then draws one sub-mesh or a part of it. Indexes are checked when
 * they are set and again before upload, because the vertices may have been replaced in between.
 * The bounds are worked out when first asked for and kept until the vertices change. Built-in
 * meshes are made once per name and shared.
 */
#include "platform/render/mesh.h"

#include <map>

#include <GLES3/gl3.h>

#include "platform/reflect/list.h"
#include "platform/render/device/shader_program.h"
#include "platform/render/primitives.h"

namespace Engine {
namespace {

struct BuiltinMeshes : Service {
  std::map<std::string, Shared<Mesh>> by_name;
};

/// One channel's values, and the shader input that they feed.
struct Channel {
  // A channel with fewer values than vertices counts as absent and gets 0 bytes; surplus values
  // are left out. Four vertices with `Vector3` normals give 3 floats and 48 bytes. `data` only
  // points into the vector, which must stay unchanged until the upload is done.
  template <class T>
  Channel(unsigned input, const std::vector<T>& values, size_t vertex_count)
      : input(input),
        floats(sizeof(T) / sizeof(float)),
        bytes(values.size() < vertex_count ? 0 : vertex_count * sizeof(T)),
        data(values.data()) {}

  unsigned input;
  int floats;
  size_t bytes;
  const void* data;
};

// Lays the channels one after another in a single buffer: with four vertices, positions take bytes
// 0 to 47 and normals start at 48. The vertex array and the array buffer must be bound already,
// since the calls below record their settings in the one and read the other.
void UploadChannels(std::span<const Channel> channels) {
  size_t total = 0;
  for (const Channel& channel : channels) total += channel.bytes;
  glBufferData(GL_ARRAY_BUFFER, total, nullptr, GL_DYNAMIC_DRAW);
  size_t offset = 0;
  for (const Channel& channel : channels) {
    if (channel.bytes == 0) {
      // An array left enabled from an earlier upload would read from an outdated offset.
      glDisableVertexAttribArray(channel.input);
      continue;
    }
    glBufferSubData(GL_ARRAY_BUFFER, offset, channel.bytes, channel.data);
    glEnableVertexAttribArray(channel.input);
    glVertexAttribPointer(channel.input, channel.floats, GL_FLOAT, GL_FALSE, 0,
                          reinterpret_cast<const void*>(offset));
    offset += channel.bytes;
  }
}

template <class T, auto kGet, auto kSet>
void DeclareChannel(Class<Mesh>& c, const char* name) {
  c.Property(
      name, [](Mesh& self) { return (self.*kGet)(); },
      [](Mesh& self, std::vector<T> values) { (self.*kSet)(values); });
}

template <int kChannel>
void DeclareUvs(Class<Mesh>& c, const char* name) {
  c.Property(
      name, [](Mesh& self) { return self.uvs(kChannel); },
      [](Mesh& self, std::vector<Vector2> uvs) { self.SetUvs(uvs, kChannel); });
}

}  // namespace

Shared<Mesh> Mesh::Find(const std::string& name) {
  auto& meshes = Use<BuiltinMeshes>().by_name;
  const auto known = meshes.find(name);
  // The cache keeps a destroyed mesh's object, so it is checked for being alive and built anew if
  // it is not. A null result is returned without being stored.
  if (known != meshes.end() && known->second->IsAlive()) return known->second;
  const Shared<Mesh> mesh = BuildPrimitiveMesh(name);
  if (mesh) meshes[name] = mesh;
  return mesh;
}

const std::vector<Vector2>& Mesh::uvs(int channel) const {
  return uvs_[CheckIndex(channel, kUvChannels)];
}

void Mesh::SetVertices(std::span<const Vector3> vertices) {
  Assign(vertices_, vertices);
  // The kept bounds belong to the old positions. The triangles are not checked here, so they may
  // point beyond a shorter list until `Upload` looks at them.
  bounds_.reset();
}

void Mesh::SetUvs(std::span<const Vector2> uvs, int channel) {
  Assign(uvs_[CheckIndex(channel, kUvChannels)], uvs);
}

const std::vector<int>& Mesh::triangles(int sub_mesh) const {
  return sub_meshes_[CheckIndex(sub_mesh, sub_meshes_.size())];
}

// The vertices must be set first, as each index is checked against them. Both checks come before
// the resize, so a refused list leaves the mesh as it was. Setting sub-mesh 2 of a mesh that has
// one makes three, with an empty one between.
void Mesh::SetTriangles(std::span<const int> indexes, int sub_mesh) {
  const size_t place = CheckIndex(sub_mesh, kMaxSubMeshes);
  if (indexes.size() % 3 != 0) throw Error("{} indexes are not whole triangles", indexes.size());
  CheckIndexes(indexes);
  if (place >= sub_meshes_.size()) sub_meshes_.resize(place + 1);
  Assign(sub_meshes_[place], indexes);
}

void Mesh::CheckIndexes(std::span<const int> indexes) const {
  for (const int index : indexes) {
    if (index >= 0 && index < vertex_count()) continue;
    throw Error("index {} is beyond the {} vertices of the mesh \"{}\"", index, vertex_count(),
                name());
  }
}

void Mesh::Clear() {
  SetVertices({});
  normals_.clear();
  tangents_.clear();
  colors_.clear();
  for (std::vector<Vector2>& channel : uvs_) channel.clear();
  // One empty sub-mesh remains, so that sub-mesh 0 can still be read and drawn as nothing.
  sub_meshes_.resize(1);
  sub_meshes_[0].clear();
}

const Bounds& Mesh::bounds() const {
  if (bounds_) return *bounds_;
  // Starting at the first vertex instead of at zero keeps the origin out of the box of a mesh that
  // lies away from it. Corners (0, 0, 0) and (2, 4, 0) give the centre (1, 2, 0) and the size (2,
  // 4, 0); a mesh without vertices gives zeros.
  Vector3 low = vertices_.empty() ? Vector3() : vertices_[0];
  Vector3 high = low;
  for (const Vector3& vertex : vertices_) {
    low = glm::min(low, vertex);
    high = glm::max(high, vertex);
  }
  return bounds_.emplace(Bounds{(low + high) * 0.5f, high - low});
}

void Mesh::RecalculateNormals() {
  std::vector<Vector3> normals(vertices_.size());
  for (const std::vector<int>& indexes : sub_meshes_) {
    // The vertices may have become fewer since these indexes were set, and the loop below uses
    // them unchecked.
    CheckIndexes(indexes);
    for (size_t i = 0; i < indexes.size(); i += 3) {
      const Vector3& first = vertices_[indexes[i]];
      // The cross product is as long as twice the triangle's area, so larger triangles weigh more
      // in the sum at a shared vertex. The order of the corners decides the side: (0, 0, 0), (1,
      // 0, 0), (0, 1, 0) points along +z, and swapping the last two turns it round.
      const Vector3 normal =
          Cross(vertices_[indexes[i + 1]] - first, vertices_[indexes[i + 2]] - first);
      for (size_t corner = i; corner < i + 3; ++corner) normals[indexes[corner]] += normal;
    }
  }
  for (Vector3& normal : normals) normal = Normalized(normal);
  SetNormals(normals);
}

// Draws with whatever shader program is in use, so that has to be set up before. `range` counts
// from the start of the sub-mesh, not of the whole index buffer.
void Mesh::Submit(int sub_mesh, std::optional<IndexRange> range) {
  const size_t size = triangles(sub_mesh).size();
  const auto [first, count] = range.value_or(IndexRange{0, size});
  // Written as a subtraction because `first + count` could wrap round. With 36 indexes, a range of
  // 7 from 30 fails, as 7 > 36 - 30.
  if (first > size || count > size - first) {
    throw Error("a draw reaches beyond the {} indexes of the mesh \"{}\"", size, name());
  }
  if (changed_ || !vertex_array_) Upload();
  if (!drawable_ || count == 0) return;

  // All sub-meshes share one index buffer, in order. If sub-mesh 0 has 36 indexes, a draw of
  // sub-mesh 1 from its index 6 starts at 42, which is byte 168.
  size_t start = first;
  for (int i = 0; i < sub_mesh; ++i) start += sub_meshes_[i].size();
  glBindVertexArray(vertex_array_.id());
  // A disabled array makes the shader read the input's current value. That value belongs to the
  // context and not to the vertex array, so it is set at each such draw.
  if (colors_.size() < vertices_.size()) glVertexAttrib4f(kColorInput, 1, 1, 1, 1);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(start * sizeof(int)));
  ++Use<DrawCounters>().draw_calls;
}

void Mesh::Upload() {
  if (!vertex_array_) {
    vertex_array_ = DeviceObject(DeviceObject::kVertexArray);
    vertex_buffer_ = DeviceObject(DeviceObject::kBuffer);
    index_buffer_ = DeviceObject(DeviceObject::kBuffer);
  }
  // Vertices may have gone since the triangles were set; that is one error, not one per frame.
  changed_ = false;
  // Stays false if an index check throws, and `Submit` then returns without drawing until the mesh
  // changes again.
  drawable_ = false;
  size_t index_bytes = 0;
  for (const std::span<const int> part : sub_meshes_) {
    CheckIndexes(part);
    index_bytes += part.size_bytes();
  }
  drawable_ = true;

  // The vertex array must be bound first, because it records the element buffer bound after it;
  // `Submit` later binds only the vertex array.
  glBindVertexArray(vertex_array_.id());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, index_buffer_.id());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, index_bytes, nullptr, GL_DYNAMIC_DRAW);
  size_t offset = 0;
  for (const std::span<const int> part : sub_meshes_) {
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, offset, part.size_bytes(), part.data());
    offset += part.size_bytes();
  }
  glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_.id());
  const size_t count = vertices_.size();
  const Channel channels[] = {{kPositionInput, vertices_, count}, {kNormalInput, normals_, count},
                              {kTangentInput, tangents_, count},  {kColorInput, colors_, count},
                              {kUvInput, uvs_[0], count},         {kUvInput + 1, uvs_[1], count}};
  UploadChannels(channels);
  ++Use<DrawCounters>().mesh_uploads;
}

void Mesh::OnDestroy() {
  Clear();
  vertex_array_ = {};
  vertex_buffer_ = {};
  index_buffer_ = {};
}

void Mesh::Declare(Class<Mesh>& c) {
  c.Name("Engine.Mesh").Base<Asset>();
  c.Constructor<>();
  c.Method<&Mesh::Find>("Find");
  /// The positions of the vertices, in the mesh's own space; copied each way as an array.
  DeclareChannel<Vector3, &Mesh::vertices, &Mesh::SetVertices>(c, "vertices");
  /// A normal for each vertex, of length 1; `RecalculateNormals` makes them.
  DeclareChannel<Vector3, &Mesh::normals, &Mesh::SetNormals>(c, "normals");
  /// A tangent for each vertex, with its handedness in w.
  DeclareChannel<Vector4, &Mesh::tangents, &Mesh::SetTangents>(c, "tangents");
  /// A colour for each vertex; without them the vertices are white.
  DeclareChannel<Color, &Mesh::colors, &Mesh::SetColors>(c, "colors");
  /// The first texture coordinates of each vertex.
  DeclareUvs<0>(c, "uv");
  /// The second texture coordinates of each vertex.
  DeclareUvs<1>(c, "uv1");
  /// The vertices' indexes, three to a triangle, of the first sub-mesh; a count that is no
  /// multiple of 3, or an index beyond the vertices, raises an error.
  c.Property(
      "triangles", [](Mesh& self) { return self.triangles(); },
      [](Mesh& self, std::vector<int> indexes) { self.SetTriangles(indexes); });
  /// The triangles' indexes of each sub-mesh, which each draws with a material of its own.
  c.Property(
      "sub_meshes", [](Mesh& self) { return self.sub_meshes_; },
      [](Mesh& self, std::vector<std::vector<int>> parts) {
        // Each part goes to the sub-mesh at its place in the array and through the checks of
        // `SetTriangles`, so scripts must set the vertices first.
        for (int i = 0; const std::vector<int>& part : parts) self.SetTriangles(part, i++);
      });
  c.Property<&Mesh::vertex_count>("vertex_count", kScripted);
  c.Property<&Mesh::bounds>("bounds", kScripted);
  c.Method<&Mesh::Clear>("Clear");
  c.Method<&Mesh::RecalculateNormals>("RecalculateNormals");
}

}  // namespace Engine
