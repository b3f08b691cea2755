// The runner's resident memory over a long headless run, beside that of a run that draws nothing.

#include <thread>

#include "comparison.h"
#include "support/child_process.h"
#include "support/test_app.h"

namespace Bench {
namespace {

using namespace Tessark;

constexpr int kFrames = 3000;

/// The most resident memory of the runner on `app` over `kFrames` headless frames, in megabytes.
Loop ResidentMegabytes(std::function<std::string(const TestApp&)> app_of) {
  return [=](benchmark::State& state) {
    const TestApp files;
    const std::string app = app_of(files);
    size_t peak = 0;
    for (auto _ : state) {
      ChildProcess runner(
          SplitCommand(TESSARK_RUNNER, {app, "--headless", "--frames", std::to_string(kFrames),
                                        "--persistent", files.root / "persistent"}),
          files.root / "log", {"ALSOFT_DRIVERS=null"});
      while (runner.Running()) {
        peak = std::max(peak, runner.PeakResidentBytes());
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
      if (runner.Wait({}) != 0) state.SkipWithError(runner.Output().c_str());
    }
    state.counters[kCostCounter] = static_cast<double>(peak) / (1 << 20);
  };
}

const bool kAdded = Compare({
    .name = "runner: MB, the showcase's menu, 3,000 frames",
    .loop = ResidentMegabytes([](const TestApp&) { return TestApp::kShowcase; }),
    .yardstick = "MB, an app that draws nothing",
    .yardstick_loop =
        ResidentMegabytes([](const TestApp& files) { return files.launch.data_folder; }),
    .limit = 10,
    // Memory, unlike time, hardly varies from run to run.
    .rounds = 1,
});

}  // namespace
}  // namespace Bench
