/*
 * Passes items between two threads without a lock. The producer alone writes `tail` and the
 * consumer alone writes `head`; both only count up, and their difference is the fill level.
 */
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace Tessark {

/// A bounded ring between one producer thread and one consumer thread.
template <class T>
class LockFreeQueue {
 public:
  // The capacity must be at least 1, and `T` needs a default constructor to fill the slots.
  explicit LockFreeQueue(size_t capacity = 64) : items(capacity), capacity(capacity) {}

  /// Waits while the ring is full.
  void Enqueue(T item) {
    while (IsFull()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const size_t position = tail.load(std::memory_order_relaxed);
    // With 64 slots, position 65 lands in slot 1.
    items[position % capacity] = std::move(item);
    // Published after the item is written, so a consumer that sees the new tail also sees the
    // item.
    tail.store(position + 1, std::memory_order_release);
  }

  std::optional<T> Dequeue() {
    if (IsEmpty()) return std::nullopt;
    const size_t position = head.load(std::memory_order_relaxed);
    std::optional<T> item = std::move(items[position % capacity]);
    // Advanced only after the item is moved out, or the producer could overwrite the slot too
    // early.
    head.store(position + 1, std::memory_order_release);
    return item;
  }

  size_t Count() const {
    return tail.load(std::memory_order_acquire) - head.load(std::memory_order_acquire);
  }
  bool IsEmpty() const { return Count() == 0; }
  bool IsFull() const { return Count() >= capacity; }

 private:
  std::atomic<size_t> head = 0;
  std::atomic<size_t> tail = 0;
  std::vector<T> items;
  size_t capacity;
};

}  // namespace Tessark
