/*
 * Takes a snapshot of the children's world heights, sorts it and writes the result back as sibling
 * indices.
 */
#include "presentation/ordering/sibling_sorter.h"

namespace Tessark {

int SiblingSorter::BubbleSort(std::span<Child> arr) {
  int passes = 0;
  bool swapped = true;
  for (size_t unsorted = arr.size(); swapped && unsorted > 1; --unsorted, ++passes) {
    swapped = false;
    for (size_t j = 0; j + 1 < unsorted; ++j) {
      // The strict comparison leaves equal heights unswapped, which keeps the sort stable.
      if (arr[j].height < arr[j + 1].height) {
        std::swap(arr[j], arr[j + 1]);
        swapped = true;
      }
    }
  }
  return passes;
}

void SiblingSorter::SortChildren() {
  children_.clear();
  for (Transform* child : transform().children()) children_.push_back({child, child->position().y});
  BubbleSort(children_);
  // Walks the snapshot, so reordering the children cannot disturb the loop.
  for (int index = 0; const Child& child : children_) child.transform->set_sibling_index(index++);
}

}  // namespace Tessark
