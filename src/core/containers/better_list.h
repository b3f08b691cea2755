#pragma once

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include "platform/base/numbers.h"

namespace Tessark {

/// A growable list whose storage is open to its user. Slots past `size` keep what they last held,
/// unless a removal cleared them.
template <class T>
class BetterList {
 public:
  std::vector<T> buffer;
  int size = 0;

  /// Bounded by the storage, not by `size`.
  T& operator[](int i) { return buffer[Engine::CheckIndex(i, buffer.size())]; }

  auto begin() const { return buffer.begin(); }
  auto end() const { return buffer.begin() + size; }

  void Add(T item) { Insert(size, std::move(item)); }

  /// An index outside the items appends.
  void Insert(int index, T item) {
    if (size == std::ssize(buffer)) buffer.resize(std::max<size_t>(2 * buffer.size(), 32));
    if (index < 0 || index > size) index = size;
    std::shift_right(buffer.begin() + index, buffer.begin() + ++size, 1);
    buffer[index] = std::move(item);
  }

  bool Contains(const T& item) const { return IndexOf(item) >= 0; }

  int IndexOf(const T& item) const {
    const auto found = std::find(begin(), end(), item);
    return found == end() ? -1 : static_cast<int>(found - begin());
  }

  bool Remove(const T& item) {
    const int index = IndexOf(item);
    RemoveAt(index);
    return index >= 0;
  }

  /// An index outside the items does nothing.
  void RemoveAt(int index) {
    if (index < 0 || index >= size) return;
    std::shift_left(buffer.begin() + index, buffer.begin() + size, 1);
    buffer[--size] = T();
  }

  /// The default value when the list is empty.
  T Pop() { return size > 0 ? std::exchange(buffer[--size], T()) : T(); }

  void Clear() { size = 0; }
  void Release() { *this = BetterList(); }

  /// Trims the storage to the items and returns it, not a copy.
  std::span<T> ToArray() {
    buffer.resize(size);
    buffer.shrink_to_fit();
    return buffer;
  }

  /// Stable. `comparer(left, right)` is above 0 when `left` belongs after `right`.
  template <class Comparer>
  void Sort(Comparer comparer) {
    std::stable_sort(buffer.begin(), buffer.begin() + size,
                     [&](const T& a, const T& b) { return comparer(b, a) > 0; });
  }
};

}  // namespace Tessark
