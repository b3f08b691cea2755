/*
 * Declares the base of all notifies and resolves attach points for the kinds that need one.
 */
#include "presentation/timeline/notify.h"

#include "core/boot/game_mgr.h"

namespace Tessark {

Transform& Notify::AttachPoint(NotifyState& notify_state, const std::string& attach_name) {
  Transform& own = notify_state.obj->transform();
  if (attach_name.empty()) return own;
  std::vector<Value>& cache = notify_state.cache;
  // The first slot is taken for the transform, so a kind that calls this must not cache anything
  // else there. Later calls reuse it whatever name they pass.
  if (cache.empty()) cache = {ToValue(GameMgr::FindChildTransformRecursively(attach_name, own))};
  return cache[0].IsNone() ? own : FromValue<Transform>(cache[0]);
}

void Notify::Declare(Class<Notify>& c) {
  c.Name("Tessark.Action.Notify").Base<Asset>().WithoutClassTable();
  c.Field<&Notify::begin_time>("begin_time", kAuthored);
  c.Field<&Notify::end_time>("end_time", kAuthored);
}

}  // namespace Tessark
