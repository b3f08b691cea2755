/*
 * Flips a stored state on a click or submit and shows it through the check mark's opacity.
 */
#include "platform/ui/controls/toggle.h"

namespace Engine::UI {

void Toggle::set_is_on(bool is_on) {
  // Setting the current state again ends here, so a listener that writes the same state back
  // causes no further report.
  if (std::exchange(is_on_, is_on) == is_on) return;
  Show();
  on_value_changed->Raise(ToValue(is_on));
}

void Toggle::OnSubmit(EventData&) {
  if (TakesInput()) set_is_on(!is_on_);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  Show();
}

void Toggle::Show() {
  if (check_mark) check_mark->tint.a = is_on_ ? 1 : 0;
}

void Toggle::Declare(Class<Toggle>& c) {
  c.Name("Engine.UI.Toggle").Base<Selectable>();
  c.Field<&Toggle::check_mark>("check_mark");
  c.Property<&Toggle::is_on, &Toggle::set_is_on>("is_on");
  c.Field<&Toggle::on_value_changed>("on_value_changed");
}

}  // namespace Engine::UI
