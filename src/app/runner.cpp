#include "app/runner.h"

#include <atomic>
#include <filesystem>
#include <thread>

#include "app/host_wiring.h"
#include "app/lua_binder.h"
#include "core/boot/settings.h"
#include "platform/assets/assets.h"
#include "platform/assets/authored_file.h"
#include "platform/base/files.h"
#include "platform/render/device/window.h"
#include "platform/scene/scene.h"
#include "platform/system/splash_screen.h"

namespace Tessark {
namespace {

using Seconds = std::chrono::duration<double>;

constexpr std::chrono::microseconds kShortestFrame(1'000'000 / 60);
/// After a stall the game goes on from where it was, and does not leap.
constexpr Seconds kLongestStep(0.25);

std::atomic<bool> stop_requested = false;

bool ShouldStop() { return stop_requested || Application::exit_code(); }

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
  if (!world_.launch().headless) {
    Use<Window>();
    SplashScreen::Show();
  }
  Use<Scene>().Flush();
}

int Runner::Run(std::optional<int> frames) {
  for (int frame = 0; frame != frames; ++frame) {
    const double seconds = world_.launch().headless ? kHeadlessStep : WaitForFrame();
    if (ShouldStop()) break;
    world_.RunFrame(seconds);
  }
  return Application::exit_code().value_or(0);
}

double Runner::WaitForFrame() {
  do {
    std::this_thread::sleep_until(last_frame_ + kShortestFrame);
    const auto before = std::exchange(last_frame_, std::chrono::steady_clock::now());
    Use<Window>().PumpEvents();
    if (!world_.paused()) return std::min<Seconds>(last_frame_ - before, kLongestStep).count();
  } while (!ShouldStop());
  return 0;
}

void Runner::RequestStop() { stop_requested = true; }

}  // namespace Tessark
