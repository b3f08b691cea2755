/*
 * Hands the effect pool, its instance record and the effect components to the class registry, with
 * one Register call per type. A component added to this group gets its include and its line here.
 */
#include "presentation/effects/classes.h"

#include "presentation/effects/animations/effect_anim_base.h"
#include "presentation/effects/animations/effect_color_anim.h"
#include "presentation/effects/animations/effect_delay_kill.h"
#include "presentation/effects/animations/effect_light_anim.h"
#include "presentation/effects/animations/effect_material_anim.h"
#include "presentation/effects/animations/effect_material_anim_base.h"
#include "presentation/effects/animations/effect_position_anim.h"
#include "presentation/effects/animations/effect_random_play.h"
#include "presentation/effects/animations/effect_rotation_anim.h"
#include "presentation/effects/animations/effect_scale_anim.h"
#include "presentation/effects/animations/effect_sprite_anim.h"
#include "presentation/effects/animations/effect_uv_anim.h"
#include "presentation/effects/effect_mgr.h"
#include "presentation/effects/helpers/effect_alert_area.h"
#include "presentation/effects/helpers/effect_billboard.h"
#include "presentation/effects/helpers/effect_delay_play.h"
#include "presentation/effects/helpers/effect_ground_decal.h"
#include "presentation/effects/helpers/effect_line.h"
#include "presentation/effects/helpers/effect_text_show.h"
#include "presentation/effects/helpers/face_to_camera.h"
#include "presentation/effects/helpers/particle_space_repeater.h"

namespace Tessark {

void RegisterEffectClasses() {
  Register<EffectMgr>();
  // The record that EffectMgr keeps in its two dictionaries. It derives from HostObject rather
  // than from a component class, and the fields it declares are kHidden.
  Register<EffectMgr::EffectInfo>();
  // The two animation bases stand ahead of the kinds derived from them, and EffectAnimBase ahead
  // of EffectMaterialAnimBase, which names it as its own base. A new kind placed below its base
  // keeps this order.
  Register<EffectAnimBase>();
  Register<EffectMaterialAnimBase>();
  Register<EffectColorAnim>();
  Register<EffectDelayKill>();
  Register<EffectLightAnim>();
  Register<EffectMaterialAnim>();
  Register<EffectPositionAnim>();
  Register<EffectRandomPlay>();
  Register<EffectRotationAnim>();
  Register<EffectScaleAnim>();
  Register<EffectSpriteAnim>();
  Register<EffectUVAnim>();
  Register<EffectAlertArea>();
  Register<EffectBillboard>();
  Register<EffectDelayPlay>();
  Register<EffectGroundDecal>();
  Register<EffectLine>();
  Register<EffectTextShow>();
  Register<FaceToCamera>();
  Register<ParticleSpaceRepeater>();
}

}  // namespace Tessark
