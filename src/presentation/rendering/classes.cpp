/*
 * Registers the rendering components with the engine in one call, followed by the three property
 * types nested in MaterialModifier. The nested types are classes of their own to the registry, so
 * each has its own line beside the one for MaterialModifier.
 */
#include "presentation/rendering/classes.h"

#include "presentation/rendering/fix_shadow_cam.h"
#include "presentation/rendering/game_dither_fade_control.h"
#include "presentation/rendering/game_water_edge.h"
#include "presentation/rendering/highlight_effect_ctrl.h"
#include "presentation/rendering/map_player_check_collider.h"
#include "presentation/rendering/material_modifier.h"
#include "presentation/rendering/real_shadow.h"
#include "presentation/rendering/shader_change.h"
#include "presentation/rendering/x_planar_reflection.h"

namespace Tessark {

void RegisterRenderingClasses() {
  Register<FixShadowCam>();
  Register<GameDitherFadeControl>();
  Register<GameWaterEdge>();
  Register<HighlightEffectCtrl>();
  Register<MapPlayerCheckCollider>();
  Register<MaterialModifier>();
  Register<RealShadow>();
  Register<ShaderChange>();
  Register<XPlanarReflection>();
  Register<MaterialModifier::Color4Prop>();
  Register<MaterialModifier::Float4Prop>();
  Register<MaterialModifier::Vector4Prop>();
}

}  // namespace Tessark
