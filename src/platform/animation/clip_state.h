#pragma once

#include <string>

#include "platform/animation/animation_clip.h"

namespace Engine {

class SceneObject;

/// One clip as one object plays it. A clip that does not loop holds its last pose, with its
/// weight, until another takes over.
class ClipState : public HostObject {
 public:
  /// The name under which the player knows the clip.
  const std::string name;
  /// The clip that it plays.
  const Shared<AnimationClip> clip;

  /// Seconds into the clip.
  float time = 0;
  /// How fast it plays, as a multiple of the clip's own speed.
  float speed = 1;

  ClipState(std::string name, Shared<AnimationClip> clip)
      : name(std::move(name)), clip(std::move(clip)) {}

  /// The clip's share of the pose, from 0 to 1.
  float weight() const { return weight_; }
  /// Whether the clip is playing in its player.
  bool is_playing() const { return playing_; }

  /// Whether the last step reached the clip's end, or went round it.
  bool reached_end() const { return reached_end_; }

  /// Moves the weight evenly to `weight`. Above 0 the clip plays; arriving at 0 stops it.
  void FadeTo(float weight, float seconds);

  /// Moves the weight and the time on, and sends `owner` the events that it passes. Returns
  /// whether the pose may have changed.
  bool Advance(float seconds, SceneObject& owner);

  static void Declare(Class<ClipState>& c);

 private:
  void AdvanceWeight(float seconds);
  void AdvanceTime(float seconds, SceneObject& owner);
  void SendEvents(float from, float to, SceneObject& owner) const;

  float weight_ = 0;
  float target_weight_ = 0;
  float fade_left_ = 0;
  bool playing_ = false;
  bool reached_end_ = false;
};

}  // namespace Engine
