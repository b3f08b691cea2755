#pragma once

#include <chrono>

#include "platform/reflect/declarations.h"
#include "platform/system/world.h"

namespace Engine {

/// The frame's clocks, in seconds. Game time runs at `time_scale`; unscaled time does not.
class Time : public Service {
 public:
  static constexpr float kFixedStep = 0.02f;

  /// The game time at the start of this frame, in seconds.
  static float time() { return static_cast<float>(Use<Time>().time_); }
  /// The game time from the last frame to this one, in seconds; 1/60 in a headless run of a
  /// given length.
  static float delta_time() { return Use<Time>().delta_time_; }
  /// The time at the start of this frame without `time_scale`, in seconds.
  static float unscaled_time() { return static_cast<float>(Use<Time>().unscaled_time_); }
  /// The time from the last frame to this one without `time_scale`, in seconds.
  static float unscaled_delta_time() { return Use<Time>().unscaled_delta_time_; }
  /// The length of a fixed step: 0.02 s.
  static float fixed_delta_time() { return kFixedStep; }
  /// The number of frames that have started, counting this one.
  static int frame_count() { return Use<Time>().frame_count_; }

  /// From 0 to 100; takes effect in the next frame.
  static float time_scale() { return Use<Time>().time_scale_; }
  static void set_time_scale(float scale);

  /// Since the start by the wall clock, which also runs within a frame.
  static double real_time();

  void BeginFrame(double seconds);

  /// Whether another fixed step is due; it then counts as taken.
  bool TakeFixedStep();

  static void Declare(Class<Time>& c);

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  double time_ = 0;
  double unscaled_time_ = 0;
  double fixed_time_ = 0;
  float delta_time_ = 0;
  float unscaled_delta_time_ = 0;
  float time_scale_ = 1;
  int frame_count_ = 0;
};

}  // namespace Engine
