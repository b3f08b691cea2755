/*
 * Makes a uniquely named folder under the system's temporary one and removes it with all its
 * contents.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <filesystem>

#include "platform/base/files.h"

namespace Tessark {

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "tessark-XXXXXX") {
  // `mkdtemp` fills in the X's in place, so `path_` then holds the real name.
  if (!mkdtemp(path_.data())) Engine::Files::ThrowSystemError("create", path_);
}

TempFolder::~TempFolder() {
  // Taking an error code keeps `remove_all` from throwing file system errors out of a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void TempFolder::Write(std::string_view name, std::string_view bytes) const {
  const std::filesystem::path file = *this / name;
  std::filesystem::create_directories(file.parent_path());
  Engine::Files::Write(file, bytes);
}

}  // namespace Tessark
