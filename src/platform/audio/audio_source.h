#pragma once

#include <optional>

#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_output.h"

namespace Engine {

/// Plays one clip at a time, in real time. Its clock runs without a sound device too.
class AudioSource : public SwitchableComponent {
 public:
  /// The clip that `Play` starts.
  Shared<AudioClip> clip;
  /// The mixer group that it plays into, if any.
  Shared<MixerGroup> output;
  /// The loudness, 0 … 1.
  float volume = 1;
  /// The speed of playing, which raises the pitch with it; 1 as recorded.
  float pitch = 1;
  /// Whether the clip starts over at its end.
  bool loop = false;
  /// Whether it plays silently, its clock running on.
  bool mute = false;
  /// Whether the clip plays as the component is enabled.
  bool auto_play = false;
  /// Above 0 the sound comes from the object, and fades to nothing at this distance.
  float range = 0;

  /// Starts `clip` over. Does nothing without one, or while the component is not running.
  void Play();
  /// Stops the clip and puts its clock back to the start.
  void Stop();
  /// Stops the clip where it is; `Resume` goes on from there.
  void Pause() { voice_.reset(); }
  /// Goes on from where `Pause` stopped.
  void Resume();

  /// Whether a clip is playing.
  bool is_playing() const { return voice_.has_value(); }
  /// Seconds into the clip.
  float time() const { return time_; }

  /// The loudness at the listener, from 0 to 1.
  float heard_volume() const { return Settings().gain; }

  /// The frame's work.
  void Step();

  static void Declare(Class<AudioSource>& c);

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }

  VoiceSettings Settings() const;

  /// The clip that is playing or paused.
  Shared<AudioClip> started_;
  std::optional<Voice> voice_;
  float time_ = 0;
};

}  // namespace Engine
