#pragma once

#include <vector>

#include "platform/render/graphics.h"

namespace Engine {

/// A draw's place among the others. Opaque queues come first; then lower sorting orders, lower
/// queues, and what is farther away. Transparent draws that tie stay in the order of their adding.
struct DrawOrder {
  int sorting_order = 0;
  int queue = kTransparentQueue;
  /// From the camera, as `Camera::SortDistance` gives it.
  float distance = 0;
};

/// The draws of one view, gathered before any is made.
class DrawQueue {
 public:
  void Add(DrawCall call, DrawOrder order);
  bool IsEmpty() const { return calls_.empty(); }

  /// Keeps the memory.
  void clear() {
    calls_.clear();
    places_.clear();
  }

  /// Draws into the active view, in order. Neighbouring ranges of one mesh become one draw.
  void Draw();

  /// Draws the same shapes with one other material.
  void DrawWith(const Shared<Material>& material) const;

 private:
  struct Place {
    DrawOrder order;
    /// Keeps opaque draws of one material together; 0 for a transparent draw.
    uint64_t material;
    /// Keeps the opaque ranges of one mesh together and in order.
    const Mesh* batch;
    size_t first_index;
    size_t call;
  };

  std::vector<DrawCall> calls_;
  std::vector<Place> places_;
};

}  // namespace Engine
