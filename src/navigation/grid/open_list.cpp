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
  ties_.reserve(cell_count);
}

void OpenList::Clear() {
  heap_.clear();
  ties_.clear();
  first_tie_ = 0;
  tied_order_ = 0;
  turns_ = 0;
  open_count_ = 0;
}

OpenList::Key OpenList::KeyOf(float f, uint32_t turn) { return Key{OrderOf(f)} << 32 | turn; }

void OpenList::Add(int cell, float f) {
  const uint32_t turn = turns_++;
  cell_of_turn_[turn] = cell;
  turn_of_cell_[cell] = turn;
  ++open_count_;
  // The newest turn goes after every tie that is queued.
  const uint32_t order = OrderOf(f);
  if (order == tied_order_) {
    ties_.push_back(turn);
  } else {
    Push(Key{order} << 32 | turn);
  }
}

void OpenList::Lower(int cell, float f) { Push(KeyOf(f, turn_of_cell_[cell])); }

std::optional<int> OpenList::TakeBest() {
  while (first_tie_ < ties_.size() || !heap_.empty()) {
    const Key tie =
        first_tie_ < ties_.size() ? Key{tied_order_} << 32 | ties_[first_tie_] : ~Key{0};
    const bool is_tie = heap_.empty() || tie < heap_.front();
    const Key best = is_tie ? tie : heap_.front();
    if (is_tie) {
      ++first_tie_;
    } else {
      PopFront();
    }
    int& cell = cell_of_turn_[static_cast<uint32_t>(best)];
    if (cell < 0) continue;
    if (best >> 32 == OrderOf(kNeverSelected)) return std::nullopt;
    if (first_tie_ == ties_.size()) {
      ties_.clear();
      first_tie_ = 0;
      tied_order_ = static_cast<uint32_t>(best >> 32);
    }
    const int taken = cell;
    cell = ~cell;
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
    const size_t best = first + kArity <= count ? LeastOfFour(first) : LeastOf(first, count);
    heap_[gap] = heap_[best];
    gap = best;
  }
  SiftUp(gap, last);
}

/// Picks among the four without a branch, since each pick is a toss-up that a branch would often
/// guess wrong.
size_t OpenList::LeastOfFour(size_t first) const {
  const size_t low = heap_[first + 1] < heap_[first] ? first + 1 : first;
  const size_t high = heap_[first + 3] < heap_[first + 2] ? first + 3 : first + 2;
  return heap_[high] < heap_[low] ? high : low;
}

size_t OpenList::LeastOf(size_t first, size_t end) const {
  size_t best = first;
  for (size_t child = first + 1; child < end; ++child) {
    if (heap_[child] < heap_[best]) best = child;
  }
  return best;
}

void OpenList::SiftUp(size_t place, Key key) {
  for (; place > 0 && key < heap_[(place - 1) / kArity]; place = (place - 1) / kArity) {
    heap_[place] = heap_[(place - 1) / kArity];
  }
  heap_[place] = key;
}

}  // namespace Tessark
