/*
 * Starts an app's world and drives its frames until a frame count, a stop request or the app's
 * exit code ends the loop. `Prepare` runs while `world_` is being initialised, so the wiring and
 * classes are in place before the world exists. The constructor then reads the settings that
 * choose the first scene and the frame rate.
 */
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
#include "platform/base/log.h"
#include "platform/render/device/window.h"
#include "platform/scene/scene.h"
#include "platform/system/splash_screen.h"

namespace Tessark {
namespace {

using Seconds = std::chrono::duration<double>;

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
  // `canonical` throws on a missing path, hence the check and the folder creation above.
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
  period_ = std::chrono::duration_cast<Clock::duration>(
      Seconds(1.0 / Application::settings().frame_rate));
}

int Runner::Run(std::optional<int> frames) {
  const bool stepped = world_.launch().headless && frames;
  last_frame_ = next_frame_ = Clock::now();
  // An empty `frames` equals no number, so the loop then has no limit; 0 runs no frame.
  for (int frame = 0; frame != frames; ++frame) {
    const double seconds = stepped ? kHeadlessStep : WaitForFrame();
    if (ShouldStop()) break;
    world_.RunFrame(seconds);
  }
  // Before the lines of the scene's end.
  Log::ShowHeldRepeats();
  return Application::exit_code().value_or(0);
}

double Runner::WaitForFrame() {
  do {
    std::this_thread::sleep_until(next_frame_);
    // Updated on paused passes too, so the first step after a pause leaves the pause out. With a
    // 20 ms period and a frame due at 100, waking at 105 makes the next due at 120, but waking at
    // 500 makes it due at once.
    const auto before = std::exchange(last_frame_, Clock::now());
    // Frames keep their beat, and those that a stall has cost are not made up for.
    next_frame_ = std::max(next_frame_ + period_, last_frame_);
    if (!world_.launch().headless) Use<Window>().PumpEvents();
    if (!world_.paused()) return std::min<Seconds>(last_frame_ - before, kLongestStep).count();
  } while (!ShouldStop());
  return 0;
}

// True for the first request only; the flag is never cleared, so a later `Run` in this process
// draws no frame.
bool Runner::RequestStop() { return !stop_requested.exchange(true); }

}  // namespace Tessark
