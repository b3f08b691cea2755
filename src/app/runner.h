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

  /// Runs frames until `frames` have run or something asks to quit. Returns the exit status. The
  /// frames keep to the app's frame rate in real time, but a headless run of a given length steps
  /// `kHeadlessStep` per frame as fast as it can, so that it takes the same frames every time.
  int Run(std::optional<int> frames);

  /// Ends `Run` after the current frame; safe in a signal handler. Returns whether it was the
  /// first request.
  static bool RequestStop();

  World& world() { return world_; }

 private:
  using Clock = std::chrono::steady_clock;

  /// Serves the window, if there is one, until the next frame is due, and gives that frame's step.
  double WaitForFrame();

  World world_;
  Clock::duration period_;
  Clock::time_point last_frame_ = Clock::now();
  Clock::time_point next_frame_ = last_frame_;
};

}  // namespace Tessark
