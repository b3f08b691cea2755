/*
 * Switches a trail on at the notify's begin and off at its end. The first begin finds the renderer
 * by its object's name and caches it, and both calls then go through `SetEmitting`.
 */
#include "presentation/timeline/notifies/x_trail_notify.h"

#include "core/boot/game_mgr.h"
#include "presentation/lines/x_trail_renderer.h"

namespace Tessark {
namespace {

void SetEmitting(const NotifyState& state, bool active) {
  if (state.cache.empty() || state.cache[0].IsNone()) return;
  FromValue<XTrailRenderer>(state.cache[0]).active = active;
}

}  // namespace

void XTrailNotify::NotifyBegin(NotifyState& notify_state) const {
  if (xtrail_name.empty()) return;
  // A failed search is cached as none, so later begins do not walk the hierarchy again and
  // `SetEmitting` skips it.
  if (notify_state.cache.empty()) {
    const Ref<Transform> found =
        GameMgr::FindChildTransformRecursively(xtrail_name, notify_state.obj->transform());
    notify_state.cache = {found ? ToValue(found->object().GetComponent<XTrailRenderer>())
                                : Value()};
  }
  SetEmitting(notify_state, true);
}

void XTrailNotify::NotifyEnd(NotifyState& notify_state) const { SetEmitting(notify_state, false); }

void XTrailNotify::Declare(Class<XTrailNotify>& c) {
  c.Name("Tessark.Action.XTrailNotify").Base<Notify>().WithoutClassTable();
  c.Field<&XTrailNotify::xtrail_name>("xtrail_name", kAuthored);
}

}  // namespace Tessark
