#include "transport/simple_pipeline.h"

#include <algorithm>

namespace Tessark {

SimplePipeline::SimplePipeline(int buffer_length) : buffer_length_(buffer_length) {
  if (buffer_length <= 0) throw std::out_of_range("buffer_length <= 0");
  _increase_buffer(buffer_length_);
}

void SimplePipeline::WriteBytes(ByteSource bytes, int offset, int count) {
  ByteView rest = CheckedRange(bytes, offset, count, "buffer");
  if (rest.empty()) return;
  {
    const std::lock_guard lock(locker_);
    _increase_buffer(rest.size());
    while (!rest.empty()) {
      const std::span piece = Piece(write_pos_, rest.size());
      std::copy_n(rest.begin(), piece.size(), piece.begin());
      write_pos_ += piece.size();
      rest = rest.subspan(piece.size());
    }
  }
  event_.notify_all();
}

int SimplePipeline::ReadBytes(ByteTarget buffer, int offset, int count) {
  const std::span target = CheckedRange(buffer, offset, count, "buffer");
  std::unique_lock lock(locker_);
  event_.wait(lock, [this] { return is_quit_ || read_pos_ < write_pos_; });
  if (is_quit_) return 0;

  const std::size_t total = std::min(target.size(), write_pos_ - read_pos_);
  for (std::size_t copied = 0; copied < total;) {
    const std::span piece = Piece(read_pos_, total - copied);
    std::copy(piece.begin(), piece.end(), target.begin() + copied);
    read_pos_ += piece.size();
    copied += piece.size();
  }
  _decrease_buffer();
  return static_cast<int>(total);
}

void SimplePipeline::Destroy() {
  {
    const std::lock_guard lock(locker_);
    is_quit_ = true;
  }
  event_.notify_all();
}

std::size_t SimplePipeline::capacity() const {
  const std::lock_guard lock(locker_);
  return capacity_;
}

void SimplePipeline::_increase_buffer(std::size_t need_free_bytes) {
  while (capacity_ - write_pos_ < need_free_bytes) {
    buffer_list_.push_back(std::make_unique_for_overwrite<std::uint8_t[]>(buffer_length_));
    capacity_ += buffer_length_;
  }
}

void SimplePipeline::_decrease_buffer() {
  while (read_pos_ >= buffer_length_ && capacity_ > buffer_length_) {
    buffer_list_.pop_front();
    read_pos_ -= buffer_length_;
    write_pos_ -= buffer_length_;
    capacity_ -= buffer_length_;
  }
}

std::span<std::uint8_t> SimplePipeline::Piece(std::size_t position, std::size_t limit) {
  const std::size_t start = position % buffer_length_;
  return {&buffer_list_[position / buffer_length_][start], std::min(limit, buffer_length_ - start)};
}

}  // namespace Tessark
