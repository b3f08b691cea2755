#pragma once

#include <optional>
#include <vector>

#include "platform/render/renderers/renderer.h"
#include "platform/scene/transform.h"

namespace Engine {

/// A renderer's share of a static batch.
struct BatchPart {
  /// The mesh that was copied in, and the mesh of the whole batch, in the space of `root`.
  Shared<Mesh> source;
  Shared<Mesh> combined;
  Ref<Transform> root;
  /// For each sub-mesh of `source`, its place in the same sub-mesh of `combined`.
  std::vector<IndexRange> ranges;
};

/// Draws the mesh of the `MeshFilter` beside it.
class MeshRenderer : public Renderer {
 public:
  /// Set by `CombineStatic`. It lapses when the filter gets another mesh or the root is destroyed.
  std::optional<BatchPart> batch_part;

  /// The filter's mesh, or none.
  Shared<Mesh> mesh() const;

  static void Declare(Class<MeshRenderer>& c);

 private:
  Shared<Mesh> MeshFor(Camera& camera) override;
  Matrix4 MeshToWorld() const override;
  void Adjust(DrawCall& call, DrawOrder& order, const Camera& camera) override;
};

}  // namespace Engine
