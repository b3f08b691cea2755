#pragma once

#include <functional>

#include "platform/reflect/event.h"
#include "platform/scene/object.h"
#include "platform/tween/ease.h"

namespace Engine {

/// A change that runs over time, of one of the kinds that the tween functions make. It takes its
/// start value at its first step, and is killed when it ends, when its target is destroyed or when
/// a step fails.
class Tween : public HostObject {
 public:
  /// The curve that its progress follows from start to end.
  Ease ease = Ease::kOutQuad;
  /// Runs on real time, whatever the engine's time scale.
  bool independent_update = false;

  /// A factor on the time that it runs on; 0 holds it still, and a negative or infinite one is
  /// an error.
  float time_scale() const { return time_scale_; }
  /// Finite and not negative.
  void set_time_scale(float scale);

  /// Runs once, when the tween ends for whatever reason.
  void OnKill(std::function<void()> callback);

  /// Runs when a path tween has put its target on the next point of its path.
  void OnWaypointChange(std::function<void(int index)> callback);

  /// Whether it is still alive: false once it is killed, whether it ended or was stopped.
  bool IsActive() const { return stage_ != Stage::kKilled; }
  /// Whether it has reached its end value.
  bool IsComplete() const { return complete_; }

  /// Ends the tween before returning, also from inside its own callbacks. With `complete` it first
  /// jumps to its end.
  void Kill(bool complete = false);

  static void Declare(Class<Tween>& c);

 protected:
  /// Without a target the tween runs to its end.
  Tween(Ref<Object> target, float seconds) : target_(target), seconds_(seconds) {}

  /// Takes the start value.
  virtual void Begin() {}

  /// `progress` is eased, and exactly 1 in the last step.
  virtual void Apply(float progress) = 0;

  void TellWaypoint(int index) const { waypoint_changed_.Raise(index); }

 private:
  friend class TweenScheduler;

  enum class Stage : uint8_t { kNew, kRunning, kEnding, kKilled };

  void Step(float delta_time, float unscaled_delta_time);
  bool HasLostTarget() const { return target_.handle() != Handle() && !target_; }

  Stage stage_ = Stage::kNew;
  bool complete_ = false;
  Ref<Object> target_;
  float seconds_;
  float time_scale_ = 1;
  double elapsed_ = 0;
  Event<> killed_;
  Event<int> waypoint_changed_;
};

}  // namespace Engine
