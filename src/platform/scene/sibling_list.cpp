/*
 * Keeps transforms in an ordered vector, where each one's place_ is its slot, holes included.
 * Operations that need the true order close the holes first and renumber.
 */
#include "platform/scene/sibling_list.h"

#include <algorithm>

#include "platform/scene/transform.h"

namespace Engine {

void SiblingList::Add(Transform& transform) {
  // Closing the holes once they outnumber the entries keeps repeated adding and removing from
  // growing the vector without end.
  if (holes_ > size()) items();
  transform.place_ = items_.size();
  items_.push_back(&transform);
}

void SiblingList::Remove(Transform& transform) {
  items_[transform.place_] = nullptr;
  ++holes_;
  // Holes at the end go at once: [A, B, C] without B and then C is left as [A].
  for (; !items_.empty() && !items_.back(); --holes_) items_.pop_back();
}

void SiblingList::Move(Transform& transform, size_t index) {
  const size_t from = IndexOf(transform);
  const size_t to = std::min(index, items_.size() - 1);
  const auto first = items_.begin() + std::min(from, to);
  const auto last = items_.begin() + std::max(from, to) + 1;
  // In [A, B, C, D], moving A to 2 gives B, C, A, D, and moving D to 1 gives A, D, B, C.
  std::rotate(first, from < to ? first + 1 : last - 1, last);
  Renumber(std::min(from, to), std::max(from, to) + 1);
}

size_t SiblingList::IndexOf(const Transform& transform) const {
  items();
  return transform.place_;
}

std::span<Transform* const> SiblingList::items() const {
  if (holes_ > 0) {
    std::erase(items_, nullptr);
    holes_ = 0;
    Renumber(0, items_.size());
  }
  return items_;
}

void SiblingList::Renumber(size_t from, size_t to) const {
  for (size_t place = from; place < to; ++place) items_[place]->place_ = place;
}

}  // namespace Engine
