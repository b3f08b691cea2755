#include "platform/base/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <system_error>

#include "platform/base/error.h"

namespace Engine::Files {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File Open(const std::string& path, const char* mode) {
  File file(std::fopen(CheckPath(path).c_str(), mode), std::fclose);
  if (!file) ThrowSystemError("open", path);
  return file;
}

File Store(const std::string& path, std::string_view bytes) {
  File file = Open(path, "wbe");
  const size_t written = bytes.empty() ? 0 : std::fwrite(bytes.data(), 1, bytes.size(), file.get());
  if (written != bytes.size() || std::fflush(file.get()) != 0) ThrowSystemError("write", path);
  return file;
}

std::filesystem::file_type TypeAt(const std::string& path) {
  if (path.find('\0') != std::string::npos) return std::filesystem::file_type::not_found;
  std::error_code ignored;
  return std::filesystem::status(path, ignored).type();
}

/// Tells a folder from one made in its place later.
using FolderId = std::pair<dev_t, ino_t>;

FolderId IdOf(const std::filesystem::path& folder) {
  struct stat status = {};
  if (stat(folder.c_str(), &status) != 0) ThrowSystemError("examine", folder);
  return {status.st_dev, status.st_ino};
}

/// The folders of `CreateFolders` whose entries in their parents have been synced, with a lock,
/// since any thread may make folders.
struct Lasting {
  std::mutex mutex;
  std::map<std::string, FolderId> folders;
};

Lasting& LastingFolders() {
  static Lasting lasting;
  return lasting;
}

bool KnownToLast(const std::string& folder, FolderId id) {
  Lasting& lasting = LastingFolders();
  const std::lock_guard lock(lasting.mutex);
  const auto known = lasting.folders.find(folder);
  return known != lasting.folders.end() && known->second == id;
}

void LastsFromNowOn(const std::string& folder, FolderId id) {
  Lasting& lasting = LastingFolders();
  const std::lock_guard lock(lasting.mutex);
  lasting.folders[folder] = id;
}

}  // namespace

bool IsFile(const std::string& path) { return TypeAt(path) == std::filesystem::file_type::regular; }

bool IsFolder(const std::string& path) {
  return TypeAt(path) == std::filesystem::file_type::directory;
}

std::string Read(const std::string& path) {
  const File file = Open(path, "rbe");
  std::string bytes;
  if (IsFile(path)) bytes.reserve(std::filesystem::file_size(path));
  std::array<char, 16384> block;
  while (const size_t count = std::fread(block.data(), 1, block.size(), file.get())) {
    bytes.append(block.data(), count);
  }
  if (std::ferror(file.get())) ThrowSystemError("read", path);
  return bytes;
}

void Write(const std::string& path, std::string_view bytes) {
  if (std::fclose(Store(path, bytes).release()) != 0) ThrowSystemError("write", path);
}

void WriteAtomically(const std::string& path, std::string_view bytes) {
  const std::string temporary = CheckPath(path) + ".tmp";
  try {
    if (fsync(fileno(Store(temporary, bytes).get())) != 0) ThrowSystemError("write", temporary);
  } catch (const std::exception&) {
    std::remove(temporary.c_str());
    throw;
  }
  ReplaceWithSynced(temporary, path);
}

void ReplaceWithSynced(const std::string& temporary, const std::string& path) {
  if (std::rename(CheckPath(temporary).c_str(), CheckPath(path).c_str()) != 0) {
    const int reason = errno;
    std::remove(temporary.c_str());
    errno = reason;
    ThrowSystemError("replace", path);
  }
  // Until its folder is synced, the renamed file may not be there after a power loss.
  SyncFolder(std::filesystem::path(path).parent_path());
}

void SyncFolder(const std::string& path) {
  const int handle =
      open(path.empty() ? "." : CheckPath(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  const bool synced = handle >= 0 && fsync(handle) == 0;
  if (handle >= 0) close(handle);
  if (!synced) ThrowSystemError("sync the folder", path);
}

void CreateFolders(const std::string& path) {
  namespace fs = std::filesystem;
  fs::create_directories(CheckPath(path));
  fs::path folder = fs::absolute(path).lexically_normal();
  if (!folder.has_filename()) folder = folder.parent_path();
  // A folder's entry is in its parent, which a power loss may not have written yet, also where a
  // run that was killed before it synced the parent made the folder. So each on the way counts only
  // once its parent has been synced in this process. A parent that the process cannot write to
  // holds no folder of its own, and nor, as far as it can tell, does anything above it.
  for (; folder != folder.root_path(); folder = folder.parent_path()) {
    const FolderId id = IdOf(folder);
    if (KnownToLast(folder, id)) return;
    if (access(folder.parent_path().c_str(), W_OK) != 0) return;
    SyncFolder(folder.parent_path());
    LastsFromNowOn(folder, id);
  }
}

const std::string& CheckPath(const std::string& path) {
  if (path.find('\0') != std::string::npos) throw Error("a path cannot hold a zero byte");
  return path;
}

void ThrowSystemError(std::string_view action, const std::string& path) {
  throw Error("cannot {} {}: {}", action, path, std::generic_category().message(errno));
}

}  // namespace Engine::Files
