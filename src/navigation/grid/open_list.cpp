#include "navigation/grid/open_list.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace Tessark {
namespace {

constexpr float kNeverSelected = std::numeric_limits<float>::max();

/// Four children to a parent halve the levels that a taken entry's gap sinks through, and take one
/// line of the cache.
constexpr size_t kArity = 4;

/// Orders floats as unsigned integers: negative ones flipped whole, the others by their sign bit.
/// NaN and what is not below the largest float sort with it, and both zeros as one.
uint32_t OrderOf(float f) {
  if (!(f < kNeverSelected)) f = kNeverSelected;
  const auto bits = std::bit_cast<uint32_t>(f == 0 ? 0.0f : f);
  return bits & 0x8000'0000u ? ~bits : bits | 0x8000'0000u;
}

}  // namespace

OpenList::OpenList(int cell_count) : cell_of_turn_(cell_count), turn_of_cell_(cell_count) {
  heap_.reserve(cell_count);
}

void OpenList::Clear() {
  heap_.clear();
  turns_ = 0;
  open_count_ = 0;
}

OpenList::Key OpenList::KeyOf(float f, uint32_t turn) { return Key{OrderOf(f)} << 32 | turn; }

void OpenList::Add(int cell, float f) {
  cell_of_turn_[turns_] = cell;
  turn_of_cell_[cell] = turns_;
  Push(KeyOf(f, turns_++));
  ++open_count_;
}

void OpenList::Lower(int cell, float f) { Push(KeyOf(f, turn_of_cell_[cell])); }

std::optional<int> OpenList::TakeBest() {
  for (; !heap_.empty(); PopFront()) {
    const Key best = heap_.front();
    int& cell = cell_of_turn_[static_cast<uint32_t>(best)];
    if (cell < 0) continue;
    if (best >> 32 == OrderOf(kNeverSelected)) return std::nullopt;
    const int taken = cell;
    cell = ~cell;
    PopFront();
    --open_count_;
    return taken;
  }
  return std::nullopt;
}

void OpenList::Push(Key key) {
  heap_.push_back(key);
  SiftUp(heap_.size() - 1, key);
}

void OpenList::PopFront() {
  const Key last = heap_.back();
  heap_.pop_back();
  if (heap_.empty()) return;
  // The gap sinks to the bottom and the last entry rises from there, which takes fewer comparisons.
  const size_t count = heap_.size();
  size_t gap = 0;
  for (size_t first; (first = kArity * gap + 1) < count;) {
    size_t best = first;
    for (size_t child = first + 1; child < std::min(first + kArity, count); ++child) {
      if (heap_[child] < heap_[best]) best = child;
    }
    heap_[gap] = heap_[best];
    gap = best;
  }
  SiftUp(gap, last);
}

void OpenList::SiftUp(size_t place, Key key) {
  for (; place > 0 && key < heap_[(place - 1) / kArity]; place = (place - 1) / kArity) {
    heap_[place] = heap_[(place - 1) / kArity];
  }
  heap_[place] = key;
}

}  // namespace Tessark
