#pragma once

#include <vector>

#include "platform/render/renderers/renderer.h"

namespace Engine {

/// A renderer that builds its quads anew for each camera, in the world. It needs no material of
/// its own.
class EffectRenderer : public Renderer {
 public:
  /// Blends by premultiplied alpha.
  static Shared<Material> NewDefaultMaterial();

  static void Declare(Class<EffectRenderer>& c);

 protected:
  EffectRenderer() = default;

  /// Adds the edges of the quads.
  virtual void Build(const Camera& camera) = 0;

  /// Adds the edge from `middle - half` to `middle + half` at the texture's column `u`, and with
  /// `joined` a quad from the last edge to it.
  void AddEdge(const Vector3& middle, const Vector3& half, const Color& color, float u,
               bool joined);

 private:
  Shared<Mesh> MeshFor(Camera& camera) final;
  Matrix4 MeshToWorld() const final { return {}; }
  Shared<Material> DefaultMaterial() const final;

  Shared<Mesh> mesh_ = Make<Mesh>();
  std::vector<Vector3> vertices_;
  std::vector<Vector2> uvs_;
  std::vector<Color> colors_;
  std::vector<int> indexes_;
};

}  // namespace Engine
