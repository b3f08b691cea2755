/*
 * Makes the image effects of this directory known to the engine, with one Register call for each
 * class that scripts can use. The two nested Params classes come ahead of the effects that contain
 * them. ScreenFilter and TimedScreenFilter have no entry: the filters built on them declare
 * ScriptComponent as their base.
 */
#include "presentation/image_effects/classes.h"

#include "presentation/image_effects/bloom.h"
#include "presentation/image_effects/camrea_resolution_setting.h"
#include "presentation/image_effects/custom_set_post_processing.h"
#include "presentation/image_effects/map_dynamic_mask.h"
#include "presentation/image_effects/multi_post_process.h"
#include "presentation/image_effects/post_process.h"
#include "presentation/image_effects/radial_blur_screen_filter.h"
#include "presentation/image_effects/rain_screen_filter.h"
#include "presentation/image_effects/reverse_color.h"

namespace Tessark {

void RegisterImageEffectClasses() {
  Register<Bloom::Params>();
  Register<MultiPostProcess::Params>();
  Register<Bloom>();
  Register<CamreaResolutionSetting>();
  Register<CustomSetPostProcessing>();
  Register<MapDynamicMask>();
  Register<MultiPostProcess>();
  Register<PostProcess>();
  Register<RadialBlurScreenFilter>();
  Register<RainScreenFilter>();
  Register<ReverseColor>();
}

}  // namespace Tessark
