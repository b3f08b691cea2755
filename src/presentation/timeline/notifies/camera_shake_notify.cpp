/*
 * Forwards the notify's begin to the listener manager, with the playing object as the shake's
 * source. Without a `GameMgr` instance the begin does nothing, and no end is needed because
 * nothing is kept.
 */
#include "presentation/timeline/notifies/camera_shake_notify.h"

#include "core/boot/game_mgr.h"
#include "presentation/timeline/listener_mgr.h"

namespace Tessark {

void CameraShakeNotify::NotifyBegin(NotifyState& notify_state) const {
  if (!GameMgr::instance) return;
  GameMgr::instance->listener_mgr->CameraShake(shake_type, notify_state.obj, important);
}

void CameraShakeNotify::Declare(Class<CameraShakeNotify>& c) {
  c.Name("Tessark.Action.CameraShakeNotify").Base<Notify>().WithoutClassTable();
  c.Field<&CameraShakeNotify::shake_type>("shake_type", kAuthored);
  c.Field<&CameraShakeNotify::important>("important", kAuthored);
}

}  // namespace Tessark
