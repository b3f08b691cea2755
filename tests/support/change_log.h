#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace Tessark {

/// One change that a program made below a folder, as a recording file system saw it. Paths are
/// relative to that folder, without a leading slash; the folder itself is the empty path.
struct Change {
  enum class Kind {
    kWrite,
    kTruncate,
    kSync,
    kCreate,
    kMakeFolder,
    kDelete,
    kDeleteFolder,
    kRename,
    kSyncFolder
  };

  Kind kind;
  std::string path;
  /// Where a rename moves `path` to.
  std::string to;
  /// Where a write begins, or the size that a truncation leaves.
  uint64_t offset = 0;
  /// What a write writes.
  std::string bytes;

  /// Whether it changes the entries of a folder, rather than the bytes of a file or a sync.
  bool ChangesEntries() const;

  bool operator==(const Change&) const = default;
};

/// A file of changes in the order in which they were made. Each is written whole and flushed at
/// once, so that the file is readable however the recording ends.
class ChangeLog {
 public:
  /// Creates or empties the file.
  explicit ChangeLog(const std::string& file);

  void Append(const Change& change);

  /// Throws for a file that is not such a log; a last change cut short is left out.
  static std::vector<Change> Read(const std::string& file);

 private:
  std::ofstream out_;
};

}  // namespace Tessark
