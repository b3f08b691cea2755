/*
 * Runs an app from the command line. ReadOptions turns the arguments into a Launch and an optional
 * frame count, and Runner takes both and gives the exit status. A request for help ends with
 * status 0, while an exception, from a bad option or from the run, is printed to stderr and ends
 * with kCannotStart. Signal handlers are installed before anything else.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "app/runner.h"
#include "core/boot/skip_engine_logo.h"
#include "platform/base/log.h"
#include "platform/system/screen.h"

namespace Tessark {
namespace {

constexpr int kCannotStart = 2;

struct Options {
  Launch launch{.headless = false};
  // Empty when `--frames` was not given, which differs from a limit of 0.
  std::optional<int> frames;
};

void ReadScreenSize(const std::string& text, Launch& launch) {
  const auto in_range = [](int side) { return side >= 1 && side <= Screen::kMaxSide; };
  int& width = launch.screen_width;
  int& height = launch.screen_height;
  char extra = 0;
  // The final %c catches leftovers: "1080x1920" fills two fields and passes, "1080" fills one and
  // "1080x1920p" three. Five characters a side can't overflow an int, and a longer number leaves
  // digits for %c.
  if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &extra) != 2 || !in_range(width) ||
      !in_range(height)) {
    throw Error("--screen: {} is not WxH with sides from 1 to {}", text, Screen::kMaxSide);
  }
}

/// A folder of the user's own, named after the app.
std::string DefaultPersistentFolder(const std::string& app) {
  namespace fs = std::filesystem;
  const char* data_home = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  // An empty XDG_DATA_HOME counts as unset. With HOME=/home/me and the app "games/demo", the
  // result is /home/me/.local/share/tessark/demo.
  const fs::path base =
      data_home && *data_home ? fs::path(data_home) : fs::path(home ? home : ".") / ".local/share";
  // Made canonical first, so that "." gives the real name of the folder.
  return base / "tessark" / fs::weakly_canonical(app).filename();
}

/// None when the user only asked for help.
std::optional<Options> ReadOptions(int argc, char** argv) {
  const std::map<std::string, Platform> platforms{
      {"android", Platform::kAndroid}, {"ios", Platform::kIos}, {"desktop", Platform::kDesktop}};
  Options options;
  Launch& launch = options.launch;
  std::string platform = "android";
  std::string screen = "1080x1920";

  CLI::App cli("Runs a Tessark app.");
  cli.add_option("APP", launch.data_folder, "The app's data folder")->required();
  cli.add_flag("--headless", launch.headless, "Run without a display");
  cli.add_option("--frames", options.frames, "Stop after this many frames")
      ->check(CLI::Range(0, std::numeric_limits<int>::max()));
  cli.add_option("--persistent", launch.persistent_folder, "The writable folder");
  cli.add_option("--platform", platform, "The platform to act as")->check(CLI::IsMember(platforms));
  cli.add_option("--screen", screen, "The screen size, WxH");
  cli.footer(
      "Frames keep to the app's frame_rate (60 a second unless app.json says otherwise) in real\n"
      "time, but a headless run with --frames steps 1/60 s per frame as fast as it can, so that\n"
      "it takes the same frames every time. SIGINT or SIGTERM ends the run after the current\n"
      "frame and destroys the scene in order; a second one ends it at once.");
  // Only the request for help is handled here; other parse errors go on to `main`.
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    fmt::print("{}", cli.help());
    return std::nullopt;
  }

  // The check on `--platform` used this same map, so `at` finds the name.
  launch.platform = platforms.at(platform);
  ReadScreenSize(screen, launch);
  // Filled in after parsing, because the default depends on the app's folder.
  if (launch.persistent_folder.empty()) {
    launch.persistent_folder = DefaultPersistentFolder(launch.data_folder);
  }
  return options;
}

/// The first signal ends the run in order; a second ends the process at once, as it would have
/// without a handler.
void OnStopSignal(int signal) {
  // A false answer means that a stop was already requested. Restoring the default action before
  // raising the signal again keeps this handler from being entered once more.
  if (Runner::RequestStop()) return;
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

}  // namespace
}  // namespace Tessark

int main(int argc, char** argv) {
  for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, Tessark::OnStopSignal);
  try {
    const auto options = Tessark::ReadOptions(argc, argv);
    // Leaving the block joins this thread, so `main` doesn't return while it still runs.
    const std::jthread skip_logo = Tessark::SkipEngineLogo::CancelSplashScreen();
    if (!options) return 0;
    const int status = Tessark::Runner(options->launch).Run(options->frames);
    // The Runner is a temporary and is gone by now, so repeats logged during its destruction are
    // shown too.
    Engine::Log::ShowHeldRepeats();
    return status;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "tessark: {}\n", failure.what());
    return Tessark::kCannotStart;
  }
}
