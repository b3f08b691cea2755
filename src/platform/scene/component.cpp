/*
 * Takes a component from new through created to dying, and keeps it running exactly while it is
 * created, enabled and on an active object. `Reconcile` compares those conditions with the present
 * state and makes the calls that are due; `DestroyNow` undoes them in reverse. `SetRunning` also
 * enters the component in the frame scheduler and takes it out again.
 */
#include "platform/scene/component.h"

#include "platform/base/guard.h"
#include "platform/scene/component_scheduler.h"
#include "platform/scene/routine_scheduler.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"

namespace Engine {

Transform& Component::transform() const { return object_->transform(); }

const std::string& Component::name() const { return object_->name(); }

void Component::set_name(std::string name) { object_->set_name(std::move(name)); }

void Component::Destroy() { Use<Scene>().DestroyLater(*this); }

Value Component::Clone() {
  const auto& originals = object_->components();
  // The counterpart is found by position, so this relies on the copy listing its components in the
  // same order as the original.
  const auto index = std::ranges::find(originals, this) - originals.begin();
  return Value(*object_->Instantiate()->components().at(index));
}

void Component::DestroyNow() {
  // `OnDisable` or `OnDestroy` may destroy the component again; the stage is set before they run,
  // so the second call ends here.
  if (stage_ == Stage::kDying) return;
  const bool was_created = std::exchange(stage_, Stage::kDying) != Stage::kNew;
  // Must come before retiring, since the scheduler's rosters hold plain pointers. It also puts
  // `OnDisable` ahead of `OnDestroy`.
  SetRunning(false);
  if (was_created) Guard([this] { OnDestroy(); });
  std::erase(object_->components_, this);
  HandleTable::Retire(*this);
}

void Component::StartRoutine(Routine routine) {
  Use<RoutineScheduler>().Start(*this, std::move(routine));
}

void Component::CallLater(float seconds, std::function<void()> callback) {
  Use<RoutineScheduler>().CallLater(*this, seconds, std::move(callback));
}

void Component::set_enabled(bool enabled) {
  enabled_ = enabled;
  Reconcile();
}

void Component::Decline(FrameCall call) { Use<ComponentScheduler>().Decline(*this, call); }

void Component::Reconcile() {
  if (stage_ == Stage::kNew && object_ && object_->active_in_scene()) {
    // While `OnCreate` runs, a nested `Reconcile`, as from `set_enabled`, matches neither stage
    // and does nothing. A component that disables itself there therefore gets no `OnEnable`.
    stage_ = Stage::kCreating;
    Guard([this] { OnCreate(); });
    // If `OnCreate` destroyed the component, the stage is `kDying` and must stay so.
    if (stage_ == Stage::kCreating) stage_ = Stage::kCreated;
  }
  if (stage_ == Stage::kCreated) SetRunning(enabled_ && object_->active_in_scene());
}

void Component::SetRunning(bool running) {
  if (std::exchange(running_, running) == running) return;
  if (running) {
    // Listed before the callback, so that a component disabling itself in `OnEnable` has places to
    // give up.
    Use<ComponentScheduler>().Add(*this);
    Guard([this] { OnEnable(); });
  } else {
    Use<ComponentScheduler>().Remove(*this);
    Guard([this] { OnDisable(); });
  }
}

void Component::Declare(Class<Component>& c) {
  c.Name("Engine.Component").Base<Object>();
  c.Property<&Component::object>("object");
  c.Property<&Component::transform>("transform");
  /// The first component of the class on the same scene object, or nil.
  c.Method("GetComponent",
           [](Component& self, const Type& type) { return self.object().GetComponent(type); });
}

void SwitchableComponent::Declare(Class<SwitchableComponent>& c) {
  c.Name("Engine.SwitchableComponent").Base<Component>();
  /// Whether it does its work; a disabled one stays on its object and does nothing.
  c.Property(
      "enabled", [](SwitchableComponent& self) { return self.enabled(); },
      [](SwitchableComponent& self, bool enabled) { self.set_enabled(enabled); });
}

void ScriptComponent::Declare(Class<ScriptComponent>& c) {
  c.Name("Engine.ScriptComponent").Base<SwitchableComponent>();
}

}  // namespace Engine
