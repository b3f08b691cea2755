/*
 * Raises the button's event for a click or a submit, provided the button takes input.
 */
#include "platform/ui/controls/button.h"

namespace Engine::UI {

void Button::OnSubmit(EventData&) {
  if (TakesInput()) on_click->Raise();
}

void Button::Declare(Class<Button>& c) {
  c.Name("Engine.UI.Button").Base<Selectable>();
  c.Field<&Button::on_click>("on_click");
}

}  // namespace Engine::UI
