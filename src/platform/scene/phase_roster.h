#pragma once

#include <vector>

#include "platform/base/guard.h"
#include "platform/base/ordered_map.h"
#include "platform/reflect/ref.h"
#include "platform/system/world.h"

namespace Engine {

/// Calls `Step()` on the listed components of one class in one phase of every frame. A component
/// adds itself when it is enabled and removes itself when it is disabled.
template <class T, Phase kPhase>
class PhaseRoster : public Service {
 public:
  PhaseRoster() {
    World::Current().Schedule(kPhase, [this] { StepAll(); });
  }

  static void Add(T& component) { Use<PhaseRoster>().listed_[&component] = true; }
  static void Remove(T& component) { Use<PhaseRoster>().listed_.Remove(&component); }

 private:
  void StepAll() {
    walked_.clear();
    for (const auto& entry : listed_) walked_.push_back(entry.first);
    for (const Ref<T> component : walked_) {
      if (component && component->IsRunning()) Guard([&] { component->Step(); });
    }
  }

  OrderedMap<Ref<T>, bool> listed_;
  /// A copy, since a step may enable and disable others.
  std::vector<Ref<T>> walked_;
};

}  // namespace Engine
