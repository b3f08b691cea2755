#include "transport/receive_buffer.h"

#include <algorithm>
#include <mutex>
#include <thread>

namespace Tessark {

void ReceiveBuffer::SpinLock::lock() {
  while (!try_lock()) std::this_thread::yield();
}

void ReceiveBuffer::Append(ByteView block) {
  const std::lock_guard lock(lock_);
  const std::size_t capacity = bytes_.capacity();
  if (capacity - bytes_.size() < block.size()) {
    bytes_.reserve(std::max(2 * capacity, capacity + block.size()));
  }
  bytes_.insert(bytes_.end(), block.begin(), block.end());
}

std::optional<Bytes> ReceiveBuffer::Take() {
  const std::unique_lock lock(lock_, std::try_to_lock);
  if (!lock || bytes_.empty()) return std::nullopt;
  Bytes taken = bytes_;
  bytes_.clear();
  return taken;
}

std::size_t ReceiveBuffer::capacity() const {
  const std::lock_guard lock(lock_);
  return bytes_.capacity();
}

}  // namespace Tessark
