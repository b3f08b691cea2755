#pragma once

#include "platform/animation/curve.h"
#include "presentation/effects/authored_needs.h"

namespace Tessark {

/// A clock and a progress curve; each kind of effect animation turns their steps into a change.
class EffectAnimBase : public ScriptComponent {
 public:
  /// The length of one run, in seconds.
  float time_ = 1;
  float start_time_ = 0;
  bool is_loop_ = true;
  /// Where a loop wraps to.
  float loop_start_ = 0;
  /// Plays whenever the component is enabled.
  bool auto_play_ = true;
  bool use_unscale_time = false;
  /// From the share of `time_` to the progress.
  Shared<Curve> process_ = Curve::Line(0, 1);

  bool is_play_ = false;
  float cur_time_ = 0;

  /// Starts a run and makes its first step at once, unless the authored data rules it out.
  virtual void Play();

  /// Leaves the last step's values in place.
  virtual void Stop() { is_play_ = false; }

  /// One step.
  virtual void SetAnim(float /*time*/, float /*process*/) {}

  /// Wraps or ends the run at `time`, and makes that step.
  void SetTime(float time);

  void SetSpeed(float speed) { speed_ = speed; }
  float GetSpeed() const { return speed_; }

  static void Declare(Class<EffectAnimBase>& c);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  /// What the authored data lacks, as `AuthoredNeeds` takes it.
  virtual const char* UnmetNeed() const;

 private:
  float speed_ = 1;
  AuthoredNeeds needs_;
};

}  // namespace Tessark
