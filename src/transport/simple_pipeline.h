#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>

#include "transport/bytes.h"

namespace Tessark {

/// A one-way queue of bytes between threads, which grows and shrinks in whole chunks. Writers never
/// wait; the reader sleeps while it is empty. Ranges are checked as by `CheckedRange`.
class SimplePipeline {
 public:
  /// `buffer_length` is the size of a chunk, and must be positive.
  explicit SimplePipeline(int buffer_length);

  void WriteBytes(ByteSource bytes, int offset, int count);

  /// Waits until there are bytes, then takes up to `count` of them and returns how many. Returns 0
  /// once the pipe is shut down, even if bytes remain.
  int ReadBytes(ByteTarget buffer, int offset, int count);

  /// Shuts the pipe down for good, and wakes its reader.
  void Destroy();

  /// The size of all the chunks together.
  std::size_t capacity() const;

 private:
  void _increase_buffer(std::size_t need_free_bytes);
  void _decrease_buffer();
  /// Up to `limit` bytes from `position` on, as far as they lie in one chunk.
  std::span<std::uint8_t> Piece(std::size_t position, std::size_t limit);

  const std::size_t buffer_length_;
  mutable std::mutex locker_;
  std::condition_variable event_;
  std::deque<std::unique_ptr<std::uint8_t[]>> buffer_list_;
  // The positions count from the start of the first chunk.
  std::size_t read_pos_ = 0;
  std::size_t write_pos_ = 0;
  std::size_t capacity_ = 0;
  bool is_quit_ = false;
};

}  // namespace Tessark
