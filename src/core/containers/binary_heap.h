/*
 * Stores the heap in one array, where the children of slot i are 2i + 1 and 2i + 2. `Add` and the
 * argument-free `Remove` sift items into place and clear `_sorted`, while iteration, `Contains`
 * and `CopyTo` go through `Sorted()`, which sorts only if that flag is clear. Reading can
 * therefore move items, which is why these methods are not const. Items are compared with `<`
 * alone, so two are equal when neither is less.
 */
#pragma once

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include "platform/base/error.h"

namespace Tessark {

/// A min-heap of fixed capacity. Walking or searching it sorts it, which leaves it a valid heap.
template <class T>
class BinaryHeap {
 public:
  static constexpr int DEFAULT_SIZE = 4;

  int Count() const { return static_cast<int>(_data.size()); }
  int Capacity() const { return _capacity; }
  // The capacity never falls below the number of items held.
  void SetCapacity(int capacity) { _capacity = std::max(capacity, Count()); }
  bool IsReadOnly() const { return false; }

  /// False, with nothing added, when the heap is full.
  [[nodiscard]] bool Add(T item) {
    if (Count() == _capacity) return false;
    _data.push_back(std::move(item));
    SiftUp(_data.size() - 1);
    return true;
  }

  const T& Peek() const {
    if (_data.empty()) throw Engine::Error("Cannot remove item, heap is empty.");
    return _data.front();
  }

  /// Takes out the smallest item.
  T Remove() {
    T smallest = Peek();
    // The last item fills the root so that the array shrinks without a hole, then sinks to its
    // place.
    std::swap(_data.front(), _data.back());
    _data.pop_back();
    SiftDown(0);
    return smallest;
  }

  bool Remove(const T& item) {
    if (!Contains(item)) return false;
    // `Contains` has just sorted the array, which the binary search needs. Erasing keeps the
    // order, so `_sorted` may stay set; of several equal items one goes.
    _data.erase(std::lower_bound(_data.begin(), _data.end(), item));
    return true;
  }

  void Clear() { _data.clear(); }

  /// The same items in the same order, with no room for more.
  BinaryHeap Copy() const {
    BinaryHeap copy = *this;
    copy._capacity = Count();
    return copy;
  }

  auto begin() { return Sorted().begin(); }
  auto end() { return Sorted().end(); }

  bool Contains(const T& item) { return std::binary_search(begin(), end(), item); }

  void CopyTo(std::span<T> array, int arrayIndex) {
    if (arrayIndex < 0 || std::ssize(array) - arrayIndex < Count()) {
      throw Engine::Error("{} items do not fit from index {}", Count(), arrayIndex);
    }
    std::copy(begin(), end(), array.begin() + arrayIndex);
  }

 private:
  const std::vector<T>& Sorted() {
    if (!std::exchange(_sorted, true)) std::sort(_data.begin(), _data.end());
    return _data;
  }

  void SiftUp(size_t slot) {
    // Cleared even if nothing moves: adding 3 to {1, 5} gives {1, 5, 3}, a valid heap that is not
    // sorted.
    _sorted = false;
    for (; slot > 0 && _data[slot] < _data[(slot - 1) / 2]; slot = (slot - 1) / 2) {
      std::swap(_data[slot], _data[(slot - 1) / 2]);
    }
  }

  void SiftDown(size_t slot) {
    _sorted = false;
    for (size_t child; (child = 2 * slot + 1) < _data.size(); slot = child) {
      // Picks the smaller child, since lifting the larger one would put it above its smaller
      // sibling.
      if (child + 1 < _data.size() && !(_data[child] < _data[child + 1])) ++child;
      if (!(_data[child] < _data[slot])) return;
      std::swap(_data[slot], _data[child]);
    }
  }

  std::vector<T> _data;
  int _capacity = DEFAULT_SIZE;
  bool _sorted = false;
};

}  // namespace Tessark
