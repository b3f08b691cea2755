/*
 * Connects audio sources to groups of an authored mixer and registers this for the scripts.
 */
#include "presentation/sound/audio_mixer_mgr.h"

namespace Tessark {

bool AudioMixerMgr::SetSoundSourceOutput(AudioSource& source, const std::string& group_name) const {
  const std::vector<Shared<MixerGroup>> groups = audio_mixer->FindGroups(group_name);
  // Without a match the source keeps its output; with several, the first one found is taken.
  if (groups.empty()) return false;
  source.output = groups.front();
  return true;
}

void AudioMixerMgr::Declare(Class<AudioMixerMgr>& c) {
  c.Name("AudioMixerMgr").Base<ScriptComponent>();
  c.Field<&AudioMixerMgr::audio_mixer>("audio_mixer");
  c.Method<&AudioMixerMgr::SetSoundSourceOutput>("SetSoundSourceOutput");
  c.Method<&AudioMixerMgr::SetFloat>("SetFloat");
}

}  // namespace Tessark
