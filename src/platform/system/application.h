#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/reflect/host_object.h"

namespace Engine {

/// The platform that the app runs as, which chooses its download folders.
enum class Platform { kAndroid, kIos, kDesktop };
void Declare(Enum<Platform>& e);

/// The engine's part of app.json. The host derives from it to add its own settings.
class AppSettings : public HostObject {
 public:
  std::string first_scene = "scenes/main.json";
  /// By layer number; an empty name keeps the layer's default.
  std::vector<std::string> layers;
  bool development = false;
  /// Whether the app counts as running inside an authoring editor.
  bool editor = false;
  /// How long a download may go without moving a byte before it fails.
  float download_stall_seconds = 30;
  /// The most bytes that one download may bring, all of which it holds in memory.
  int64_t download_max_bytes = int64_t{128} << 20;
  /// The most bytes that the files of one bundle may unpack to, all of which it holds in memory.
  int64_t bundle_max_unpacked_bytes = int64_t{256} << 20;
  /// How many frames a second a paced run draws.
  int frame_rate = 60;

  static void Declare(Class<AppSettings>& c);
};

/// What the engine is started with.
struct Launch {
  std::string data_folder;
  std::string persistent_folder;
  Platform platform = Platform::kAndroid;
  int screen_width = 1080;
  int screen_height = 1920;
  bool headless = true;
  Shared<AppSettings> settings;
};

/// The running app: its folders, none of which ends with a slash, its platform and its settings.
class Application {
 public:
  /// The app's data folder, as given to the runner.
  static const std::string& data_folder();
  /// The folder that keeps what the app writes across runs: downloads, settings and logs.
  static const std::string& persistent_folder();
  /// The data folder's "packaged" folder, which the updater unpacks from.
  static std::string packaged_folder();
  /// The platform that the app runs as: android by default.
  static Platform platform();
  static const AppSettings& settings();

  /// The number of the layer with this name, or -1.
  static int FindLayer(std::string_view name);

  /// Ends the run after the current frame.
  static void Quit(int code);
  static std::optional<int> exit_code();

  static void Declare(Class<Application>& c);
};

/// The layers that the engine itself gives a meaning.
inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr int kUiLayer = 5;

}  // namespace Engine
