/*
 * Resolves the attach point and passes its object, with the sound's settings, to the listener
 * manager. The lookup comes before the `GameMgr` check, so the cache is filled even when no sound
 * can be requested. Nothing is kept for an end.
 */
#include "presentation/timeline/notifies/sound_notify.h"

#include "core/boot/game_mgr.h"
#include "presentation/timeline/listener_mgr.h"

namespace Tessark {

void SoundNotify::NotifyBegin(NotifyState& notify_state) const {
  SceneObject& attach_target = AttachPoint(notify_state, attach_name).object();
  if (!GameMgr::instance) return;
  GameMgr::instance->listener_mgr->PlaySound(sound, sound_range, offset, &attach_target);
}

void SoundNotify::Declare(Class<SoundNotify>& c) {
  c.Name("Tessark.Action.SoundNotify").Base<Notify>().WithoutClassTable();
  c.Field<&SoundNotify::sound>("sound", kAuthored);
  c.Field<&SoundNotify::sound_range>("sound_range", kAuthored);
  c.Field<&SoundNotify::offset>("offset", kAuthored);
  c.Field<&SoundNotify::attach_name>("attach_name", kAuthored);
}

}  // namespace Tessark
