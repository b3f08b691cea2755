// A pass-through file system that records every change made through it, for the power-cut
// campaign: `tessark_recorder FOLDER MOUNT LOG` shows FOLDER at MOUNT until it is unmounted or
// sent SIGTERM, and appends each write, truncation, sync, creation, deletion and rename that
// succeeds to LOG. Requests are served one at a time, so that the log is in the order that the
// changes were made.

#define FUSE_USE_VERSION 31

#include <dirent.h>
#include <fcntl.h>
#include <fuse.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>
#include <string>

#include "support/change_log.h"

namespace Tessark {
namespace {

using Kind = Change::Kind;

int folder = -1;
std::optional<ChangeLog> changes;

/// The path below the shown folder, as the changes name it: without the leading slash.
std::string Below(const char* path) { return path[0] == '/' ? path + 1 : path; }
/// The same for the calls that take it relative to `folder`, where the folder itself is ".".
std::string At(const char* path) { return path[1] ? Below(path) : "."; }

int Result(int value) { return value < 0 ? -errno : value; }

/// Records a change that succeeded and gives its result.
int Record(int value, Change change) {
  if (value < 0) return -errno;
  changes->Append(change);
  return value;
}

/// Keeps a file or folder that was opened, as the system gives its handle.
int Opened(int handle, fuse_file_info* file) {
  if (handle < 0) return -errno;
  file->fh = uint64_t(handle);
  return 0;
}

int GetAttributes(const char* path, struct stat* status, fuse_file_info* file) {
  if (file) return Result(fstat(int(file->fh), status));
  return Result(fstatat(folder, At(path).c_str(), status, AT_SYMLINK_NOFOLLOW));
}

int Access(const char* path, int mode) {
  return Result(faccessat(folder, At(path).c_str(), mode, 0));
}

int OpenFolder(const char* path, fuse_file_info* file) {
  return Opened(openat(folder, At(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), file);
}

int ReadFolder(const char*, void* buffer, fuse_fill_dir_t fill, off_t, fuse_file_info* file,
               fuse_readdir_flags) {
  DIR* listing = fdopendir(dup(int(file->fh)));
  if (!listing) return -errno;
  rewinddir(listing);
  while (const dirent* entry = readdir(listing)) {
    fill(buffer, entry->d_name, nullptr, 0, fuse_fill_dir_flags(0));
  }
  closedir(listing);
  return 0;
}

int SyncFolder(const char* path, int, fuse_file_info* file) {
  return Record(fsync(int(file->fh)), {.kind = Kind::kSyncFolder, .path = Below(path)});
}

int CloseFolder(const char*, fuse_file_info* file) { return Result(close(int(file->fh))); }

int Open(const char* path, fuse_file_info* file) {
  const int opened = Opened(openat(folder, At(path).c_str(), file->flags | O_CLOEXEC), file);
  if (opened == 0 && file->flags & O_TRUNC) {
    return Record(0, {.kind = Kind::kTruncate, .path = Below(path)});
  }
  return opened;
}

int Create(const char* path, mode_t mode, fuse_file_info* file) {
  const int opened =
      Opened(openat(folder, At(path).c_str(), file->flags | O_CREAT | O_CLOEXEC, mode), file);
  return opened < 0 ? opened : Record(0, {.kind = Kind::kCreate, .path = Below(path)});
}

int Read(const char*, char* buffer, size_t size, off_t offset, fuse_file_info* file) {
  return Result(int(pread(int(file->fh), buffer, size, offset)));
}

int Write(const char* path, const char* bytes, size_t size, off_t offset, fuse_file_info* file) {
  const ssize_t written = pwrite(int(file->fh), bytes, size, offset);
  return Record(int(written), {.kind = Kind::kWrite,
                               .path = Below(path),
                               .offset = uint64_t(offset),
                               .bytes = std::string(bytes, written > 0 ? size_t(written) : 0)});
}

int TruncateByPath(const char* path, off_t size) {
  const int handle = openat(folder, At(path).c_str(), O_WRONLY | O_CLOEXEC);
  if (handle < 0) return handle;
  const int done = ftruncate(handle, size);
  close(handle);
  return done;
}

int Truncate(const char* path, off_t size, fuse_file_info* file) {
  const int done = file ? ftruncate(int(file->fh), size) : TruncateByPath(path, size);
  return Record(done, {.kind = Kind::kTruncate, .path = Below(path), .offset = uint64_t(size)});
}

int Sync(const char* path, int data_only, fuse_file_info* file) {
  const int done = data_only ? fdatasync(int(file->fh)) : fsync(int(file->fh));
  return Record(done, {.kind = Kind::kSync, .path = Below(path)});
}

int Flush(const char*, fuse_file_info*) { return 0; }

int Close(const char*, fuse_file_info* file) { return Result(close(int(file->fh))); }

int MakeFolder(const char* path, mode_t mode) {
  return Record(mkdirat(folder, At(path).c_str(), mode),
                {.kind = Kind::kMakeFolder, .path = Below(path)});
}

int Delete(const char* path) {
  return Record(unlinkat(folder, At(path).c_str(), 0),
                {.kind = Kind::kDelete, .path = Below(path)});
}

int DeleteFolder(const char* path) {
  return Record(unlinkat(folder, At(path).c_str(), AT_REMOVEDIR),
                {.kind = Kind::kDeleteFolder, .path = Below(path)});
}

int Rename(const char* from, const char* to, unsigned int flags) {
  // An exchange would be two changes at once, which nothing here makes.
  if (flags & RENAME_EXCHANGE) return -EINVAL;
  return Record(renameat2(folder, At(from).c_str(), folder, At(to).c_str(), flags),
                {.kind = Kind::kRename, .path = Below(from), .to = Below(to)});
}

int ChangeMode(const char* path, mode_t mode, fuse_file_info*) {
  return Result(fchmodat(folder, At(path).c_str(), mode, 0));
}

int SetTimes(const char* path, const timespec times[2], fuse_file_info*) {
  return Result(utimensat(folder, At(path).c_str(), times, AT_SYMLINK_NOFOLLOW));
}

int Statistics(const char*, struct statvfs* statistics) {
  return Result(fstatvfs(folder, statistics));
}

void* Start(fuse_conn_info*, fuse_config* config) {
  // Every request reaches the folder at once: no cache may hide or merge a change.
  config->direct_io = 1;
  config->attr_timeout = config->entry_timeout = config->negative_timeout = 0;
  return nullptr;
}

}  // namespace
}  // namespace Tessark

int main(int argc, char** argv) {
  using namespace Tessark;
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s FOLDER MOUNT LOG\n", argv[0]);
    return 2;
  }
  folder = open(argv[1], O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) {
    std::perror(argv[1]);
    return 2;
  }
  changes.emplace(argv[3]);
  fuse_operations operations{};
  operations.getattr = GetAttributes;
  operations.access = Access;
  operations.opendir = OpenFolder;
  operations.readdir = ReadFolder;
  operations.fsyncdir = SyncFolder;
  operations.releasedir = CloseFolder;
  operations.open = Open;
  operations.create = Create;
  operations.read = Read;
  operations.write = Write;
  operations.truncate = Truncate;
  operations.fsync = Sync;
  operations.flush = Flush;
  operations.release = Close;
  operations.mkdir = MakeFolder;
  operations.unlink = Delete;
  operations.rmdir = DeleteFolder;
  operations.rename = Rename;
  operations.chmod = ChangeMode;
  operations.utimens = SetTimes;
  operations.statfs = Statistics;
  operations.init = Start;
  char* arguments[] = {argv[0], argv[2], const_cast<char*>("-f"), const_cast<char*>("-s")};
  return fuse_main(4, arguments, &operations, nullptr);
}
