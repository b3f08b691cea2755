/*
 * Replays a recorded list of changes against a copy of a folder held in memory, to work out what a
 * power cut after any of them would leave. The constructor reads the starting folder and pairs
 * each change to entries with the folder sync that forces it out, and `Droppable` picks from those
 * pairs what a given cut may lose. `After` replays the changes up to the cut into two tables of
 * entries, one with all of them and one without the lost ones, which share one list of file
 * contents. `Read` and `Write` carry such a disk from and to a real folder.
 */
#include "support/power_cut.h"

#include <filesystem>

#include "platform/base/error.h"
#include "platform/base/files.h"

namespace Tessark {
namespace {

namespace fs = std::filesystem;
using Kind = Change::Kind;

/// Paths, each to the number of a file's bytes or to a folder, which is negative.
using Entries = std::map<std::string, int>;
constexpr int kFolder = -1;

struct Bytes {
  std::string written;
  std::string synced;
};

// The root is the empty string: "a/b" gives "a", and "a" gives "", which `IsFolder` takes as
// present without an entry.
std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? "" : path.substr(0, slash);
}

bool IsFolder(const Entries& entries, const std::string& path) {
  const auto entry = entries.find(path);
  return path.empty() || (entry != entries.end() && entry->second == kFolder);
}

/// The entries below the folder `path`.
std::pair<Entries::iterator, Entries::iterator> Inside(Entries& entries, const std::string& path) {
  // Sorted keys keep everything that starts with "a/" together. The slash keeps out siblings:
  // "a.txt" sorts before that range and "ab" after it.
  const auto begin = entries.lower_bound(path + "/");
  auto end = begin;
  while (end != entries.end() && end->first.starts_with(path + "/")) ++end;
  return {begin, end};
}

void EraseTree(Entries& entries, const std::string& path) {
  const auto [begin, end] = Inside(entries, path);
  entries.erase(begin, end);
  entries.erase(path);
}

void Move(Entries& entries, const std::string& from, const std::string& to) {
  // The moved entries are gathered under their new names before anything is erased: with "a" moved
  // to "b", "a/x" becomes "b" + "/x".
  Entries moved{{to, entries.at(from)}};
  const auto [begin, end] = Inside(entries, from);
  for (auto entry = begin; entry != end; ++entry) {
    moved[to + entry->first.substr(from.size())] = entry->second;
  }
  EraseTree(entries, from);
  // `merge` skips keys that are already present, so whatever the target held has to go first.
  EraseTree(entries, to);
  entries.merge(moved);
}

/// Makes a change to entries where the file system could: in a folder that is there, of something
/// that is there.
void Apply(Entries& entries, const Change& change, int file) {
  if (!IsFolder(entries, FolderOf(change.path))) return;
  const auto entry = entries.find(change.path);
  const bool there = entry != entries.end();
  switch (change.kind) {
    case Kind::kCreate:
      // In the table without the lost changes, the path may still hold what a lost deletion or
      // rename would have removed, even a folder with entries.
      EraseTree(entries, change.path);
      entries[change.path] = file;
      break;
    case Kind::kMakeFolder:
      entries.try_emplace(change.path, kFolder);
      break;
    case Kind::kDelete:
      if (there && entry->second != kFolder) entries.erase(entry);
      break;
    case Kind::kDeleteFolder:
      if (there && entry->second == kFolder) EraseTree(entries, change.path);
      break;
    case Kind::kRename:
      if (there && IsFolder(entries, FolderOf(change.to))) Move(entries, change.path, change.to);
      break;
    case Kind::kWrite:
    case Kind::kTruncate:
    case Kind::kSync:
    case Kind::kSyncFolder:
      break;
  }
}

}  // namespace

PowerCut::PowerCut(const std::string& before, std::vector<Change> changes)
    : before_(Read(before)), changes_(std::move(changes)) {
  for (size_t index = 0; index < changes_.size(); ++index) {
    const Change& made = changes_[index];
    if (!made.ChangesEntries()) continue;
    const std::string from = FolderOf(made.path);
    const std::string to = made.kind == Kind::kRename ? FolderOf(made.to) : from;
    // When no sync follows, the search ends at the count of changes, which no cut exceeds, so the
    // change stays droppable at each cut after it.
    size_t sync = index + 1;
    while (sync < changes_.size() && (changes_[sync].kind != Kind::kSyncFolder ||
                                      (changes_[sync].path != from && changes_[sync].path != to))) {
      ++sync;
    }
    forced_by_[index] = sync;
  }
}

