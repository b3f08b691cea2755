/*
 * Shrinks the object on pointer down and grows it back on pointer up, with both targets worked out
 * from last_scale.
 */
#include "ui/widgets/button_do_scale.h"

#include "platform/tween/tweens.h"

namespace Tessark {

void ButtonDoScale::OnCreate() {
  btn = object().GetComponent<UI::Button>();
  last_scale = transform().local_scale();
}

void ButtonDoScale::OnPointerDown(UI::PointerEventData&) {
  if (!btn) return;
  if (cur_tween && cur_tween->IsActive()) {
    cur_tween->Kill();
    // Growing back may still be under way at a quick second press. Without the reset, a scale of
    // 0.95 would pass for the one at rest and shrink to 0.855.
    transform().set_local_scale(last_scale);
  }
  if (!btn->interactable()) return;
  // Under a second finger the current scale is not the one at rest.
  if (!std::exchange(shrunk_, true)) last_scale = transform().local_scale();
  cur_tween = Tweens::Scale(transform(), last_scale * pressed_scale, anim_time);
}

// Does not ask whether the button is interactable, so one disabled while held still grows back.
void ButtonDoScale::OnPointerUp(UI::PointerEventData&) {
  if (!btn) return;
  if (cur_tween && cur_tween->IsActive()) cur_tween->Kill(true);
  shrunk_ = false;
  cur_tween = Tweens::Scale(transform(), last_scale, anim_time);
}

void ButtonDoScale::Declare(Class<ButtonDoScale>& c) {
  c.Name("Tessark.ButtonDoScale").Base<ScriptComponent>();
  c.Field<&ButtonDoScale::pressed_scale>("pressed_scale");
  c.Field<&ButtonDoScale::anim_time>("anim_time");
}

}  // namespace Tessark
