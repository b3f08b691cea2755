/*
 * Registers the UI types in four groups, which RegisterClasses runs in turn: canvases, graphics,
 * events and controls. The Declare functions describe a type's name, base and fields, while the
 * lists here name the types to register.
 */
#include "platform/ui/classes.h"

#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/dropdown.h"
#include "platform/ui/controls/input_field.h"
#include "platform/ui/controls/layout_element.h"
#include "platform/ui/controls/scroll_rect.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/events/event_system.h"
#include "platform/ui/events/event_trigger.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/mask.h"
#include "platform/ui/graphics/mesh_modifier.h"
#include "platform/ui/graphics/raw_image.h"
#include "platform/ui/text/text.h"
#include "platform/ui/text/text_mesh_label.h"

namespace Engine::UI {
namespace {

// A class may come before an enum that its fields use: CanvasScaler has a ScreenMatchMode field
// and is registered first.
void RegisterCanvases() {
  Register<RectTransform>();
  Register<Canvas>();
  Register<RenderMode>();
  Register<CanvasGroup>();
  Register<CanvasScaler>();
  Register<ScreenMatchMode>();
}

void RegisterGraphics() {
  Register<VertexBuffer>();
  Register<Graphic>();
  Register<Image>();
  Register<RawImage>();
  Register<Mask>();
  Register<MeshModifier>();
  Register<Font>();
  Register<FontStyle>();
  Register<CharacterInfo>();
  Register<TextAlignment>();
  Register<TextGraphic>();
  Register<Text>();
  Register<TextMeshLabel>();
}

// EventTrigger::Entry is a nested type and has its own line beside EventTrigger.
void RegisterEvents() {
  Register<EventData>();
  Register<PointerEventData>();
  Register<EventKind>();
  Register<EventSystem>();
  Register<AuthoredCall>();
  Register<ControlEvent>();
  Register<EventTrigger>();
  Register<EventTrigger::Entry>();
}

// Selectable stands ahead of Button, Dropdown and InputField, which name it as their base when
// they are declared.
void RegisterControls() {
  Register<Selectable>();
  Register<Button>();
  Register<Toggle>();
  Register<Slider>();
  Register<Dropdown>();
  Register<InputField>();
  Register<Movement>();
  Register<ScrollRect>();
  Register<LayoutElement>();
}

}  // namespace

void RegisterClasses() {
  RegisterCanvases();
  RegisterGraphics();
  RegisterEvents();
  RegisterControls();
}

}  // namespace Engine::UI
