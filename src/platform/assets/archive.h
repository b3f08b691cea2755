#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/assets/stream.h"

namespace Engine {

/// Files by their names. The names are only keys, and never reach the file system.
using ArchiveFiles = std::map<std::string, std::string>;

/// Unpacks a zip archive into memory, checking each file's CRC. Whatever is wrong with it throws.
class ArchiveReader {
 public:
  /// Reading fails once the stream has lost its other owners. An archive whose files would unpack
  /// to more than `limit` bytes is refused before anything is unpacked.
  ArchiveReader(std::weak_ptr<Stream> stream, size_t limit);

  /// The bytes must outlive the reader.
  ArchiveReader(std::string_view bytes, size_t limit);

  ~ArchiveReader();

  /// Unpacks about `budget` more bytes. Returns whether all is done.
  bool Advance(size_t budget);

  float progress() const;
  ArchiveFiles TakeFiles();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

/// A zip archive of the files. The same files always give the same bytes.
std::string WriteArchive(const ArchiveFiles& files);

}  // namespace Engine
