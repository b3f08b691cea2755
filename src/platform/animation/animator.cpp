/*
 * Plays the states of an object's animation and moves between them by named parameters.
 * `set_states` hands each state to the blender, and every way into a state goes through `Enter`,
 * which sets its start time, starts the fade and makes it current. While enabled, the animator is
 * in the roster of the animation phase. Each `Step` takes at most one transition and then advances
 * the blender.
 */
#include "platform/animation/animator.h"

#include "platform/scene/phase_roster.h"
#include "platform/system/time.h"

namespace Engine {

using Animators = PhaseRoster<Animator, Phase::kAnimation>;

void AnimatorState::Declare(Class<AnimatorState>& c) {
  c.Name("Engine.AnimatorState").WithoutClassTable();
  c.Field<&AnimatorState::name>("name");
  c.Field<&AnimatorState::clip>("clip");
  c.Field<&AnimatorState::speed>("speed");
}

void AnimatorTransition::Declare(Class<AnimatorTransition>& c) {
  using T = AnimatorTransition;
  c.Name("Engine.AnimatorTransition").WithoutClassTable();
  c.Field<&T::from>("from");
  c.Field<&T::to>("to");
  c.Field<&T::parameter>("parameter");
  c.Field<&T::is>("is");
  c.Field<&T::above>("above");
  c.Field<&T::below>("below");
  c.Field<&T::trigger>("trigger");
  c.Field<&T::at_end>("at_end");
  c.Field<&T::fade_time>("fade_time");
}

void Animator::set_states(std::vector<AnimatorState> states) {
  states_ = std::move(states);
  for (const AnimatorState& state : states_) {
    // A state without a clip gets an empty one of length 0, so that later code can use `clip`
    // unchecked.
    blender_.Add(state.name, state.clip ? state.clip : Make<AnimationClip>()).speed = state.speed;
  }
}

int Animator::StateHash(std::string_view name) {
  // FNV-1a, so that the number is the same in every run.
  uint32_t hash = 2166136261;
  for (const unsigned char byte : name) hash = (hash ^ byte) * 16777619;
  // The upper half of the range comes out negative: 4294967295 becomes -1.
  return static_cast<int>(hash);
}

// A state that is already current and playing goes on and does not start over.
void Animator::Play(const std::string& name) { CrossFade(name, 0); }

void Animator::PlayAt(int state_hash, float normalized_time) {
  const auto found = std::ranges::find(
      states_, state_hash, [](const AnimatorState& state) { return StateHash(state.name); });
  if (found == states_.end()) throw Error("{} has no state with the hash {}", name(), state_hash);
  Enter(StateOf(found->name), 0);
  // This must follow `Enter`, which sets the time itself. A normalized time of 0.5 in a clip of 4
  // seconds starts at 2. Unlike `Play`, this also restarts the state that is playing.
  current_->time = normalized_time * current_->clip->length();
}

void Animator::CrossFade(const std::string& name, float seconds) {
  ClipState& state = StateOf(name);
  if (&state != current_.get() || !state.is_playing()) Enter(state, seconds);
}

float& Animator::Parameter(const std::string& name) {
  float* value = parameters.Find(name);
  if (!value) throw Error("{} has no animation parameter named {}", object().name(), name);
  return *value;
}

ClipState& Animator::StateOf(const std::string& name) const {
  ClipState* state = blender_.Find(name);
  if (!state) throw Error("{} has no animation state named {}", object().name(), name);
  return *state;
}

void Animator::Enter(ClipState& state, float fade_time) {
  // A state that runs backwards starts at its end.
  state.time = state.speed < 0 ? state.clip->length() : 0;
  blender_.CrossFade(state, fade_time);
  current_ = Share(state);
}

bool Animator::IsOpen(const AnimatorTransition& way) {
  // A transition without `from` holds in every state but its own target; otherwise it would enter
  // that again in each frame while its condition holds.
  if (way.from.empty() ? way.to == current_->name : way.from != current_->name) return false;
  if (way.at_end && !current_->reached_end()) return false;
  if (way.parameter.empty()) return true;
  const float value = Parameter(way.parameter);
  // Without bounds the parameter is a switch, and a missing `is` asks for it to be on.
  if (!way.above && !way.below) return (value != 0) == way.is.value_or(true);
  // The bounds are exclusive: above 0.5 and below 2 lets 1 pass, but neither 0.5 nor 2.
  return (!way.above || value > *way.above) && (!way.below || value < *way.below);
}

void Animator::TakeTransition() {
  // The order matters, as the first open transition wins.
  for (const AnimatorTransition& way : transitions) {
    if (!IsOpen(way)) continue;
    // The trigger is spent here, so that it opens one transition only.
    if (way.trigger) Parameter(way.parameter) = 0;
    Enter(StateOf(way.to), way.fade_time);
    return;
  }
}

void Animator::Step() {
  if (!current_) return;
  // A transition that names something missing is reported once, not in every frame.
  if (!Guard([this] { TakeTransition(); })) transitions.clear();
  const float seconds = Time::delta_time() * speed;
  // Advancing after the transition lets a new state move in the frame it is entered. A product
  // that is not finite counts as no time.
  blender_.Advance(std::isfinite(seconds) ? seconds : 0, object());
}

void Animator::OnEnable() {
  Animators::Add(*this);
  // States set after this do not start by themselves; they wait for a call such as `Play`.
  if (!current_ && !states_.empty()) Play(states_.front().name);
}

void Animator::OnDisable() {
  Animators::Remove(*this);
  blender_.Stop();
  // With no current state, the next enabling starts again at the first one.
  current_ = nullptr;
}

void Animator::Declare(Class<Animator>& c) {
  c.Name("Engine.Animator").Base<SwitchableComponent>();
  c.Property<&Animator::states, &Animator::set_states>("states", kAuthored);
  c.Field<&Animator::parameters>("parameters", kAuthored);
  c.Field<&Animator::transitions>("transitions", kAuthored);
  c.Field<&Animator::speed>("speed");
  c.Property<&Animator::state>("state");
  c.Method<&Animator::StateHash>("StateHash");
  c.Method<&Animator::Play>("Play");
  c.Method<&Animator::PlayAt>("PlayAt");
  c.Method<&Animator::CrossFade>("CrossFade");
  c.Method<&Animator::GetFloat>("GetFloat");
  c.Method<&Animator::SetFloat>("SetFloat");
  c.Method<&Animator::GetBool>("GetBool");
  c.Method<&Animator::SetBool>("SetBool");
}

}  // namespace Engine
