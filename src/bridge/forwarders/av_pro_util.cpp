/*
 * Subscribes to the video player beside it on creation and passes the player's main events on to
 * the scripts, so the player must already be on the object by then.
 */
#include "bridge/forwarders/av_pro_util.h"

#include "bridge/sdk.h"

namespace Tessark {

void AVProUtil::OnCreate() {
  media_player = object().GetComponent<VideoPlayer>();
  if (!media_player) throw Error("{} has no video player", name());
  media_player->events.Add(*this, [](VideoPlayer&, VideoEvent event, int /*error_code*/) {
    // The position of a name is the value of its event, so the order must follow `VideoEvent`:
    // value 0 sends "avpro_util.OnMetaDataReady", and 5 or more sends nothing.
    constexpr std::array kHandlers{"OnMetaDataReady", "OnReadyToPlay", "OnStarted",
                                   "OnFirstFrameReady", "OnFinishedPlaying"};
    const auto kind = static_cast<size_t>(event);
    if (kind < kHandlers.size()) SDK::Send(std::string("avpro_util.") + kHandlers[kind]);
  });
}

void AVProUtil::Declare(Class<AVProUtil>& c) {
  c.Name("Tessark.AVProUtil").Base<ScriptComponent>().WithoutClassTable();
}

}  // namespace Tessark
