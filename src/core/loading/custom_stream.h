#pragma once

#include <string>

#include "core/loading/scramble.h"
#include "core/util/util.h"
#include "platform/assets/file_stream.h"

namespace Tessark {

/// A scrambled file, read as its plain bytes.
class Util::CustomStream : public FileStream {
 public:
  /// Reads are synchronous whatever the last argument asks.
  CustomStream(std::string path, FileMode mode, FileAccess access, FileShare share,
               size_t buffer_size, bool asynchronous);
  CustomStream(std::string path, FileMode mode)
      : CustomStream(std::move(path), mode, FileAccess::kReadWrite, FileShare::kShared, BUFSIZ,
                     false) {}

  size_t Read(std::span<uint8_t> block) override;
  /// Reads up to `count` plain bytes into `array` from index `offset`, from any position, and
  /// gives how many it read: 0 at the end of the file.
  int Read(Bytes array, int offset, int count);

  /// Scrambles the array in place and stores it. The key depends on the length of the file, so
  /// anything but a whole array written to an empty file is refused.
  void Write(Bytes array, int offset, int count);

  static void Declare(Class<CustomStream>& c);

 private:
  Scramble scramble_;
};

}  // namespace Tessark
