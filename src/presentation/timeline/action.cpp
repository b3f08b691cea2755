/*
 * Runs a timeline by cutting the elapsed time into windows and firing the notifies whose begin or
 * end falls into them. Play starts it, Update advances it, and it ends through Stop, or through
 * OnStop when it reaches its end. Notifies may call back into Play or Stop while they are being
 * fired, so both raise epoch_, by which Fire and then Update notice that their work is outdated.
 */
#include "presentation/timeline/action.h"

namespace Tessark {
namespace {

/// The last window of a pass reaches this far past the end, for the notifies that stand on it.
constexpr float kEndMargin = 0.001f;

/// Of one step's whole passes, those beyond this are skipped.
constexpr int kMaxPasses = 100;

}  // namespace

void Action::Play(SceneObject& game_object, StopDelegate callback) {
  ++epoch_;
  obj = &game_object;
  is_playing = true;
  time = 0;
  stop_delegate = std::move(callback);
  if (!states) BuildStates();
}

void Action::BuildStates() {
  states.emplace();
  for (const Shared<Notify>& notify : notifys) {
    if (!notify || !notify->IsAlive()) {
      // The states built so far are kept, so the action plays with the notifies ahead of the
      // missing one. As each of those added one state, the size is the missing one's index.
      return Log::Error(" notifys[i] is null, i = {}", states->size());
    }
    states->push_back({obj, *this, notify});
  }
}

void Action::Update(float deltatime) {
  float advance = speed * deltatime;
  // Before the first Play there are no states. A speed or step that is zero, negative or not
  // finite moves nothing.
  if (!states || !(advance > 0 && std::isfinite(advance))) return;
  // Each turn finishes one pass. With a looping duration of 1, a time of 0.75 and an advance of
  // 0.5, it fires from 0.75 to just past 1, leaves 0.25, and the last line fires from 0 to 0.25.
  for (int passes = 1; time + advance >= duration; ++passes) {
    // After a stop or restart, time belongs to the new state of the action and must not be changed
    // here.
    if (!Fire(time, duration + kEndMargin)) return;
    if (!is_loop || !(duration > 0)) return OnStop();
    advance -= duration - std::exchange(time, 0);
    // The remainder is below one duration, so the loop ends after this pass.
    if (passes >= kMaxPasses) advance = std::fmod(advance, duration);
    if (!(advance > 0)) return;
  }
  if (Fire(time, time + advance)) time += advance;
}

template <class Call>
void Action::Tell(const char* what, const Call& call) const {
  // A notify that throws is logged, so the ones after it still get their turn.
  try {
    call();
  } catch (const std::exception& failure) {
    Log::Error("{} error in {}:{} : {}", what, obj ? obj->name() : "", name, FullText(failure));
  }
}

bool Action::Fire(float from, float to) {
  const uint32_t epoch = epoch_;
  // The start counts and the end does not, so a moment on the border of two windows fires in the
  // later one and not twice.
  const auto holds = [from, to](float moment) { return from <= moment && moment < to; };
  for (NotifyState& state : states.value()) {
    const Notify& notify = *state.notify;
    if (state.is_playing && holds(notify.end_time)) {
      // The flag changes before the call, so it holds even if the notify throws or stops the
      // action.
      state.is_playing = false;
      Tell("NotifyEnd", [&] { notify.NotifyEnd(state); });
    } else if (state.is_playing) {
      Tell("NotifyUpdate", [&] { notify.NotifyUpdate(state, to - from); });
    } else if (holds(notify.begin_time)) {
      state.is_playing = true;
      Tell("NotifyBegin", [&] { notify.NotifyBegin(state); });
    }
    if (epoch != epoch_) return false;
  }
  return true;
}

void Action::Stop() {
  if (!is_playing) return;
  ++epoch_;
  for (NotifyState& state : states.value()) {
    // Clearing the flag before the call keeps a nested Stop from ending the same notify twice.
    if (std::exchange(state.is_playing, false)) state.notify->NotifyEnd(state);
  }
  is_playing = false;
}

void Action::OnStop() {
  Stop();
  // A copy, since the callback may play this action again.
  if (const StopDelegate callback = stop_delegate) callback(*this);
}

void Action::Declare(Class<Action>& c) {
  c.Name("Tessark.Action.Action").Base<HostObject>().MembersWithoutClassTable();
  c.Field<&Action::name>("name", kAuthored);
  c.Field<&Action::duration>("duration", kAuthored);
  c.Field<&Action::notifys>("notifys", kAuthored);
  c.Field<&Action::is_loop>("is_loop", kAuthored);
  c.Field<&Action::speed>("speed", kAuthored);
}

}  // namespace Tessark
