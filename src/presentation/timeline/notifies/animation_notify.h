#pragma once

#include "platform/animation/animation_clip.h"
#include "presentation/timeline/notify.h"

namespace Tessark {

/// Plays a clip of the object's clip player, stretched to fill the notify's span.
class AnimationNotify : public Notify {
 public:
  Shared<AnimationClip> animation;
  float fade_time = 0.1f;

  void NotifyBegin(NotifyState& notify_state) const override;
  void NotifyEnd(NotifyState& notify_state) const override;

  static void Declare(Class<AnimationNotify>& c);
};

}  // namespace Tessark
