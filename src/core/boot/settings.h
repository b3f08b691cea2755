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

  /// Whether script files may be compiled bytecode rather than text. The runtime does not verify
  /// bytecode, so a damaged or forged file could then corrupt memory.
  bool bytecode_scripts = false;

  /// Must match what the bundles were packed with.
  Scramble scramble;

  /// What the analytics SDK is started with.
  std::string analytics_app_id = "00000000000000000000000000000000";
  std::string analytics_url = "http://127.0.0.1:8991";

  /// The Java class of the local-notification plugin.
  std::string notification_class = "tessark.LocalNotifications";

  static const Settings& Current();

  static void Declare(Class<Settings>& c);
};

}  // namespace Tessark
