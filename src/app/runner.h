#pragma once

#include <chrono>
#include <optional>

#include "core/engine.h"

namespace Tessark {

/// One run of an app, from its first scene until the runner is destroyed.
class Runner {
 public:
  /// The time between two headless frames.
  static constexpr double kHeadlessStep = 1.0 / 60;

  /// Reads the settings and loads the first scene. Throws when the app cannot be loaded.
  explicit Runner(Launch launch);

  /// Runs frames until `frames` have run or something asks to quit. Returns the exit status.
  int Run(std::optional<int> frames);

  /// Ends `Run` after the current frame; safe in a signal handler.
  static void RequestStop();

  World& world() { return world_; }

 private:
  /// Serves the window until the next frame is due, and gives that frame's step.
  double WaitForFrame();

  World world_;
  std::chrono::steady_clock::time_point last_frame_ = std::chrono::steady_clock::now();
};

}  // namespace Tessark
