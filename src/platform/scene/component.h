#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/scene/object.h"
#include "platform/scene/routine.h"

namespace Engine {

class SceneObject;
class Transform;

/// The calls that a running component can get in every frame.
enum class FrameCall : uint8_t { kFixedStep, kUpdate, kLateUpdate, kGui };
inline constexpr size_t kFrameCallCount = 4;

/// One part of a scene object. It runs while it is enabled and its object is active. The engine
/// logs whatever a callback throws, and goes on.
class Component : public Object {
 public:
  /// Neither is known yet inside a constructor; `OnCreate` is the place to set up.
  SceneObject& object() const { return *object_; }
  /// The transform of its scene object.
  Transform& transform() const;

  bool enabled() const { return enabled_; }

  /// Whether it is between `OnEnable` and `OnDisable`.
  bool IsRunning() const { return running_; }

  const std::string& name() const override;
  void set_name(std::string name) override;
  void Destroy() override;
  Value Clone() override;

  /// Destroys the component before returning. Its memory lasts to the end of the frame.
  void DestroyNow();

  /// Runs `routine` up to its first wait, and then once per frame. It ends early when this
  /// component is destroyed or its object is deactivated.
  void StartRoutine(Routine routine);
  void StopRoutines() { ++routine_epoch_; }

  /// Calls back after `seconds` of game time, unless this component has been destroyed by then.
  void CallLater(float seconds, std::function<void()> callback);

  static void Declare(Class<Component>& c);

 protected:
  Component() = default;

  void set_enabled(bool enabled);

  /// Once, when the object is first active; the authored fields are set by then.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, at the start of the first frame in which the component runs.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  /// Only for a component that has been created.
  virtual void OnDestroy() {}
  virtual void OnPauseChange(bool /*paused*/) {}
  /// The object or one of its ancestors has a new parent.
  virtual void OnParentChange() {}
  /// See `Transform::ReportMoves`. This must only take note: the move is still under way.
  virtual void OnMove() {}

 private:
  friend class ComponentScheduler;
  friend class RoutineScheduler;
  friend class SceneObject;
  friend class Transform;

  enum class Stage : uint8_t { kNew, kCreating, kCreated, kDying };

  // A component that does not override one of these is called once and then never again.
  virtual void OnFixedStep() { Decline(FrameCall::kFixedStep); }
  virtual void OnUpdate() { Decline(FrameCall::kUpdate); }
  virtual void OnLateUpdate() { Decline(FrameCall::kLateUpdate); }
  virtual void OnGui() { Decline(FrameCall::kGui); }
  void Decline(FrameCall call);

  /// Makes the calls that bring the component in line with its flag and its object.
  void Reconcile();
  void SetRunning(bool running);

  SceneObject* object_ = nullptr;
  Stage stage_ = Stage::kNew;
  bool enabled_ = true;
  bool running_ = false;
  bool started_ = false;
  uint32_t routine_epoch_ = 0;
  std::array<bool, kFrameCallCount> declined_{};
  /// Where the scheduler lists this component, for each call that it has not declined.
  std::array<uint32_t, kFrameCallCount> places_{};
};

/// A component that can be switched on and off.
class SwitchableComponent : public Component {
 public:
  using Component::set_enabled;

  static void Declare(Class<SwitchableComponent>& c);

 protected:
  SwitchableComponent() = default;
};

/// The base of the host's own components.
class ScriptComponent : public SwitchableComponent {
 public:
  static void Declare(Class<ScriptComponent>& c);

 protected:
  ScriptComponent() = default;
};

}  // namespace Engine
