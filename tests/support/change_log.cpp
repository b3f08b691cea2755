#include "support/change_log.h"

#include <fmt/format.h>

#include <sstream>

#include "platform/base/error.h"
#include "platform/base/files.h"

namespace Tessark {

bool Change::ChangesEntries() const {
  return kind != Kind::kWrite && kind != Kind::kTruncate && kind != Kind::kSync &&
         kind != Kind::kSyncFolder;
}

ChangeLog::ChangeLog(const std::string& file) : out_(file, std::ios::binary | std::ios::trunc) {
  if (!out_) Engine::Files::ThrowSystemError("create", file);
}

// A change is a line "<kind> <offset> <length of path> <length of to> <length of bytes>", and then
// the three texts one after the other, so that any byte may stand in a path.
void ChangeLog::Append(const Change& change) {
  out_ << fmt::format("{} {} {} {} {}\n", int(change.kind), change.offset, change.path.size(),
                      change.to.size(), change.bytes.size())
       << change.path << change.to << change.bytes;
  out_.flush();
}

std::vector<Change> ChangeLog::Read(const std::string& file) {
  std::istringstream in(Engine::Files::Read(file));
  std::vector<Change> changes;
  int kind = 0;
  size_t path = 0, to = 0, bytes = 0;
  Change change;
  while (in >> kind >> change.offset >> path >> to >> bytes && in.get() == '\n') {
    if (kind < 0 || kind > int(Change::Kind::kSyncFolder)) {
      throw Engine::Error("{}: change {} is of no known kind", file, changes.size());
    }
    change.kind = Change::Kind(kind);
    change.path.resize(path);
    change.to.resize(to);
    change.bytes.resize(bytes);
    if (!in.read(change.path.data(), std::streamsize(path)) ||
        !in.read(change.to.data(), std::streamsize(to)) ||
        !in.read(change.bytes.data(), std::streamsize(bytes))) {
      break;
    }
    changes.push_back(change);
  }
  return changes;
}

}  // namespace Tessark
