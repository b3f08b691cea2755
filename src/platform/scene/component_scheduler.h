#pragma once

#include <array>
#include <vector>

#include "platform/scene/component.h"
#include "platform/system/world.h"

namespace Engine {

/// Calls the running components in each frame, in the order in which they were enabled.
class ComponentScheduler : public Service {
 public:
  ComponentScheduler();

  void Add(Component& component);
  void Remove(Component& component);

  /// Stops making `call` on a component that has no use for it.
  void Decline(Component& component, FrameCall call);

 private:
  /// Components leave holes, so that leaving is cheap and safe in the middle of a walk.
  struct Roster {
    std::vector<Component*> components;
    size_t holes = 0;
  };

  void RunStarts();
  void Run(FrameCall call, void (Component::*callback)());
  void Leave(Component& component, size_t call);
  void CloseHoles(size_t call);
  void TellPause(bool paused);

  std::array<Roster, kFrameCallCount> rosters_;
  std::vector<Ref<Component>> unstarted_;
};

}  // namespace Engine
