/*
 * Registers the audio assets and components in one call; each type describes itself in its own
 * `Declare`.
 */
#include "platform/audio/classes.h"

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_source.h"

namespace Engine {

void RegisterAudioClasses() {
  Register<AudioClip>();
  Register<MixerGroup>();
  Register<AudioMixer>();
  Register<AudioListener>();
  Register<AudioSource>();
}

}  // namespace Engine
