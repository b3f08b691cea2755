#pragma once

#include "core/engine.h"

namespace Tessark {

/// Hides its object for a while when it first starts.
class EffectDelayPlay : public ScriptComponent {
 public:
  /// In seconds of game time.
  float delay_time_ = 1;

  static void Declare(Class<EffectDelayPlay>& c);

 private:
  void OnStart() override;
  void DelayFunc() { object().SetActive(true); }
};

}  // namespace Tessark
