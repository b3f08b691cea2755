#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "core/boot/settings.h"

namespace Tessark {

/// Lays out an app's update in a folder, as its updater finds it on a download server. For each
/// platform: the packaged `Updater.lua`, each script of `scripts/` under its stored name, each
/// folder of `bundles/` as a scrambled bundle, and last a `filelist` of "<MD5> <size> <path>"
/// lines closed by "end".
class Publisher {
 public:
  /// Reads the app's `app.json`, which sets the script-name suffix and the bundles' key.
  explicit Publisher(std::filesystem::path app);

  /// Adds to `folder` and replaces what it holds of an earlier publication; files that are no
  /// longer listed stay, for clients that read the earlier list a moment ago.
  void Publish(const std::filesystem::path& folder) const;

  /// The app's scripts: each `.lua` file under its `scripts/`, by the name that the game loads it
  /// under, such as "client/Main.lua".
  static std::map<std::string, std::filesystem::path> Scripts(const std::filesystem::path& app);

  /// The zip archive of the files under `folder`, scrambled unless `scramble` is null.
  static std::string PackBundle(const std::filesystem::path& folder, const Scramble* scramble);

 private:
  std::filesystem::path app_;
  Shared<Settings> settings_ = Make<Settings>();
};

}  // namespace Tessark
