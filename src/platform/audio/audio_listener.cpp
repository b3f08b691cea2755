/*
 * Points the output's shared listener at the transform of the component enabled last; disabling
 * clears it only if it still points there, so another listener stays in place.
 */
#include "platform/audio/audio_listener.h"

#include "platform/audio/audio_output.h"

namespace Engine {

void AudioListener::OnEnable() { Use<AudioOutput>().listener = &transform(); }

void AudioListener::OnDisable() {
  Ref<Transform>& listener = Use<AudioOutput>().listener;
  if (listener.get() == &transform()) listener = nullptr;
}

void AudioListener::Declare(Class<AudioListener>& c) {
  c.Name("Engine.AudioListener").Base<SwitchableComponent>();
}

}  // namespace Engine
