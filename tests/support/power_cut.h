#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "support/change_log.h"

namespace Tessark {

/// The disks that a power cut can leave of a folder whose changes were recorded. A cut after the
/// first n changes keeps the bytes of each file as of its last sync, and the entries of each folder
/// as of its last sync of that folder, as a flash file system promises. Of the later changes to a
/// folder's entries, the file system may also have written any, in any order: those are the
/// droppable changes. A rename is one change, written with either folder's sync; one whose folder
/// was lost, or whose source was, is lost with it, and so is what a lost or deleted folder held.
class PowerCut {
 public:
  /// A file's bytes, or nothing for a folder; by path below the folder.
  using Disk = std::map<std::string, std::optional<std::string>>;

  /// `before` is the folder as it was when the recording began.
  PowerCut(const std::string& before, std::vector<Change> changes);

  /// Cuts run from 0, before any change, to the count of changes, after the last.
  size_t changes() const { return changes_.size(); }

  /// The indexes of the changes to entries made before the cut that no sync has forced out.
  std::vector<size_t> Droppable(size_t cut) const;

  /// The disk after the cut when the droppable changes `lost` are lost and the others written.
  Disk After(size_t cut, const std::set<size_t>& lost) const;

  /// Reads a folder into memory.
  static Disk Read(const std::string& folder);
  /// Makes `folder`, which must not exist, hold the disk.
  static void Write(const Disk& disk, const std::string& folder);

 private:
  Disk before_;
  std::vector<Change> changes_;
  /// For each change to entries, the first sync of its folder after it, or the count of changes.
  std::map<size_t, size_t> forced_by_;
};

}  // namespace Tessark
