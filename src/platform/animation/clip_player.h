#pragma once

#include <string>
#include <vector>

#include "platform/animation/clip_blender.h"

namespace Engine {

/// Plays clips by their names, with cross-fades and weighted blends. A name that it lacks is an
/// error.
class ClipPlayer : public SwitchableComponent {
 public:
  /// The clip that starts whenever the component is enabled, if any.
  std::string auto_play;

  const std::vector<Shared<AnimationClip>>& clips() const { return clips_; }
  void set_clips(const std::vector<Shared<AnimationClip>>& clips);

  /// In place of any clip with the same name.
  void AddClip(AnimationClip& clip);

  /// None for a name that it lacks.
  Shared<ClipState> GetState(const std::string& name) const;

  /// Stops the others; the clip starts over unless it is playing.
  void Play(const std::string& name);
  /// Fades the clip of this name in, and the others out, over `seconds`.
  void CrossFade(const std::string& name, float seconds);

  /// Fades one clip to `weight` and leaves the others alone.
  void Blend(const std::string& name, float weight, float seconds);

  /// Stops every clip where it is.
  void Stop() { blender_.Stop(); }
  /// Whether any clip is playing.
  bool is_playing() const { return blender_.IsPlaying(); }

  /// The frame's work.
  void Step();

  static void Declare(Class<ClipPlayer>& c);

 private:
  void OnEnable() override;
  void OnDisable() override;

  ClipState& StateOf(const std::string& name) const;

  std::vector<Shared<AnimationClip>> clips_;
  ClipBlender blender_;
};

}  // namespace Engine
