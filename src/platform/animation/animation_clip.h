#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/animation/curve.h"
#include "platform/assets/asset.h"

namespace Engine {

/// Drives one declared field: a number, a switch, a vector, a rotation or a colour.
struct ClipTrack {
  /// From the playing object to a descendant, "A/B"; empty for the object itself.
  std::string path;
  std::string field;
  /// Each is a time followed by the one to four numbers of the value.
  std::vector<std::vector<float>> keys;
  /// The class of the component; "Engine.SceneObject" means the object.
  std::string component = "Engine.Transform";
  /// Straight from key to key instead of smooth.
  bool linear = false;

  static void Declare(Class<ClipTrack>& c);
};

/// A message by name that the playing object gets when the clip passes `time`.
struct ClipEvent {
  float time = 0;
  std::string message;
  std::optional<std::string> text;

  static void Declare(Class<ClipEvent>& c);
};

/// Values over time for the fields of an object and its descendants.
class AnimationClip : public Asset {
 public:
  /// Whether the clip starts over at its end; otherwise it holds its last pose.
  bool loop = false;
  std::vector<ClipEvent> events;

  const std::vector<ClipTrack>& tracks() const { return tracks_; }
  void set_tracks(std::vector<ClipTrack> tracks);

  /// In seconds: as authored, or else the time of the last key.
  float length() const { return length_ > 0 ? length_ : last_key_time_; }
  void set_length(float seconds);

  /// The numbers of a track at `time`. A missing fourth one is 1, as for an opaque colour.
  Vector4 Sample(size_t track, float time) const;

  static void Declare(Class<AnimationClip>& c);

 private:
  std::vector<ClipTrack> tracks_;
  /// For each track, one curve per number.
  std::vector<std::vector<Shared<Curve>>> curves_;
  float length_ = 0;
  float last_key_time_ = 0;
};

}  // namespace Engine
