// The utility library's files and folders.

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "core/lua/lua_string_buffer.h"
#include "core/util/util.h"
#include "platform/assets/file_stream.h"
#include "platform/base/encoding.h"
#include "platform/base/files.h"
#include "platform/net/download.h"

namespace Tessark {
namespace {

namespace fs = std::filesystem;
using Files::CheckPath;

std::vector<std::string> Listing(const std::string& folder, bool (*is_wanted)(const std::string&)) {
  std::vector<std::string> paths;
  for (const fs::directory_entry& entry : fs::directory_iterator(CheckPath(folder))) {
    if (is_wanted(entry.path())) paths.push_back(entry.path());
  }
  return paths;
}

void DropSeparators(std::string& path) {
  while (path.size() > 1 && (path.back() == '/' || path.back() == '\\')) path.pop_back();
}

/// Whether following a folder would lead back up to where it is listed, and so round for ever.
bool LeadsBack(const fs::path& folder) {
  if (!fs::is_symlink(folder)) return false;
  for (fs::path above = fs::absolute(folder); above.has_relative_path();) {
    above = above.parent_path();
    if (fs::equivalent(above, folder)) return true;
  }
  return false;
}

/// Adds the folders below `folder`, parents first, as paths from `top`.
void ListFolders(const fs::path& top, const fs::path& folder, const fs::path& skipped,
                 std::vector<fs::path>& folders) {
  folders.push_back(folder);
  for (const fs::path inner : Util::GetDirectories(top / folder)) {
    std::error_code missing;
    if (fs::equivalent(inner, skipped, missing) || LeadsBack(inner)) continue;
    ListFolders(top, folder / inner.filename(), skipped, folders);
  }
}

}  // namespace

void Util::WriteWWWToFile(const std::string& file_name, Download& www) {
  Files::Write(file_name, www.Content());
}

void Util::DeleteFile(const std::string& file_name) {
  if (unlink(CheckPath(file_name).c_str()) != 0 && errno != ENOENT) {
    Files::ThrowSystemError("delete", file_name);
  }
}

void Util::CopyFile(const std::string& from, const std::string& to, bool overwrite) {
  fs::copy_file(CheckPath(from), CheckPath(to),
                overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none);
}

void Util::CopyFolder(std::string from, std::string to) {
  DropSeparators(from);
  DropSeparators(to);
  if (!Files::IsFolder(from) || to.empty()) throw Error("cannot copy {} to {}", from, to);
  // Listed before anything is made, since the destination may lie inside the source.
  std::vector<fs::path> folders;
  ListFolders(from, "", CheckPath(to), folders);
  for (const fs::path& folder : folders) {
    CreateDirectory(to / folder);
    for (const fs::path file : GetFiles(from / folder)) {
      CopyFile(file, to / folder / file.filename(), true);
    }
  }
}

std::vector<std::string> Util::GetFiles(const std::string& path) {
  return Listing(path, Files::IsFile);
}

std::vector<std::string> Util::GetDirectories(const std::string& path) {
  return Listing(path, Files::IsFolder);
}

std::vector<std::string> Util::GetDirectorieAllFiles(const std::string& path) {
  std::vector<std::string> list;
  __GetDirectorieAllFiles(list, path);
  return list;
}

void Util::__GetDirectorieAllFiles(std::vector<std::string>& list, const std::string& path) {
  std::ranges::move(GetFiles(path), std::back_inserter(list));
  for (const std::string& folder : GetDirectories(path)) {
    if (!LeadsBack(folder)) __GetDirectorieAllFiles(list, folder);
  }
}

void Util::CreateDirectory(const std::string& path) { Files::CreateFolders(path); }

void Util::SyncFolder(const std::string& path) { Files::SyncFolder(path); }

void Util::DeleteDirectory(const std::string& path) {
  if (!Files::IsFolder(path)) throw Error("cannot delete {}: no such folder", path);
  fs::remove_all(path);
}

int64_t Util::GetLastWriteTime(const std::string& path) {
  constexpr int64_t kSecondsFrom1601To1970 = 11'644'473'600;
  struct stat status;
  if (stat(CheckPath(path).c_str(), &status) != 0) Files::ThrowSystemError("examine", path);
  return (status.st_mtim.tv_sec + kSecondsFrom1601To1970) * 10'000'000 +
         status.st_mtim.tv_nsec / 100;
}

bool Util::IsFileInUse(const std::string& fileName) {
  try {
    const FileStream alone(fileName, FileMode::kOpen, FileAccess::kRead, FileShare::kNone);
    return false;
  } catch (const std::exception&) {
    return true;
  }
}

void Util::DeclareFiles(Class<Util>& c) {
  using Path = const std::string&;
  /// Whether the path is a file, false for a folder or nothing.
  c.Method<&Files::IsFile>("IsFileExists");
  /// The file's text, UTF-8 unless a byte-order mark names another encoding; raises an error
  /// when it cannot be read.
  c.Static("ReadFile", [](Path file) { return DecodeMarkedText(Files::Read(file)); });
  /// The file's bytes as a text buffer; raises an error when it cannot be read.
  c.Static("ReadBinaryFile", [](Path file) { return Make<LuaStringBuffer>(Files::Read(file)); });
  /// The file's bytes as an array; raises an error when it cannot be read.
  c.Static("ReadAllBytes", [](Path file) { return ToBytes(Files::Read(file)); });
  /// Creates or replaces the file with the text; raises an error when it cannot be written
  /// whole, as in a missing folder.
  c.Method<&Files::Write>("WriteFile");
  /// Replaces the file with the buffer's bytes, as `WriteFile` does.
  c.Static("WriteBinaryFile",
           [](Path file, LuaStringBuffer& content) { Files::Write(file, ToText(content.buffer)); });
  /// Replaces the file with the array's bytes, as `WriteFile` does.
  c.Static("WriteBinaryFile2", [](Path file, const Bytes& b) { Files::Write(file, ToText(b)); });
  c.Method<&Util::WriteWWWToFile>("WriteWWWToFile");
  // The plain writes cost no sync of the device. These replace a file so that it is, even after
  // a power loss, either as it was or whole, which is what an updater's lists need.
  /// Replaces the file with the text, or a download's content, so that even after a power loss
  /// it is either as it was or whole; raises an error when it cannot be written.
  c.Method<&Files::WriteAtomically>("WriteFileAtomically");
  c.Static("WriteFileAtomically",
           [](Path file, Download& www) { Files::WriteAtomically(file, www.Content()); });
  c.Method<&Util::DeleteFile>("DeleteFile");
  c.Method<&Util::CopyFile>("CopyFile");
  c.Method<&Util::CopyFolder>("CopyFolder");
  /// Whether the path is a folder.
  c.Method<&Files::IsFolder>("IsDirectoryExists");
  c.Method<&Util::GetFiles>("GetFiles");
  c.Method<&Util::GetDirectories>("GetDirectories");
  c.Method<&Util::CreateDirectory>("CreateDirectory");
  c.Method<&Util::SyncFolder>("SyncFolder");
  c.Method<&Util::DeleteDirectory>("DeleteDirectory");
  c.Method<&Util::GetLastWriteTime>("GetLastWriteTime");
  c.Method<&Util::GetDirectorieAllFiles>("GetDirectorieAllFiles");
  c.Method<&Util::IsFileInUse>("IsFileInUse");
}

}  // namespace Tessark
