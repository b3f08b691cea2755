/*
 * Registers the UI classes, so that their `Declare` functions have effect, through one public
 * function that runs four private helpers in turn. A helper is a flat list with one `Register`
 * call per type, and nested delegates, enums and records have calls of their own beside the class
 * that holds them. The input group also adds to `DelegateFactory`, which is what ties script
 * functions to the two components that keep typed delegates. A new UI class needs both its include
 * and a line in one of the helpers.
 */
#include "ui/classes.h"

#include "core/binding/delegate_factory.h"
#include "ui/input/click_call_back.h"
#include "ui/input/down_up_trigger.h"
#include "ui/input/event_register.h"
#include "ui/input/event_trigger_listener.h"
#include "ui/input/game_obj_trigger.h"
#include "ui/masks/dynamic_wipe_mask.h"
#include "ui/masks/empty_raycast.h"
#include "ui/masks/erase_mask.h"
#include "ui/masks/hole_mask.h"
#include "ui/masks/mask_image.h"
#include "ui/masks/tessark_mask.h"
#include "ui/materials/disslove_ui.h"
#include "ui/materials/set_flash_light_tex_material.h"
#include "ui/placement/ui_depth.h"
#include "ui/placement/update_ui_position.h"
#include "ui/scroll/context.h"
#include "ui/scroll/my_scroll_ui_item.h"
#include "ui/scroll/my_scroll_view.h"
#include "ui/scroll/scroll_rect_ex.h"
#include "ui/scroll/scroll_rect_optimize.h"
#include "ui/text/dynamic_text.h"
#include "ui/text/font_util.h"
#include "ui/text/mix_text.h"
#include "ui/text/tag_data.h"
#include "ui/waves/photo_water_waves.h"
#include "ui/waves/waves_progress.h"
#include "ui/waves/waves_ui.h"
#include "ui/widgets/button_do_scale.h"
#include "ui/widgets/click_select_input_field.h"
#include "ui/widgets/toggle_anim.h"
#include "ui/widgets/tree_design_node.h"

namespace Tessark {
namespace {

// The two components built on `KeyedEvents` store delegates and refuse plain functions, so their
// delegate types are registered too and get factory methods below. `GameObjTrigger`,
// `EventRegister` and `ClickCallBack` take script functions directly and need neither.
void RegisterInputBridges() {
  Register<EventTriggerListener>();
  Register<EventTriggerListener::EventTriggerDelegate>();
  Register<DownUpTrigger>();
  Register<DownUpTrigger::EventTriggerDelegate>();
  Register<GameObjTrigger>();
  Register<EventRegister>();
  Register<ClickCallBack>();
  // Only extends the factory, which is not registered here. A further delegate type needs its own
  // `Wrap` line, named like these two with the outer class and the delegate joined by an
  // underscore.
  Class<DelegateFactory> c = Class<DelegateFactory>::Extend();
  /// The pointer callback of an `EventTriggerListener` that calls the function with the object and
  /// the event's data.
  c.Method<&DelegateFactory::Wrap<EventTriggerListener::EventTriggerDelegate>>(
      "EventTriggerListener_EventTriggerDelegate");
  /// The same for a `DownUpTrigger`.
  c.Method<&DelegateFactory::Wrap<DownUpTrigger::EventTriggerDelegate>>(
      "DownUpTrigger_EventTriggerDelegate");
}

void RegisterTextsAndLists() {
  Register<TagData>();
  Register<MixText>();
  Register<XCharacterInfo>();
  Register<FontUtil>();
  Register<DynamicText>();
  Register<Context>();
  Register<MyScrollUiItem>();
  Register<MyScrollView>();
  Register<ScrollRectOptimize>();
  Register<ScrollViewExParam>();
  Register<ScrollRectEx>();
}

void RegisterMasksAndEffects() {
  Register<TessarkMask>();
  Register<HoleMask>();
  Register<MaskImage>();
  Register<EmptyRaycast>();
  Register<DynamicWipeMask>();
  Register<EraseMask>();
  Register<DissloveUI>();
  Register<SetFlashLightTexMaterial>();
  Register<WavesUI>();
  // Registering `WavesUI` does not cover its nested enums, so they follow it.
  Register<WavesUI::enumMoveDirection>();
  Register<WavesUI::enumWavesDirection>();
  Register<WavesProgress>();
  Register<PhotoWaterWaves>();
}

void RegisterWidgets() {
  Register<UpdateUIPosition>();
  Register<UIDepth>();
  Register<ButtonDoScale>();
  Register<ToggleAnim>();
  Register<ClickSelectInputField>();
  Register<TreeDesignNode>();
  Register<TreeDesignNode::PredecessorNode>();
}

}  // namespace

void RegisterUiClasses() {
  RegisterInputBridges();
  RegisterTextsAndLists();
  RegisterMasksAndEffects();
  RegisterWidgets();
}

}  // namespace Tessark
