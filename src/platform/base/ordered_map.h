#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

namespace Engine {

/// A hash map that keeps insertion order. Finding, adding and removing take constant time and,
/// once the map has reached its working size, allocate nothing. A walk may remove entries; adding
/// one may make the walk skip others, so walk `Keys()` when callbacks run.
template <class Key, class Mapped>
class OrderedMap {
 public:
  using Entry = std::pair<Key, Mapped>;

  class Iterator {
   public:
    Iterator(const OrderedMap& map) : map_(&map) { SkipHoles(); }
    const Entry& operator*() const { return *map_->slots_[index_].entry; }
    Iterator& operator++() {
      ++index_;
      SkipHoles();
      return *this;
    }
    bool operator==(std::default_sentinel_t) const { return index_ >= map_->slots_.size(); }

   private:
    void SkipHoles() {
      while (index_ < map_->slots_.size() && !map_->slots_[index_].entry) ++index_;
    }

    const OrderedMap* map_;
    size_t index_ = 0;
  };

  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  Iterator begin() const { return Iterator(*this); }
  std::default_sentinel_t end() const { return {}; }

  /// The value under `key`, or null. The pointer lasts until the next entry is added.
  Mapped* Find(const Key& key) {
    const int at = IndexOf(key);
    return at == kNone ? nullptr : &slots_[at].entry->second;
  }
  const Mapped* Find(const Key& key) const { return const_cast<OrderedMap*>(this)->Find(key); }
  bool Contains(const Key& key) const { return IndexOf(key) != kNone; }

  /// The value under `key`, added with its default when it is missing.
  Mapped& operator[](const Key& key) {
    if (Mapped* found = Find(key)) return *found;
    Entry entry(key, Mapped());
    if (slots_.size() >= buckets_.size()) Rebuild();
    slots_.push_back({std::move(entry)});
    Link(slots_.size() - 1);
    ++size_;
    return slots_.back().entry->second;
  }

  bool Remove(const Key& key) {
    if (buckets_.empty()) return false;
    int* link = &buckets_[BucketOf(key)];
    while (*link != kNone && !(slots_[*link].entry->first == key)) link = &slots_[*link].next;
    if (*link == kNone) return false;
    Slot& slot = slots_[*link];
    *link = slot.next;
    --size_;
    slot.entry.reset();
    return true;
  }

  void Clear() {
    slots_.clear();
    std::ranges::fill(buckets_, kNone);
    size_ = 0;
  }

  /// Calls `visit(key, value)`, which may change the value but not the map.
  template <class Visit>
  void ForEach(const Visit& visit) {
    for (Slot& slot : slots_) {
      if (slot.entry) visit(std::as_const(slot.entry->first), slot.entry->second);
    }
  }

  std::vector<Key> Keys() const {
    std::vector<Key> keys;
    keys.reserve(size_);
    for (const Entry& entry : *this) keys.push_back(entry.first);
    return keys;
  }

 private:
  static constexpr int kNone = -1;

  struct Slot {
    std::optional<Entry> entry;
    int next = kNone;
  };

  size_t BucketOf(const Key& key) const { return std::hash<Key>()(key) & (buckets_.size() - 1); }

  int IndexOf(const Key& key) const {
    int at = buckets_.empty() ? kNone : buckets_[BucketOf(key)];
    while (at != kNone && !(slots_[at].entry->first == key)) at = slots_[at].next;
    return at;
  }

  void Link(size_t index) {
    int& bucket = buckets_[BucketOf(slots_[index].entry->first)];
    slots_[index].next = std::exchange(bucket, static_cast<int>(index));
  }

  /// Closes the holes, and leaves room for as many entries again as there are.
  void Rebuild() {
    std::erase_if(slots_, [](const Slot& slot) { return !slot.entry; });
    buckets_.assign(std::bit_ceil(std::max<size_t>(4, size_ * 2)), kNone);
    slots_.reserve(buckets_.size());
    for (size_t index = 0; index < slots_.size(); ++index) Link(index);
  }

  std::vector<Slot> slots_;
  std::vector<int> buckets_;
  size_t size_ = 0;
};

}  // namespace Engine
