#pragma once

#include <vector>

#include "presentation/effects/animations/effect_anim_base.h"

namespace Tessark {

/// After random intervals switches a random child on, for `time_` seconds each.
class EffectRandomPlay : public EffectAnimBase {
 public:
  float min_time = 1;
  float max_time = 2;

  void Play() override;

  static void Declare(Class<EffectRandomPlay>& c);

 private:
  void OnUpdate() override;
  const char* UnmetNeed() const override;

  void RunIntervals(float seconds);
  void SwitchOffDue();

  /// Starts a new interval, and with `activate` switches a child on.
  void _OnLoop(bool activate);

  float cur_time = 0;
  float total_time = 0;
  /// When each child goes off again, on the game clock.
  OrderedMap<Ref<SceneObject>, float> actived_objs_;
  std::vector<Ref<SceneObject>> due_;
};

}  // namespace Tessark
