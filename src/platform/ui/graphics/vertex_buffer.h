#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/render/mesh.h"
#include "platform/render/textures/image.h"

namespace Engine::UI {

struct Vertex {
  Vector3 position;
  Vector3 normal;
  Vector4 tangent;
  Pixel color;
  Vector2 uv0, uv1, uv2, uv3;
};

/// The mesh of a graphic, in its object's space, while it is being built and modified.
class VertexBuffer : public HostObject {
 public:
  std::vector<Vertex> vertices;
  /// Three per triangle.
  std::vector<int> indexes;

  /// Keeps the memory.
  void Clear();

  /// The corners run bottom left, top left, top right, bottom right.
  void AddQuad(const std::array<Vertex, 4>& corners);
  void AddRect(const Rect& rect, const Rect& uv, Pixel color);

  /// A stream has three vertices per triangle; a quad is (0, 1, 2) and (2, 3, 0).
  std::vector<Vertex> GetTriangleStream() const;
  void AddTriangleStream(std::span<const Vertex> stream);

  /// Take the place of what the buffer, or the mesh, holds.
  void ReadFrom(const Mesh& mesh);
  /// Replaces what the mesh holds with the vertices and triangles of the buffer.
  void WriteTo(Mesh& mesh) const;

  static void Declare(Class<VertexBuffer>& c);
};

}  // namespace Engine::UI
