#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace Tessark {

/// The open cells of a search. It gives the one with the least `f`, and of equals the one that was
/// added first, just as a scan of a plain list would. It allocates only when it is made.
class OpenList {
 public:
  explicit OpenList(int cell_count);

  void Clear();
  bool empty() const { return heap_.empty(); }

  /// Each cell is added at most once per search.
  void Add(int cell, float f);

  /// The cell keeps its turn among equals.
  void Lower(int cell, float f);

  /// None when no cell has an `f` below the largest float.
  std::optional<int> TakeBest();

 private:
  struct Entry {
    float f;
    uint32_t turn;
    int cell;

    bool operator<(const Entry& other) const {
      return f < other.f || (f == other.f && turn < other.turn);
    }
  };

  void Put(size_t place, const Entry& entry);
  void SiftUp(size_t place, Entry entry);

  std::vector<Entry> heap_;
  /// Where each open cell is in the heap.
  std::vector<uint32_t> places_;
  uint32_t turns_ = 0;
};

}  // namespace Tessark
