/*
 * Registers the ordering components with the engine. The shared bases SiblingSorter and
 * OrnamentFader are not registered themselves; the classes derived from them name ScriptComponent
 * as their base instead.
 */
#include "presentation/ordering/classes.h"

#include "presentation/ordering/set_map_scene_bg_camera_position.h"
#include "presentation/ordering/sibling_mgr.h"
#include "presentation/ordering/sprite_layer_util.h"
#include "presentation/ordering/update_child_sibling_index.h"
#include "presentation/ordering/update_ornament_alpha.h"
#include "presentation/ordering/update_sprite_ornament_alpha.h"

namespace Tessark {

void RegisterOrderingClasses() {
  Register<SetMapSceneBgCameraPosition>();
  Register<SiblingMgr>();
  Register<SpriteLayerUtil>();
  Register<UpdateChildSiblingIndex>();
  Register<UpdateOrnamentAlpha>();
  Register<UpdateSpriteOrnamentAlpha>();
}

}  // namespace Tessark
