#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/clip_state.h"
#include "platform/scene/scene_object.h"

namespace Engine {

/// Plays weighted clips on one object and writes their blend into the fields that they drive.
/// Where the weights on a field add up to less than 1, its value from before any clip fills up.
class ClipBlender {
 public:
  /// Adds a state, in place of any with this name.
  ClipState& Add(std::string name, Shared<AnimationClip> clip);

  /// Null when there is none.
  ClipState* Find(std::string_view name) const;

  /// Fades `state` in and all others out; at once when `seconds` is 0.
  void CrossFade(ClipState& state, float seconds);

  /// Stops every clip and leaves the pose as it is.
  void Stop();

  bool IsPlaying() const;

  /// Moves the clips on, and writes the pose unless all of them stand still.
  void Advance(float seconds, SceneObject& root);

 private:
  /// One driven field.
  struct Channel {
    Ref<Object> target;
    const Field* field = nullptr;
    Vector4 rest;
    Vector4 sum;
    float weight = 0;
    bool was_driven = false;
  };

  struct Layer {
    Shared<ClipState> state;
    /// The channel of each track, or -1; found when the clip first has weight.
    std::vector<int> channels;
  };

  int FindChannel(const ClipTrack& track, SceneObject& root);
  void Accumulate(Layer& layer, SceneObject& root);
  static void Write(Channel& channel);

  std::vector<Layer> layers_;
  std::vector<Channel> channels_;
};

}  // namespace Engine
