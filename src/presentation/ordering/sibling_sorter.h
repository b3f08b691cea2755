#pragma once

#include <span>
#include <vector>

#include "core/engine.h"

namespace Tessark {

/// Orders its object's children from the highest in the world to the lowest, so that in a UI the
/// lowest is drawn on top. Equal heights keep their order.
class SiblingSorter : public ScriptComponent {
 public:
  struct Child {
    Transform* transform;
    float height;
  };

  /// Returns the number of passes, which is one for children that are in order.
  static int BubbleSort(std::span<Child> arr);

 protected:
  SiblingSorter() = default;

  void SortChildren();

 private:
  /// Only kept for its memory.
  std::vector<Child> children_;
};

}  // namespace Tessark
