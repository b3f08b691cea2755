#include "app/unpublished_scripts.h"

#include <filesystem>

#include "core/loading/publisher.h"
#include "core/util/util.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/system/application.h"

namespace Tessark {
namespace {

namespace fs = std::filesystem;

/// The most names that the warning lists before it only counts the rest.
constexpr size_t kNamesShown = 3;

std::string Listed(const std::vector<std::string>& names) {
  std::string listed;
  for (size_t i = 0; i < std::min(names.size(), kNamesShown); ++i) {
    listed += (i ? ", " : "") + names[i];
  }
  if (names.size() > kNamesShown) listed += fmt::format(" and {} more", names.size() - kNamesShown);
  return listed;
}

/// A path as its user would type it: from the working folder when it lies below it,
/// and whole when it does not, where a climb of "../../.." would only puzzle.
std::string AsTyped(const fs::path& path) {
  const fs::path relative = fs::proximate(path);
  return relative.empty() || *relative.begin() == ".." ? fs::weakly_canonical(path).string()
                                                       : relative.string();
}

/// The command that publishes, as its user would type it. In the project's tree the runner is
/// build/bin/tessark, beside tools/publish; elsewhere the command can be named only as the project
/// has it.
std::string PublishCommand() {
  std::error_code unknown;
  const fs::path runner = fs::read_symlink("/proc/self/exe", unknown);
  const fs::path tool = runner.parent_path().parent_path().parent_path() / "tools/publish";
  if (unknown || !Files::IsFile(tool)) return "tools/publish";
  // A command without a folder would be looked for on the search path.
  const std::string typed = AsTyped(tool);
  return typed.find('/') == std::string::npos ? "./" + typed : typed;
}

}  // namespace

std::vector<std::string> UnpublishedScripts::Find() {
  std::vector<std::string> names;
  for (const auto& [name, path] : Publisher::Scripts(Application::data_folder())) {
    const std::string installed = Util::LuaPath(name);
    if (!Files::IsFile(installed) || Files::Read(installed) != Files::Read(path)) {
      names.push_back(name);
    }
  }
  return names;
}

void UnpublishedScripts::Tell(const std::string& download_url) {
  // Only a help to the developer: nothing here may keep the game from starting.
  try {
    const std::vector<std::string> names = Find();
    if (names.empty()) return;
    const std::string app = AsTyped(Application::data_folder());
    // The updater takes a base without a scheme as a folder of the app.
    const std::string publish = download_url.find("://") == std::string::npos
                                    ? fmt::format("{} {} {}", PublishCommand(), app,
                                                  (fs::path(app) / download_url).string())
                                    : fmt::format("{} {} into the folder that {} serves",
                                                  PublishCommand(), app, download_url);
    Log::Warning(
        "{}/scripts/ differs from the scripts that the game runs ({}), since the updater installs "
        "only what is published: run {}, then start again",
        app, Listed(names), publish);
  } catch (const std::exception& failure) {
    Log::Warning("the app's scripts cannot be compared with those installed: {}", failure.what());
  }
}

}  // namespace Tessark
