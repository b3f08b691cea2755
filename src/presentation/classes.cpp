/*
 * Registers the classes of the presentation layer in one call. Groups with a registration function
 * of their own go through it, and the four classes at the end are registered directly, so a new
 * class in such a group belongs in the group's function.
 */
#include "presentation/classes.h"

#include "presentation/detail/classes.h"
#include "presentation/effects/classes.h"
#include "presentation/image_effects/classes.h"
#include "presentation/lines/x_line_renderer.h"
#include "presentation/lines/x_trail_renderer.h"
#include "presentation/ordering/classes.h"
#include "presentation/rendering/classes.h"
#include "presentation/sound/audio_mixer_mgr.h"
#include "presentation/timeline/classes.h"
#include "presentation/tween/anim_mgr.h"

namespace Tessark {

void RegisterPresentationClasses() {
  RegisterDetailClasses();
  RegisterEffectClasses();
  RegisterImageEffectClasses();
  RegisterOrderingClasses();
  RegisterRenderingClasses();
  RegisterTimelineClasses();
  Register<AnimMgr>();
  Register<AudioMixerMgr>();
  Register<XLineRenderer>();
  Register<XTrailRenderer>();
}

}  // namespace Tessark
