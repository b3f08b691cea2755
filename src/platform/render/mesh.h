#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/render/device/device.h"

namespace Engine {

/// A run of a sub-mesh's indexes.
struct IndexRange {
  size_t first = 0;
  size_t count = 0;
};

/// Triangles, which face the side from which their corners run clockwise. A channel with fewer
/// entries than there are vertices is not drawn; without colours the vertices are white. Changes
/// are uploaded once, when the mesh is next drawn.
class Mesh : public Asset {
 public:
  static constexpr int kUvChannels = 2;
  static constexpr int kMaxSubMeshes = 256;

  /// The shared built-in mesh "quad" (1 x 1, facing -z), "cube" (1 x 1 x 1), "sphere" (1 across)
  /// or "plane" (10 x 10, facing up); none for another name.
  static Shared<Mesh> Find(const std::string& name);

  /// How many vertices it has.
  int vertex_count() const { return static_cast<int>(vertices_.size()); }
  const std::vector<Vector3>& vertices() const { return vertices_; }
  const std::vector<Vector3>& normals() const { return normals_; }
  const std::vector<Vector4>& tangents() const { return tangents_; }
  const std::vector<Color>& colors() const { return colors_; }
  const std::vector<Vector2>& uvs(int channel = 0) const;

  void SetVertices(std::span<const Vector3> vertices);
  void SetNormals(std::span<const Vector3> normals) { Assign(normals_, normals); }
  void SetTangents(std::span<const Vector4> tangents) { Assign(tangents_, tangents); }
  void SetColors(std::span<const Color> colors) { Assign(colors_, colors); }
  void SetUvs(std::span<const Vector2> uvs, int channel = 0);

  int sub_mesh_count() const { return static_cast<int>(sub_meshes_.size()); }
  const std::vector<int>& triangles(int sub_mesh = 0) const;
  /// Three indexes per triangle; set the vertices first. Adds sub-meshes up to this one.
  void SetTriangles(std::span<const int> indexes, int sub_mesh = 0);

  /// Leaves no vertices and one empty sub-mesh, but keeps the memory.
  void Clear();

  /// The box around the vertices.
  const Bounds& bounds() const;

  /// Sets each vertex's normal from the triangles that share it.
  void RecalculateNormals();

  /// Draws with the current program; throws when an index lies beyond the vertices.
  void Submit(int sub_mesh, std::optional<IndexRange> range);

  static void Declare(Class<Mesh>& c);

 private:
  template <class T>
  void Assign(std::vector<T>& channel, std::span<const T> values) {
    if (values.data() == channel.data()) {
      channel.resize(values.size());
    } else {
      channel.assign(values.begin(), values.end());
    }
    changed_ = true;
  }

  void OnDestroy() override;
  void CheckIndexes(std::span<const int> indexes) const;
  void Upload();

  std::vector<Vector3> vertices_;
  std::vector<Vector3> normals_;
  std::vector<Vector4> tangents_;
  std::vector<Color> colors_;
  std::array<std::vector<Vector2>, kUvChannels> uvs_;
  std::vector<std::vector<int>> sub_meshes_{1};
  mutable std::optional<Bounds> bounds_;

  bool changed_ = true;
  bool drawable_ = false;
  DeviceObject vertex_array_;
  DeviceObject vertex_buffer_;
  DeviceObject index_buffer_;
};

}  // namespace Engine
