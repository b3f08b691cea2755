#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace Tessark {

/// The open cells of a search. It gives the one with the least `f`, and of equals the one that was
/// added first, just as a scan of a plain list would. It allocates when it is made, and again only
/// in a search whose cells added and lowered outnumber those of the map.
class OpenList {
 public:
  explicit OpenList(int cell_count);

  void Clear();
  bool empty() const { return open_count_ == 0; }

  /// Each cell is added at most once per search.
  void Add(int cell, float f);

  /// The cell keeps its turn among equals. `f` may not be above the cell's present one.
  void Lower(int cell, float f);

  /// None when no cell has an `f` below the largest float.
  std::optional<int> TakeBest();

 private:
  /// The order of `f` in the high half and the turn in the low one, so that one comparison of
  /// integers orders two entries.
  using Key = uint64_t;

  static Key KeyOf(float f, uint32_t turn);
  void Push(Key key);
  void PopFront();
  void SiftUp(size_t place, Key key);
  size_t LeastOfFour(size_t first) const;
  size_t LeastOf(size_t first, size_t end) const;

  /// A lowered cell leaves its old entry behind, to be passed over once the cell is taken: cheaper
  /// than keeping each cell's place in the heap up to date at every move.
  std::vector<Key> heap_;
  /// The turns of cells added with the `f` that was taken last, in the order of their turns. Most
  /// cells of a search are added with the same `f` as the cell that they are reached from, and
  /// these pass by the heap.
  std::vector<uint32_t> ties_;
  size_t first_tie_ = 0;
  /// The order of that `f`; none is 0.
  uint32_t tied_order_ = 0;
  /// By turn, the cell, or its complement once it has been taken.
  std::vector<int> cell_of_turn_;
  std::vector<uint32_t> turn_of_cell_;
  uint32_t turns_ = 0;
  int open_count_ = 0;
};

}  // namespace Tessark
