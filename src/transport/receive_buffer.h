#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "transport/bytes.h"

namespace Tessark {

/// Bytes that a worker collects for a thread that must never wait. It grows by at least doubling,
/// and never shrinks.
class ReceiveBuffer {
 public:
  explicit ReceiveBuffer(std::size_t capacity) { bytes_.reserve(capacity); }

  void Append(ByteView block);

  /// Everything appended since the last time. Gives none when there is nothing, and also while a
  /// block is being appended: the bytes then stay for the next call.
  std::optional<Bytes> Take();

  /// How many bytes it holds room for.
  std::size_t capacity() const;

 private:
  class SpinLock {
   public:
    bool try_lock() { return held_.exchange(1, std::memory_order_acquire) == 0; }
    void lock();
    void unlock() { held_.store(0, std::memory_order_release); }

   private:
    std::atomic<std::int32_t> held_ = 0;
  };

  mutable SpinLock lock_;
  Bytes bytes_;
};

}  // namespace Tessark
