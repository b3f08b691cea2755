/*
 * Places an effect at an attach point when the notify begins. With a `GameMgr` the effect manager
 * creates it and handles its duration; otherwise the template is instantiated directly. The begin
 * leaves the instance and that distinction in `param`, from which the end decides whether it has
 * to destroy anything.
 */
#include "presentation/timeline/notifies/effect_notify.h"

#include "core/boot/game_mgr.h"
#include "presentation/effects/effect_mgr.h"

namespace Tessark {

void EffectNotify::NotifyBegin(NotifyState& notify_state) const {
  if (!particle_template) return;
  Transform& point = AttachPoint(notify_state, attach_name);
  const Vector3 pos = point.TransformPoint(position);
  const Quaternion rot = point.rotation() * rotation;
  const Ref<GameMgr> game = GameMgr::instance;
  const Ref<SceneObject> instance =
      game ? game->effect_mgr->CreateEffect(*particle_template, pos, rot, duration, destroy_delay)
           : particle_template->Instantiate(pos, rot);
  notify_state.param = {ToValue(instance), ToValue(static_cast<bool>(game))};

  Transform& placed = instance->transform();
  if (is_attach) {
    placed.SetParent(&point);
    // The local pose is set after the parent, since it is relative to the parent and replaces
    // whatever pose the reparenting left.
    placed.set_local_position(position);
    placed.set_local_rotation(rotation);
  }
  // At a point with local scale 2, an attached effect gets 1 and inherits the 2, while a free one
  // copies the 2 itself.
  if (is_relation_parent_scale) placed.set_local_scale(is_attach ? kOne : point.local_scale());
}

void EffectNotify::NotifyEnd(NotifyState& notify_state) const {
  const std::vector<Value>& param = notify_state.param;
  if (param.empty() || param[0].IsNone()) return;
  // Only the plain copy is destroyed here; the effect manager's instance must outlast the span.
  if (const bool is_pooled = FromValue<bool>(param[1]); !is_pooled) {
    FromValue<SceneObject>(param[0]).Destroy();
  }
}

void EffectNotify::Declare(Class<EffectNotify>& c) {
  c.Name("Tessark.Action.EffectNotify").Base<Notify>().WithoutClassTable();
  c.Field<&EffectNotify::particle_template>("particle_template", kAuthored);
  c.Field<&EffectNotify::is_attach>("is_attach", kAuthored);
  c.Field<&EffectNotify::attach_name>("attach_name", kAuthored);
  c.Field<&EffectNotify::position>("position", kAuthored);
  c.Field<&EffectNotify::rotation>("rotation", kAuthored);
  c.Field<&EffectNotify::duration>("duration", kAuthored);
  c.Field<&EffectNotify::destroy_delay>("destroy_delay", kAuthored);
  c.Field<&EffectNotify::is_relation_parent_scale>("is_relation_parent_scale", kAuthored);
}

}  // namespace Tessark
