/*
 * Advances the game and unscaled clocks once per frame and hands out the fixed steps that fit into
 * game time.
 */
#include "platform/system/time.h"

#include "platform/reflect/class.h"

namespace Engine {

void Time::set_time_scale(float scale) {
  // Written as a negated range so that NaN, which fails both comparisons, is refused too.
  if (!(scale >= 0 && scale <= 100)) throw Error("the time scale is from 0 to 100, not {}", scale);
  Use<Time>().time_scale_ = scale;
}

double Time::real_time() {
  const auto start = Use<Time>().start_;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Time::BeginFrame(double seconds) {
  ++frame_count_;
  unscaled_delta_time_ = static_cast<float>(seconds);
  delta_time_ = static_cast<float>(seconds * time_scale_);
  unscaled_time_ += seconds;
  time_ += seconds * time_scale_;
}

// Fixed time trails game time and the rest carries over: from zero, 0.05 s of game time gives two
// steps and leaves about 0.01 s. At a time scale of 0 no new steps fall due.
bool Time::TakeFixedStep() {
  if (fixed_time_ + kFixedStep > time_) return false;
  fixed_time_ += kFixedStep;
  return true;
}

void Time::Declare(Class<Time>& c) {
  c.Name("Engine.Time");
  c.Property<&Time::time>("time");
  c.Property<&Time::delta_time>("delta_time");
  c.Property<&Time::unscaled_time>("unscaled_time");
  c.Property<&Time::unscaled_delta_time>("unscaled_delta_time");
  c.Property<&Time::fixed_delta_time>("fixed_delta_time");
  c.Property<&Time::time_scale, &Time::set_time_scale>("time_scale");
  c.Property<&Time::frame_count>("frame_count");
  c.Property<&Time::real_time>("real_time");
}

}  // namespace Engine
