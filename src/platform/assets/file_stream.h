#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/stream.h"

namespace Engine {

enum class FileMode { kOpen, kCreate, kOpenOrCreate };
enum class FileAccess { kRead, kWrite, kReadWrite };

/// Whether other streams may have the file open meanwhile. `kUnchecked` neither asks nor tells.
enum class FileShare { kNone, kShared, kUnchecked };

/// An open regular file. After `Close` every other operation throws.
class FileStream : public Stream {
 public:
  FileStream(std::string path, FileMode mode, FileAccess access, FileShare share,
             size_t buffer_size = BUFSIZ);

  /// Opens an existing file for reading, whoever else has it open.
  explicit FileStream(std::string path)
      : FileStream(std::move(path), FileMode::kOpen, FileAccess::kRead, FileShare::kUnchecked) {}

  int64_t length() const override;
  int64_t position() const override;
  void Seek(int64_t position) override;
  size_t Read(std::span<uint8_t> block) override;

  /// A short write is a failure.
  void Write(std::span<const uint8_t> block);
  void Close() { file_.reset(); }

 private:
  std::FILE* file() const;

  std::string path_;
  std::vector<char> buffer_;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_{nullptr, std::fclose};
};

}  // namespace Engine
