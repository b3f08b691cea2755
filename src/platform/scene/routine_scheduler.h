#pragma once

#include <deque>
#include <functional>

#include "platform/scene/component.h"
#include "platform/system/world.h"

namespace Engine {

/// Resumes the components' step-wise routines and makes their delayed calls.
class RoutineScheduler : public Service {
 public:
  RoutineScheduler();

  void Start(Component& owner, Routine routine);
  void CallLater(Component& owner, float seconds, std::function<void()> callback);

 private:
  struct Entry {
    Ref<Component> owner;
    Routine routine;
    /// The owner's epoch at the start; none for a delayed call, which only destruction stops.
    std::optional<uint32_t> epoch;
    int start_frame;
    bool ended = false;
  };

  void Add(Entry entry);
  void Step(Entry& entry, bool at_end_of_frame);
  void StepAll(bool at_end_of_frame);

  /// A deque, since a running routine may start others.
  std::deque<Entry> entries_;
};

}  // namespace Engine
