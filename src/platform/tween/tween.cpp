/*
 * Runs the life of a tween: new, running, ending, killed. `Step` adds up the time, calls `Begin`
 * once before the first `Apply`, and hands over to `Kill(true)` when the time is up. `Kill` is the
 * one way out, and its stages let callbacks call it again without a second round.
 */
#include "platform/tween/tween.h"

#include "platform/base/guard.h"

namespace Engine {

void Tween::set_time_scale(float scale) {
  // Written as a negation so that NaN is refused too.
  if (!(scale >= 0 && std::isfinite(scale))) throw Error("{} is no time scale of a tween", scale);
  time_scale_ = scale;
}

void Tween::OnKill(std::function<void()> callback) { killed_.Add(std::move(callback)); }

void Tween::OnWaypointChange(std::function<void(int)> callback) {
  waypoint_changed_.Add(std::move(callback));
}

void Tween::Kill(bool complete) {
  if (complete && stage_ < Stage::kEnding && !HasLostTarget()) {
    // The stage changes before the last `Apply`, so a nested `Kill(true)` from one of its
    // callbacks does not apply the end again.
    const bool is_new = std::exchange(stage_, Stage::kEnding) == Stage::kNew;
    complete_ = Guard([&] {
      if (is_new) Begin();
      Apply(1);
    });
  }
  // Only the call that makes the change goes on to raise the callbacks, which therefore run once
  // and already find `IsActive()` false.
  if (std::exchange(stage_, Stage::kKilled) == Stage::kKilled) return;
  // The callbacks go now: a script's function may hold this tween, which would keep both for ever.
  waypoint_changed_.Clear();
  Guard([this] { std::exchange(killed_, {}).Raise(); });
}

void Tween::Step(float delta_time, float unscaled_delta_time) {
  if (HasLostTarget()) return Kill();
  elapsed_ += double{independent_update ? unscaled_delta_time : delta_time} * time_scale_;
  // A tween of 0 seconds ends here in its first step, and `Kill` then calls `Begin` for it. The
  // negated test also ends one whose time is NaN.
  if (!(elapsed_ < seconds_)) return Kill(true);
  if (std::exchange(stage_, Stage::kRunning) == Stage::kNew) Begin();
  Apply(Eased(ease, static_cast<float>(elapsed_) / seconds_));
}

void Tween::Declare(Class<Tween>& c) {
  c.Name("Tween.Tween").Base<HostObject>();
  c.Field<&Tween::ease>("ease", kScripted);
  c.Field<&Tween::independent_update>("independent_update", kScripted);
  c.Property<&Tween::time_scale, &Tween::set_time_scale>("time_scale", kScripted);
  c.Method<&Tween::IsActive>("IsActive");
  c.Method<&Tween::IsComplete>("IsComplete");
  c.Method<&Tween::Kill>("Kill");
  // A member pointer carries no default argument, so the call without one needs its own entry.
  c.Method("Kill", [](Tween& self) { self.Kill(); });
}

}  // namespace Engine
