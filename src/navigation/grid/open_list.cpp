#include "navigation/grid/open_list.h"

#include <limits>

namespace Tessark {
namespace {

constexpr float kNeverSelected = std::numeric_limits<float>::max();

/// NaN would break the heap's order.
float Orderable(float f) { return f < kNeverSelected ? f : kNeverSelected; }

}  // namespace

OpenList::OpenList(int cell_count) : places_(cell_count) { heap_.reserve(cell_count); }

void OpenList::Clear() {
  heap_.clear();
  turns_ = 0;
}

void OpenList::Add(int cell, float f) {
  heap_.emplace_back();
  SiftUp(heap_.size() - 1, {Orderable(f), turns_++, cell});
}

void OpenList::Lower(int cell, float f) {
  SiftUp(places_[cell], {Orderable(f), heap_[places_[cell]].turn, cell});
}

std::optional<int> OpenList::TakeBest() {
  if (heap_.empty() || heap_.front().f == kNeverSelected) return std::nullopt;
  const int best = heap_.front().cell;
  const Entry last = heap_.back();
  heap_.pop_back();
  if (heap_.empty()) return best;

  // The gap sinks to the bottom and the last entry rises from there, which takes fewer comparisons.
  size_t gap = 0;
  for (size_t child; (child = 2 * gap + 1) < heap_.size(); gap = child) {
    if (child + 1 < heap_.size() && heap_[child + 1] < heap_[child]) ++child;
    Put(gap, heap_[child]);
  }
  SiftUp(gap, last);
  return best;
}

void OpenList::Put(size_t place, const Entry& entry) {
  heap_[place] = entry;
  places_[entry.cell] = static_cast<uint32_t>(place);
}

void OpenList::SiftUp(size_t place, Entry entry) {
  for (; place > 0 && entry < heap_[(place - 1) / 2]; place = (place - 1) / 2) {
    Put(place, heap_[(place - 1) / 2]);
  }
  Put(place, entry);
}

}  // namespace Tessark
