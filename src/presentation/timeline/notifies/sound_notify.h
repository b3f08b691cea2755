#pragma once

#include <string>

#include "platform/audio/audio_clip.h"
#include "presentation/timeline/notify.h"

namespace Tessark {

/// Asks the scripts to play a sound at an attach point.
class SoundNotify : public Notify {
 public:
  Shared<AudioClip> sound;
  float sound_range = 20;
  Vector3 offset;
  std::string attach_name;

  void NotifyBegin(NotifyState& notify_state) const override;

  static void Declare(Class<SoundNotify>& c);
};

}  // namespace Tessark
