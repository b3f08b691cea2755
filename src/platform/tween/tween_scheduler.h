#pragma once

#include <vector>

#include "platform/system/world.h"
#include "platform/tween/tween.h"

namespace Engine {

/// Owns the tweens and steps them in the order in which they were made. One that a callback makes
/// during the steps has its first in the next frame.
class TweenScheduler : public Service {
 public:
  TweenScheduler();

  template <class Kind, class... Args>
  static Shared<Tween> Start(Args&&... args) {
    return Use<TweenScheduler>().tweens_.emplace_back(Make<Kind>(std::forward<Args>(args)...));
  }

  /// Drops the tweens without their callbacks.
  void Stop() override { tweens_.clear(); }

 private:
  void StepAll();

  /// A killed tween stays until the next steps are over, so that killing needs no search.
  std::vector<Shared<Tween>> tweens_;
};

}  // namespace Engine
