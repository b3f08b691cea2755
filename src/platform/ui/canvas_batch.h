#pragma once

#include <span>
#include <vector>

#include "platform/render/draw_queue.h"
#include "platform/ui/graphics/graphic.h"

namespace Engine::UI {

class Mask;

/// One turn of a graphic in a canvas's order. A mask's graphic has two: before and after what the
/// mask holds.
struct CanvasElement {
  Graphic* graphic;
  /// Of the canvas groups.
  float alpha;
  Mask* mask = nullptr;
  bool ends_mask = false;
};

/// The graphics of one canvas as one mesh in world space, and a draw for each run of neighbours
/// that share a material and a texture. The mesh is rewritten only when something in it changed.
class CanvasBatch {
 public:
  void Update(std::span<const CanvasElement> elements);
  void AddTo(DrawQueue& queue, const Matrix4& transform, DrawOrder order) const;

 private:
  /// All that a graphic's part of the mesh depends on.
  struct Piece {
    Ref<Graphic> graphic;
    uint32_t mesh_version;
    uint32_t transform_version;
    Color tint;

    bool operator==(const Piece&) const = default;
  };

  void AddDraw(const CanvasElement& element, IndexRange range);
  void WriteMesh();

  Shared<Mesh> mesh_ = Make<Mesh>();
  std::vector<DrawCall> draws_;
  std::vector<Piece> pieces_;
  std::vector<Piece> written_;

  std::vector<Vector3> positions_;
  std::vector<Color> colors_;
  std::array<std::vector<Vector2>, 2> uvs_;
  std::vector<int> indexes_;
};

}  // namespace Engine::UI
