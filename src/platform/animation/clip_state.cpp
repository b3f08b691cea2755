/*
 * Carries the weight and time of one clip forward. FadeTo sets a goal, and Advance moves the
 * weight towards it, then the time, and sends the events in between. Reaching the end stops a clip
 * without a loop but keeps its weight, which is how its last pose holds.
 */
#include "platform/animation/clip_state.h"

#include "platform/scene/scene_object.h"

namespace Engine {
namespace {

constexpr float kForEver = std::numeric_limits<float>::infinity();

}  // namespace

void ClipState::FadeTo(float weight, float seconds) {
  target_weight_ = Clamp01(weight);
  fade_left_ = seconds > 0 ? seconds : 0;
  // Only a clip that stood still gets past this test. One left at its end would finish again at
  // once, so it starts over.
  if (target_weight_ > 0 && !std::exchange(playing_, true)) {
    if (!clip->loop && speed > 0 && time >= clip->length()) time = 0;
    reached_end_ = false;
  }
  if (fade_left_ == 0) AdvanceWeight(0);
}

bool ClipState::Advance(float seconds, SceneObject& owner) {
  if (!playing_ && weight_ == target_weight_) return false;
  AdvanceWeight(std::abs(seconds));
  if (playing_) AdvanceTime(seconds, owner);
  return true;
}

void ClipState::AdvanceWeight(float seconds) {
  if (seconds < fade_left_) {
    // Even steps: from 0 to 1 with 2 seconds left, 0.5 gives 0.25; the next 0.5 is a third of the
    // 1.5 left and gives 0.5.
    weight_ = Lerp(weight_, target_weight_, seconds / fade_left_);
    fade_left_ -= seconds;
  } else {
    weight_ = target_weight_;
    fade_left_ = 0;
    if (weight_ == 0) playing_ = false;
  }
}

void ClipState::AdvanceTime(float seconds, SceneObject& owner) {
  const float length = clip->length();
  const float from = std::isfinite(time) ? time : 0;
  const float to = std::isfinite(from + seconds * speed) ? from + seconds * speed : from;
  const bool wraps = clip->loop && length > 0;
  reached_end_ = to > from ? to >= length : to < from && to <= 0;
  if (wraps && to != from) {
    // With a length of 2, -0.5 becomes 1.5; the outer fmod turns the 2 that comes from -2 into 0.
    time = std::fmod(std::fmod(to, length) + (to < 0 ? length : 0), length);
  } else {
    time = std::clamp(to, 0.0f, length);
  }
  if (reached_end_ && !wraps) playing_ = false;

  if (to <= from) return;
  const float now = time;
  // SendEvents leaves out its upper bound, so an event right at the end needs a bound beyond it.
  SendEvents(from, reached_end_ ? kForEver : to, owner);
  if (reached_end_ && wraps) SendEvents(0, now, owner);
}

void ClipState::SendEvents(float from, float to, SceneObject& owner) const {
  for (const ClipEvent& event : clip->events) {
    if (event.time >= from && event.time < to && owner.IsAlive()) {
      owner.SendMessage(event.message, ToValue(event.text));
    }
  }
}

void ClipState::Declare(Class<ClipState>& c) {
  c.Name("Engine.ClipState").Base<HostObject>();
  c.Field<&ClipState::name>("name", kScripted);
  c.Field<&ClipState::clip>("clip", kScripted);
  c.Field<&ClipState::time>("time", kScripted);
  c.Field<&ClipState::speed>("speed", kScripted);
  c.Property<&ClipState::weight>("weight");
  c.Property<&ClipState::is_playing>("is_playing");
}

}  // namespace Engine
