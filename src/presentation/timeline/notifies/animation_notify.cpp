/*
 * Plays a clip at the speed that fits it to the notify's span. The first begin with a clip caches
 * the clip player and the clip's state; the end takes the state from that cache to fade it out.
 * Without a clip the begin fills nothing, so the end finds an empty cache and returns.
 */
#include "presentation/timeline/notifies/animation_notify.h"

#include "platform/animation/clip_player.h"
#include "presentation/timeline/action.h"

namespace Tessark {
namespace {

/// A slower walk is this one mixed with standing still.
constexpr float kSlowestWalk = 0.5f;

}  // namespace

void AnimationNotify::NotifyBegin(NotifyState& notify_state) const {
  if (!animation) return;
  const std::string& clip = animation->name();
  std::vector<Value>& cache = notify_state.cache;
  if (cache.empty()) {
    const Ref<ClipPlayer> found = notify_state.obj->GetComponent<ClipPlayer>();
    if (!found) throw Error("the object has no clip player");
    // This is stored even when the state is none, so later begins skip the search but still reach
    // the throw below.
    cache = {ToValue(found), ToValue(found->GetState(clip))};
  }
  if (cache[1].IsNone()) throw Error("the clip player has no clip named {}", clip);
  ClipPlayer& player = FromValue<ClipPlayer>(cache[0]);
  ClipState& state = FromValue<ClipState>(cache[1]);

  const float span = end_time - begin_time;
  // A 2 s clip over a 1 s span at action speed 1 gives 2; an empty span skips the division.
  const float speed = notify_state.action.speed * (span > 0 ? animation->length() / span : 1);
  const bool is_slow_walk = speed < kSlowestWalk && clip == "walk";
  if (!is_slow_walk) state.time = 0;
  state.speed = is_slow_walk ? kSlowestWalk : speed;
  player.CrossFade(clip, fade_time);
  if (!is_slow_walk) return;
  // Speed 0.3 plays the walk at 0.5 with weight 0.6 and leaves 0.4 for idle.
  player.Blend(clip, speed / kSlowestWalk, fade_time);
  player.Blend("idle", 1 - speed / kSlowestWalk, fade_time);
}

void AnimationNotify::NotifyEnd(NotifyState& notify_state) const {
  const std::vector<Value>& cache = notify_state.cache;
  if (!cache.empty() && !cache[1].IsNone()) FromValue<ClipState>(cache[1]).FadeTo(0, fade_time);
}

void AnimationNotify::Declare(Class<AnimationNotify>& c) {
  c.Name("Tessark.Action.AnimationNotify").Base<Notify>().WithoutClassTable();
  c.Field<&AnimationNotify::animation>("animation", kAuthored);
  c.Field<&AnimationNotify::fade_time>("fade_time", kAuthored);
}

}  // namespace Tessark
