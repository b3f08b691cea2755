#include "platform/net/file_sink.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <utility>

#include "platform/base/files.h"

namespace Engine {
namespace {

/// Writing out begins after this many bytes, so that the sync at the end is short: it runs on the
/// thread of every transfer, and a server must not seem to stall while a large file is synced.
constexpr uint64_t kFlushBytes = 8 << 20;

}  // namespace

FileSink::FileSink(std::string path)
    : path_(std::move(path)),
      part_(Files::CheckPath(path_) + ".part"),
      handle_(open(part_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644)) {
  if (handle_ < 0) Files::ThrowSystemError("write", part_);
}

FileSink::~FileSink() {
  if (handle_ < 0) return;
  close(handle_);
  std::remove(part_.c_str());
}

void FileSink::Write(std::span<const uint8_t> block) {
  hash_.Add(block);
  while (!block.empty()) {
    const ssize_t written = write(handle_, block.data(), block.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) Files::ThrowSystemError("write", part_);
    block = block.subspan(static_cast<size_t>(written));
    written_ += static_cast<uint64_t>(written);
  }
  if (written_ - flushed_ >= kFlushBytes) {
    // Only starts the writing, without waiting for it; a failure shows in the sync at the end.
    sync_file_range(handle_, static_cast<off_t>(flushed_), static_cast<off_t>(written_ - flushed_),
                    SYNC_FILE_RANGE_WRITE);
    flushed_ = written_;
  }
}

std::string FileSink::Commit() {
  const int handle = std::exchange(handle_, -1);
  const bool synced = fsync(handle) == 0;
  const int reason = errno;
  close(handle);
  if (!synced) {
    std::remove(part_.c_str());
    errno = reason;
    Files::ThrowSystemError("write", part_);
  }
  Files::ReplaceWithSynced(part_, path_);
  return hash_.Finish();
}

}  // namespace Engine