std::vector<size_t> PowerCut::Droppable(size_t cut) const {
  std::vector<size_t> droppable;
  for (const auto& [change, sync] : forced_by_) {
    // A sync at index s has happened only for cuts above s. A create at 0 with its sync at 2 is
    // droppable at cuts 1 and 2, but not at 3.
    if (change < cut && sync >= cut) droppable.push_back(change);
  }
  return droppable;
}

PowerCut::Disk PowerCut::After(size_t cut, const std::set<size_t>& lost) const {
  // A file's number in the tables is its place in this list. A rename moves the number and not the
  // bytes, so both tables find the same contents under different names.
  std::vector<Bytes> files;
  Entries written, kept;
  for (const auto& [path, bytes] : before_) {
    written[path] = bytes ? int(files.size()) : kFolder;
    if (bytes) files.push_back({*bytes, *bytes});
  }
  kept = written;
  for (size_t index = 0; index < cut; ++index) {
    const Change& change = changes_[index];
    // Looks in `written`, not `kept`, because a change names its file as the recorded program saw
    // it, with no change lost.
    const auto file = [&]() -> Bytes& {
      const auto entry = written.find(change.path);
      if (entry == written.end() || entry->second == kFolder) {
        throw Engine::Error("change {} is to {}, which is no file", index, change.path);
      }
      return files[entry->second];
    };
    switch (change.kind) {
      case Kind::kWrite: {
        std::string& bytes = file().written;
        // A gap past the end fills with zero bytes: 2 bytes written at offset 5 of a 3-byte file
        // make it 7 long, with zeros at 3 and 4.
        if (bytes.size() < change.offset + change.bytes.size()) {
          bytes.resize(change.offset + change.bytes.size());
        }
        bytes.replace(change.offset, change.bytes.size(), change.bytes);
        break;
      }
      case Kind::kTruncate:
        file().written.resize(change.offset);
        break;
      case Kind::kSync:
        file().synced = file().written;
        break;
      case Kind::kCreate:
        // Creating over an existing path takes a new number too, so the replaced file keeps its
        // bytes for the table where this create is lost.
        files.emplace_back();
        break;
      case Kind::kRename:
        if (!written.contains(change.path)) {
          throw Engine::Error("change {} moves {}, which is not there", index, change.path);
        }
        break;
      case Kind::kMakeFolder:
      case Kind::kDelete:
      case Kind::kDeleteFolder:
      case Kind::kSyncFolder:
        break;
    }
    if (!change.ChangesEntries()) continue;
    const int made = change.kind == Kind::kCreate ? int(files.size()) - 1 : kFolder;
    Apply(written, change, made);
    // One lost change can take later ones along: if the making of "d" is lost, `Apply` finds no
    // folder for "d/f" and skips its creation as well.
    if (!lost.contains(index)) Apply(kept, change, made);
  }
  Disk disk;
  for (const auto& [path, file] : kept) {
    // A file that was created but never synced is present and empty.
    disk[path] = file == kFolder ? std::nullopt : std::optional(files[file].synced);
  }
  return disk;
}

PowerCut::Disk PowerCut::Read(const std::string& folder) {
  Disk disk;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    const std::string path = fs::relative(entry.path(), folder);
    if (entry.is_directory()) {
      disk[path] = std::nullopt;
    } else if (entry.is_regular_file()) {
      disk[path] = Engine::Files::Read(entry.path());
    }
  }
  return disk;
}

void PowerCut::Write(const Disk& disk, const std::string& folder) {
  fs::create_directories(fs::path(folder).parent_path());
  fs::create_directory(folder);
  // The map's order puts a folder before what it holds, as "a" sorts before "a/b", so each parent
  // exists when its entries are written.
  for (const auto& [path, bytes] : disk) {
    const std::string place = folder + "/" + path;
    if (bytes) {
      Engine::Files::Write(place, *bytes);
    } else {
      fs::create_directory(place);
    }
  }
}

}  // namespace Tessark
