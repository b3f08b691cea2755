#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/base/md5_hash.h"

namespace Engine {

/// Takes a download's body into a file as it arrives, so that the body is never held in memory, and
/// hashes it on the way, so that the file need not be read again to be checked. The file at the
/// path is replaced only by `Commit`, with the whole body synced; until then, and for a body that
/// fails, it stays as it was, and what was written is removed with the sink.
class FileSink {
 public:
  explicit FileSink(std::string path);
  FileSink(const FileSink&) = delete;
  FileSink& operator=(const FileSink&) = delete;
  ~FileSink();

  const std::string& path() const { return path_; }

  void Write(std::span<const uint8_t> block);
  /// Gives the MD5 of the whole body, as raw bytes.
  std::string Commit();

 private:
  std::string path_;
  std::string part_;
  int handle_;
  uint64_t written_ = 0;
  uint64_t flushed_ = 0;
  Md5Hash hash_;
};

}  // namespace Engine
