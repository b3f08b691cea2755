/*
 * Turns the edges that a subclass adds in Build into a mesh of quads. MeshFor empties the arrays,
 * has Build fill them through AddEdge and copies them into `mesh_`, which the next call
 * overwrites.
 */
#include "platform/render/effects/effect_renderer.h"

namespace Engine {
namespace {

struct EffectMaterial : Service {
  Shared<Material> material = EffectRenderer::NewDefaultMaterial();
};

}  // namespace

Shared<Material> EffectRenderer::NewDefaultMaterial() {
  return Material::FromShader("Particles/Alpha Blended Premultiply");
}

Shared<Material> EffectRenderer::DefaultMaterial() const { return Use<EffectMaterial>().material; }

void EffectRenderer::AddEdge(const Vector3& middle, const Vector3& half, const Color& color,
                             float u, bool joined) {
  const int first = static_cast<int>(vertices_.size());
  vertices_.insert(vertices_.end(), {middle - half, middle + half});
  uvs_.insert(uvs_.end(), {{u, 0}, {u, 1}});
  colors_.insert(colors_.end(), 2, color);
  if (joined) {
    // Needs an earlier edge. For the second edge `first` is 2, which gives the triangles 0, 1, 2
    // and 2, 1, 3.
    indexes_.insert(indexes_.end(), {first - 2, first - 1, first, first, first - 1, first + 1});
  }
}

Shared<Mesh> EffectRenderer::MeshFor(Camera& camera) {
  vertices_.clear();
  uvs_.clear();
  colors_.clear();
  indexes_.clear();
  Build(camera);
  const auto is_finite = [](const Vector3& vertex) { return IsFinite(vertex); };
  // One vertex that is not finite drops the whole mesh for this camera.
  if (indexes_.empty() || !std::ranges::all_of(vertices_, is_finite)) return nullptr;
  mesh_->Clear();
  mesh_->SetVertices(vertices_);
  mesh_->SetUvs(uvs_);
  mesh_->SetColors(colors_);
  mesh_->SetTriangles(indexes_);
  return mesh_;
}

void EffectRenderer::Declare(Class<EffectRenderer>& c) {
  c.Name("Engine.EffectRenderer").Base<Renderer>();
}

}  // namespace Engine
