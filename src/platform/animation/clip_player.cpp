/*
 * Plays clips by handing named requests to a ClipBlender. AddClip fills the list of clips and the
 * blender together, so that each clip has a state under its name. While enabled the component is
 * on the roster of the animation phase, and Step moves the blender on by the frame's time;
 * disabling takes it off and stops the clips.
 */
#include "platform/animation/clip_player.h"

#include "platform/reflect/list.h"
#include "platform/scene/phase_roster.h"
#include "platform/system/time.h"

namespace Engine {

using Players = PhaseRoster<ClipPlayer, Phase::kAnimation>;

void ClipPlayer::set_clips(const std::vector<Shared<AnimationClip>>& clips) {
  for (const Shared<AnimationClip>& clip : clips) AddClip(*clip);
}

void ClipPlayer::AddClip(AnimationClip& clip) {
  std::erase_if(clips_, [&](const auto& other) { return other->name() == clip.name(); });
  blender_.Add(clip.name(), clips_.emplace_back(Share(clip)));
}

Shared<ClipState> ClipPlayer::GetState(const std::string& name) const {
  ClipState* state = blender_.Find(name);
  return state ? Share(*state) : nullptr;
}

ClipState& ClipPlayer::StateOf(const std::string& name) const {
  ClipState* state = blender_.Find(name);
  if (!state) throw Error("{} has no clip named {}", object().name(), name);
  return *state;
}

void ClipPlayer::Play(const std::string& name) {
  ClipState& state = StateOf(name);
  // A clip that runs backwards starts at its end: at speed -1 one of 2 seconds begins at 2. This
  // must come before the fade, which marks the state as playing.
  if (!state.is_playing()) state.time = state.speed < 0 ? state.clip->length() : 0;
  blender_.CrossFade(state, 0);
}

void ClipPlayer::CrossFade(const std::string& name, float seconds) {
  // Unlike Play this does not set the time, so a clip stopped midway goes on from there.
  blender_.CrossFade(StateOf(name), seconds);
}

void ClipPlayer::Blend(const std::string& name, float weight, float seconds) {
  StateOf(name).FadeTo(weight, seconds);
}

void ClipPlayer::Step() { blender_.Advance(Time::delta_time(), object()); }

void ClipPlayer::OnEnable() {
  Players::Add(*this);
  if (!auto_play.empty()) Play(auto_play);
}

void ClipPlayer::OnDisable() {
  Players::Remove(*this);
  Stop();
}

void ClipPlayer::Declare(Class<ClipPlayer>& c) {
  c.Name("Engine.ClipPlayer").Base<SwitchableComponent>();
  c.Property<&ClipPlayer::clips, &ClipPlayer::set_clips>("clips", kAuthored);
  c.Field<&ClipPlayer::auto_play>("auto_play");
  c.Property<&ClipPlayer::is_playing>("is_playing");
  c.Method<&ClipPlayer::AddClip>("AddClip");
  c.Method<&ClipPlayer::GetState>("GetState");
  c.Method<&ClipPlayer::Play>("Play");
  c.Method<&ClipPlayer::CrossFade>("CrossFade");
  c.Method<&ClipPlayer::Blend>("Blend");
  c.Method<&ClipPlayer::Stop>("Stop");
}

}  // namespace Engine
