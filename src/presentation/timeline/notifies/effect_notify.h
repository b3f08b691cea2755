#pragma once

#include <string>

#include "presentation/timeline/notify.h"

namespace Tessark {

/// Spawns an effect at an attach point. A pooled effect runs its own time, whatever the notify's
/// span; without a boot component a plain copy lasts for the span.
class EffectNotify : public Notify {
 public:
  Ref<SceneObject> particle_template;
  /// Whether the effect moves with the attach point.
  bool is_attach = false;
  std::string attach_name;
  /// The pose in the attach point's space.
  Vector3 position;
  Quaternion rotation;
  float duration = 2;
  float destroy_delay = 0;
  /// Whether the effect takes the attach point's scale.
  bool is_relation_parent_scale = false;

  void NotifyBegin(NotifyState& notify_state) const override;
  void NotifyEnd(NotifyState& notify_state) const override;

  static void Declare(Class<EffectNotify>& c);
};

}  // namespace Tessark
