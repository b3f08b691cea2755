#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace Engine {

class Transform;

/// The children of one transform, or the scene's roots, in order. Leaving takes constant time: it
/// makes a hole, which is closed when somebody next asks for the order.
class SiblingList {
 public:
  void Add(Transform& transform);
  void Remove(Transform& transform);

  /// `index` is limited to the last place.
  void Move(Transform& transform, size_t index);

  size_t size() const { return items_.size() - holes_; }
  size_t IndexOf(const Transform& transform) const;

  /// Lasts until the list changes.
  std::span<Transform* const> items() const;

 private:
  void Renumber(size_t from, size_t to) const;

  mutable std::vector<Transform*> items_;
  mutable size_t holes_ = 0;
};

}  // namespace Engine
