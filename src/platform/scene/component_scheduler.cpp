/*
 * Calls the running components phase by phase through one roster for each kind of call. `Add`
 * appends a component and notes its place, and `Remove` and `Decline` blank that place, so the
 * indexes of a walk under way stay valid. `RunStarts` makes the first calls and afterwards closes
 * the holes, when no roster is being walked. Until it has marked a component as started, `Run`
 * passes it over.
 */
#include "platform/scene/component_scheduler.h"

#include "platform/base/guard.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"

namespace Engine {

ComponentScheduler::ComponentScheduler() {
  World& world = World::Current();
  world.Schedule(Phase::kStarts, [this] { RunStarts(); });
  world.Schedule(Phase::kFixedStep,
                 [this] { Run(FrameCall::kFixedStep, &Component::OnFixedStep); });
  world.Schedule(Phase::kUpdate, [this] { Run(FrameCall::kUpdate, &Component::OnUpdate); });
  world.Schedule(Phase::kLateUpdate,
                 [this] { Run(FrameCall::kLateUpdate, &Component::OnLateUpdate); });
  world.Schedule(Phase::kGui, [this] { Run(FrameCall::kGui, &Component::OnGui); });
  world.pause_changed.Add([this](bool paused) { TellPause(paused); });
}

void ComponentScheduler::Add(Component& component) {
  if (!component.started_) unstarted_.push_back(&component);
  for (size_t call = 0; call < kFrameCallCount; ++call) {
    if (component.declined_[call]) continue;
    component.places_[call] = static_cast<uint32_t>(rosters_[call].components.size());
    rosters_[call].components.push_back(&component);
  }
}

void ComponentScheduler::Remove(Component& component) {
  for (size_t call = 0; call < kFrameCallCount; ++call) {
    if (!component.declined_[call]) Leave(component, call);
  }
}

void ComponentScheduler::Decline(Component& component, FrameCall call) {
  // The component must still be listed for this call. The flag set next keeps `Remove` from
  // blanking the place twice and `Add` from listing it again.
  Leave(component, static_cast<size_t>(call));
  component.declined_[static_cast<size_t>(call)] = true;
}

void ComponentScheduler::Leave(Component& component, size_t call) {
  rosters_[call].components[component.places_[call]] = nullptr;
  ++rosters_[call].holes;
}

void ComponentScheduler::CloseHoles(size_t call) {
  Roster& roster = rosters_[call];
  // Waits until more than a quarter is holes: of 100 places, 25 holes stay and 26 are closed.
  // Erasing keeps the order of enabling but shifts the indexes, so each place is noted anew.
  if (roster.holes * 4 <= roster.components.size()) return;
  std::erase(roster.components, nullptr);
  for (uint32_t place = 0; Component * component : roster.components) {
    component->places_[call] = place++;
  }
  roster.holes = 0;
}

void ComponentScheduler::RunStarts() {
  // The list grows as components start others.
  for (size_t i = 0; i < unstarted_.size(); ++i) {
    Component* component = unstarted_[i].get();
    // One that has stopped running is dropped with its flag still unset, and `Add` lists it again
    // when it is next enabled. One switched off and on before its start is listed twice, and the
    // flag lets only the first entry through.
    if (!component || !component->running_ || std::exchange(component->started_, true)) continue;
    Guard([component] { component->OnStart(); });
  }
  unstarted_.clear();
  for (size_t call = 0; call < kFrameCallCount; ++call) CloseHoles(call);
}

void ComponentScheduler::Run(FrameCall call, void (Component::*callback)()) {
  const auto& components = rosters_[static_cast<size_t>(call)].components;
  // Those enabled during the walk wait for the next one, or two could take turns for ever.
  for (size_t i = 0, count = components.size(); i < count; ++i) {
    // Read by index each time, since a callback may enable others and make the vector move its
    // storage.
    Component* component = components[i];
    if (component && component->started_) Guard([&] { (component->*callback)(); });
  }
}

void ComponentScheduler::TellPause(bool paused) {
  // Walks the scene instead of the rosters, because a component that has declined every frame call
  // must still hear of a pause.
  for (const Ref<SceneObject>& root : Use<Scene>().Roots()) {
    if (!root) continue;
    for (const Ref<Component>& component : root->GetComponentsInChildren<Component>()) {
      if (component && component->running_) Guard([&] { component->OnPauseChange(paused); });
    }
  }
}

}  // namespace Engine
