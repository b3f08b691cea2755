/*
 * Registers the timeline's classes in one place: the notifies, the action that holds them, the
 * manager that plays actions and the hooks to the scripts. It keeps no state of its own. A further
 * kind of notify takes an include above and a line in the function.
 */
#include "presentation/timeline/classes.h"

#include "presentation/timeline/action.h"
#include "presentation/timeline/action_mgr.h"
#include "presentation/timeline/listener_mgr.h"
#include "presentation/timeline/notifies/animation_notify.h"
#include "presentation/timeline/notifies/camera_shake_notify.h"
#include "presentation/timeline/notifies/effect_notify.h"
#include "presentation/timeline/notifies/server_notifies.h"
#include "presentation/timeline/notifies/sound_notify.h"
#include "presentation/timeline/notifies/x_trail_notify.h"
#include "presentation/timeline/notify.h"

namespace Tessark {

void RegisterTimelineClasses() {
  Register<Notify>();
  Register<AnimationNotify>();
  Register<BreakNotify>();
  Register<CameraShakeNotify>();
  Register<CustomNotify>();
  Register<EffectNotify>();
  Register<FreeNotify>();
  Register<HitNotify>();
  Register<MissileNotify>();
  Register<SoundNotify>();
  Register<XTrailNotify>();
  // From here on come the classes that work with notifies: an Action lists them, and an ActionMgr
  // lists actions.
  Register<Action>();
  Register<ActionMgr>();
  Register<ListenerMgr>();
}

}  // namespace Tessark
