#pragma once

#include <string>

#include "core/engine.h"
#include "core/loading/scramble.h"

namespace Tessark {

/// Everything that app.json can set, with the defaults.
class Settings : public AppSettings {
 public:
  /// The download base that the scripts start from.
  std::string download_url = "http://127.0.0.1:81/download/";

  /// Hashed with a script's name to give the name that it is stored under.
  std::string script_name_suffix = "tessark.script";

  /// Must match what the bundles were packed with.
  Scramble scramble;

  static const Settings& Current();

  static void Declare(Class<Settings>& c);
};

}  // namespace Tessark
