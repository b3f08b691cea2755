#pragma once

#include <string>

#include "core/engine.h"
#include "platform/audio/audio_source.h"

namespace Tessark {

/// The scripts' way to an authored mixer.
class AudioMixerMgr : public ScriptComponent {
 public:
  /// The authored mixer; the members raise an error without one.
  Shared<AudioMixer> audio_mixer;

  /// Routes the source to the first group that matches the path; false when none does.
  bool SetSoundSourceOutput(AudioSource& source, const std::string& group_name) const;

  /// False when the mixer exposes no value of this name.
  bool SetFloat(const std::string& name, float value) const {
    return audio_mixer->SetFloat(name, value);
  }

  static void Declare(Class<AudioMixerMgr>& c);
};

}  // namespace Tessark
