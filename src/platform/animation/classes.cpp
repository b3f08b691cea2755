/*
 * Runs one Register call for each reflected animation type, plain structs such as CurveKey as well
 * as host objects such as Curve, with the structs ahead of the classes that hold them.
 */
#include "platform/animation/classes.h"

#include "platform/animation/animation_clip.h"
#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/animation/clip_state.h"
#include "platform/animation/curve.h"
#include "platform/animation/gradient.h"

namespace Engine {

void RegisterAnimationClasses() {
  Register<CurveKey>();
  Register<Curve>();
  Register<GradientKey>();
  Register<Gradient>();
  Register<ClipTrack>();
  Register<ClipEvent>();
  Register<AnimationClip>();
  Register<ClipState>();
  Register<ClipPlayer>();
  Register<AnimatorState>();
  Register<AnimatorTransition>();
  Register<Animator>();
}

}  // namespace Engine
