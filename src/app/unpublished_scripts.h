#pragma once

#include <string>
#include <vector>

namespace Tessark {

/// The app's own scripts that the game would not run as they stand. The updater installs only
/// what is published, so an edit of `scripts/` that has not been published yet would otherwise
/// be ignored without a word.
class UnpublishedScripts {
 public:
  /// The names of the app's scripts, such as "client/Main.lua", whose installed copy is missing
  /// or differs.
  static std::vector<std::string> Find();

  /// Warns in one line of the scripts that `Find` gives, if any, and names the command that
  /// publishes them to `download_url`.
  static void Tell(const std::string& download_url);
};

}  // namespace Tessark
