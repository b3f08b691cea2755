#include "app/runner.h"

#include <atomic>
#include <filesystem>

#include "app/host_wiring.h"
#include "app/lua_binder.h"
#include "core/boot/settings.h"
#include "platform/assets/assets.h"
#include "platform/assets/authored_file.h"
#include "platform/base/files.h"
#include "platform/scene/scene.h"

namespace Tessark {
namespace {

std::atomic<bool> stop_requested = false;

Launch Prepare(Launch launch) {
  static HostWiring wiring;
  Wiring::Install(wiring);
  LuaBinder::RegisterClasses();
  if (!Files::IsFolder(launch.data_folder)) throw Error("{}: no such folder", launch.data_folder);
  std::filesystem::create_directories(launch.persistent_folder);
  launch.data_folder = std::filesystem::canonical(launch.data_folder);
  launch.persistent_folder = std::filesystem::canonical(launch.persistent_folder);
  launch.settings = Make<Settings>();
  return launch;
}

}  // namespace

Runner::Runner(Launch launch) : world_(Prepare(std::move(launch))) {
  Assets& assets = Use<Assets>();
  if (Files::IsFile(Application::data_folder() + "/app.json")) {
    AuthoredFile(assets, "app.json").ReadInto(*world_.launch().settings);
  }
  assets.LoadScene(Application::settings().first_scene);
  Use<Scene>().Flush();
}

int Runner::Run(std::optional<int> frames) {
  for (int frame = 0; frame != frames && !stop_requested && !Application::exit_code(); ++frame) {
    world_.RunFrame(kHeadlessStep);
  }
  return Application::exit_code().value_or(0);
}

void Runner::RequestStop() { stop_requested = true; }

}  // namespace Tessark
