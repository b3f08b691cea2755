#pragma once

#include "core/engine.h"
#include "platform/services/video_player.h"

namespace Tessark {

/// Sends the main events of the video player on its object as "avpro_util." messages.
class AVProUtil : public ScriptComponent {
 public:
  static void Declare(Class<AVProUtil>& c);

 private:
  void OnCreate() override;

  Ref<VideoPlayer> media_player;
};

}  // namespace Tessark
