/*
 * Keeps the hovered, pressed and interactable flags of a control and shows them as a tint. Changes
 * go through SetState, which skips the tint while the component does not run; OnEnable then
 * catches up. Derived controls ask TakesInput before they act on an event.
 */
#include "platform/ui/controls/selectable.h"

#include "platform/ui/canvas_group.h"
#include "platform/ui/events/event_system.h"

namespace Engine::UI {

Selectable::Selectable(std::initializer_list<EventKind> kinds) : EventHandler(kinds) {
  using enum EventKind;
  // Taking `kSelect` makes this object the one that EventSystem::Press compares with the
  // selection, so pressing a selected control again does not deselect it.
  Take({kPointerEnter, kPointerExit, kPointerDown, kPointerUp, kSelect});
}

void Selectable::set_interactable(bool interactable) { SetState(interactable_, interactable); }

bool Selectable::TakesInput() const {
  return IsRunning() && interactable_ && CanvasGroup::AllowsInteraction(transform());
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (!TakesInput()) return;
  SetState(pressed_, true);
  EventSystem::Select(&object());
}

void Selectable::OnDisable() {
  // A component that does not run gets no exit or up events, so these flags would otherwise still
  // be set when it is enabled again.
  hovered_ = pressed_ = false;
  Tint();
  if (existing_service<EventSystem> && EventSystem::selected().get() == &object()) {
    EventSystem::Select(nullptr);
  }
}

void Selectable::SetState(bool& state, bool value) {
  state = value;
  if (IsRunning()) Tint();
}

void Selectable::Tint() {
  const Ref<Graphic> graphic = target_graphic ? target_graphic : object().GetComponent<Graphic>();
  if (!graphic) return;
  graphic->tint = !interactable_ ? disabled_color
                  : pressed_     ? pressed_color
                  : hovered_     ? highlighted_color
                                 : kWhite;
}

void Selectable::Declare(Class<Selectable>& c) {
  using T = Selectable;
  c.Name("Engine.UI.Selectable").Base<ScriptComponent>();
  c.Field<&T::target_graphic>("target_graphic");
  c.Field<&T::highlighted_color>("highlighted_color");
  c.Field<&T::pressed_color>("pressed_color");
  c.Field<&T::disabled_color>("disabled_color");
  c.Property<&T::interactable, &T::set_interactable>("interactable");
}

}  // namespace Engine::UI
