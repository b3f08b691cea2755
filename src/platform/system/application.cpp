/*
 * Gives static access to what the world was launched with, and declares the settings and the app
 * to the reflection layer. The folders, platform and settings are read from the current world's
 * Launch, so asking for them without a running world throws. Settings with a limited range are
 * declared as properties whose setters check the value first; the others are plain fields.
 */
#include "platform/system/application.h"

#include <algorithm>

#include "platform/reflect/list.h"
#include "platform/system/world.h"

namespace Engine {
namespace {

// Holds the exit code as a service, so a request to quit ends with its world and a new world
// starts with none.
struct QuitRequest : Service {
  std::optional<int> code;
};

// Accepts up to 32 names; with 33 it throws and the old list stays.
void SetLayers(AppSettings& settings, std::vector<std::string> layers) {
  if (layers.size() > 32) throw Error("there are only 32 layers");
  settings.layers = std::move(layers);
}

// The member is a template argument, so the two lambdas need no capture and one check serves both
// byte limits. Zero is refused like a negative number.
template <int64_t AppSettings::*kLimit>
void DeclareByteLimit(Class<AppSettings>& c, std::string name) {
  c.Property(
      std::move(name), [](AppSettings& self) { return self.*kLimit; },
      [](AppSettings& self, int64_t bytes) {
        if (bytes <= 0) throw Error("a positive number of bytes expected");
        self.*kLimit = bytes;
      });
}

// Both ends are allowed: 1 and 1000 pass, 0 and 1001 throw and leave the old rate.
void SetFrameRate(AppSettings& settings, int rate) {
  constexpr int kFastest = 1000;
  if (rate < 1 || rate > kFastest) throw Error("a frame rate from 1 to {} expected", kFastest);
  settings.frame_rate = rate;
}

}  // namespace

void Declare(Enum<Platform>& e) {
  e.Name("Engine.Platform");
  e.Value("Android", Platform::kAndroid);
  e.Value("Ios", Platform::kIos);
  e.Value("Desktop", Platform::kDesktop);
}

void AppSettings::Declare(Class<AppSettings>& c) {
  c.Name("Engine.AppSettings").WithoutClassTable();
  c.Field<&AppSettings::first_scene>("first_scene");
  c.Property(
      "layers", [](AppSettings& self) { return self.layers; },
      [](AppSettings& self, std::vector<std::string> names) { SetLayers(self, std::move(names)); });
  c.Field<&AppSettings::development>("development");
  c.Field<&AppSettings::editor>("editor");
  c.Field<&AppSettings::download_stall_seconds>("download_stall_seconds");
  DeclareByteLimit<&AppSettings::download_max_bytes>(c, "download_max_bytes");
  DeclareByteLimit<&AppSettings::bundle_max_unpacked_bytes>(c, "bundle_max_unpacked_bytes");
  c.Property(
      "frame_rate", [](AppSettings& self) { return self.frame_rate; },
      [](AppSettings& self, int rate) { SetFrameRate(self, rate); });
}

const std::string& Application::data_folder() { return World::Current().launch().data_folder; }

const std::string& Application::persistent_folder() {
  return World::Current().launch().persistent_folder;
}

std::string Application::packaged_folder() { return data_folder() + "/packaged"; }

Platform Application::platform() { return World::Current().launch().platform; }

const AppSettings& Application::settings() { return *World::Current().launch().settings; }

// Names from the settings win over the built-in ones. With the layers "" and "UI", the name "UI"
// gives 1; with no layers set it gives kUiLayer, which is 5. If a name is listed twice, the lower
// number is found.
int Application::FindLayer(std::string_view name) {
  const std::vector<std::string>& names = settings().layers;
  const auto found = std::ranges::find(names, name);
  // An empty entry only marks a layer without a name of its own, so an empty name must not match
  // it; it falls through to -1.
  if (!name.empty() && found != names.end()) return static_cast<int>(found - names.begin());
  if (name == "Default") return 0;
  if (name == "IgnoreRaycast") return kIgnoreRaycastLayer;
  return name == "UI" ? kUiLayer : -1;
}

// Only records the code; a later call replaces an earlier one.
void Application::Quit(int code) { Use<QuitRequest>().code = code; }

// Empty until Quit has been called, which keeps a quit with code 0 apart from no quit at all.
std::optional<int> Application::exit_code() { return Use<QuitRequest>().code; }

void Application::Declare(Class<Application>& c) {
  c.Name("Engine.Application");
  c.Property<&Application::data_folder>("data_folder");
  c.Property<&Application::persistent_folder>("persistent_folder");
  c.Property<&Application::packaged_folder>("packaged_folder");
  c.Property<&Application::platform>("platform");
  c.Method<&Application::FindLayer>("FindLayer");
  c.Method<&Application::Quit>("Quit");
  // The form without an argument quits with code 0.
  c.Static("Quit", [] { Quit(0); });
}

}  // namespace Engine
