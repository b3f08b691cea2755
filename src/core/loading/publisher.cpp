#include "core/loading/publisher.h"

#include <array>

#include "core/util/util.h"
#include "platform/assets/archive.h"
#include "platform/assets/asset_source.h"
#include "platform/assets/authored_file.h"
#include "platform/base/files.h"

namespace Tessark {
namespace {

namespace fs = std::filesystem;

struct PlatformFolders {
  const char* platform;
  const char* scripts;
};

/// As the start-up of a 64-bit build names them.
constexpr std::array<PlatformFolders, 3> kPlatforms{
    {{"android/", "lua64/"}, {"ios/", "lua64/"}, {"windows/", "lua/"}}};

/// The app's own files, for reading its settings as the runner does.
class AppFolder : public AssetSource {
 public:
  explicit AppFolder(fs::path folder) : folder_(std::move(folder)) {}
  std::string Read(const std::string& path) override { return Files::Read(folder_ / path); }

 private:
  fs::path folder_;
};

/// The regular files under `folder` by their paths in it, symbolic links followed.
std::map<std::string, fs::path> FilesUnder(const fs::path& folder) {
  std::map<std::string, fs::path> files;
  if (!fs::is_directory(folder)) return files;
  constexpr auto kFollow = fs::directory_options::follow_directory_symlink;
  for (const auto& entry : fs::recursive_directory_iterator(folder, kFollow)) {
    if (entry.is_regular_file()) files[entry.path().lexically_relative(folder)] = entry.path();
  }
  return files;
}

class FileList {
 public:
  FileList(const fs::path& folder, std::string platform)
      : folder_(folder), platform_(std::move(platform)) {}

  void Add(const std::string& path, const std::string& bytes) {
    const fs::path place = folder_ / platform_ / path;
    fs::create_directories(place.parent_path());
    // A file that has not changed keeps its time, so that servers and caches see no change.
    if (!Files::IsFile(place) || Files::Read(place) != bytes) Files::WriteAtomically(place, bytes);
    lines_ += fmt::format("{} {} {}{}\n", Util::md5(bytes), bytes.size(), platform_, path);
  }

  /// Whole and last, so that a client never reads of a file that is not there yet.
  void Write() const { Files::WriteAtomically(folder_ / platform_ / "filelist", lines_ + "end\n"); }

 private:
  fs::path folder_;
  std::string platform_;
  std::string lines_;
};

}  // namespace

Publisher::Publisher(fs::path app) : app_(std::move(app)) {
  if (!fs::is_directory(app_)) throw Error("{}: no such folder", app_.string());
  AppFolder source(app_);
  if (Files::IsFile(app_ / "app.json")) AuthoredFile(source, "app.json").ReadInto(*settings_);
}

void Publisher::Publish(const fs::path& folder) const {
  std::map<std::string, std::string> bundles;
  std::error_code none;
  for (const auto& entry : fs::directory_iterator(app_ / "bundles", none)) {
    if (!entry.is_directory()) continue;
    bundles[entry.path().filename().string() + ".bundle"] =
        PackBundle(entry.path(), &settings_->scramble);
  }
  const fs::path updater = app_ / "packaged/lua64/Updater.lua";
  for (const PlatformFolders& names : kPlatforms) {
    FileList list(folder, names.platform);
    // The start-up unpacks the updater under its plain name, which comes before a stored one.
    if (Files::IsFile(updater))
      list.Add(names.scripts + std::string("Updater.lua"), Files::Read(updater));
    for (const auto& [name, path] : Scripts(app_)) {
      list.Add(names.scripts + Util::StoredScriptName(name, settings_->script_name_suffix),
               Files::Read(path));
    }
    for (const auto& [name, bytes] : bundles) list.Add("BundlePack/" + name, bytes);
    list.Write();
  }
}

std::map<std::string, fs::path> Publisher::Scripts(const fs::path& app) {
  std::map<std::string, fs::path> scripts = FilesUnder(app / "scripts");
  std::erase_if(scripts, [](const auto& entry) { return entry.second.extension() != ".lua"; });
  return scripts;
}

std::string Publisher::PackBundle(const fs::path& folder, const Scramble* scramble) {
  ArchiveFiles files;
  for (const auto& [name, path] : FilesUnder(folder)) files[name] = Files::Read(path);
  std::string bytes = WriteArchive(files);
  const std::span block(reinterpret_cast<uint8_t*>(bytes.data()), bytes.size());
  if (scramble) scramble->Apply(block, std::ssize(block), 0);
  return bytes;
}

}  // namespace Tessark
