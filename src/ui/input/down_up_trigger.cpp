/*
 * Passes pointer events on by name and decides between click and long press with one countdown. A
 * press starts it, `OnUpdate` runs it down and reports the long press at zero, and the release
 * reads what is left.
 */
#include "ui/input/down_up_trigger.h"

namespace Tessark {

using enum UI::EventKind;

void DownUpTriggerDelegate::Declare(Class<DownUpTriggerDelegate>& c) {
  c.Name("DownUpTrigger.EventTriggerDelegate").Base<Delegate>().WithoutClassTable();
}

// Clicks are not requested here, because `OnPointerUp` calls `OnPointerClick` itself.
DownUpTrigger::DownUpTrigger() : EventHandler({kPointerDown, kPointerUp, kPointerEnter}) {}

void DownUpTrigger::OnPointerDown(UI::PointerEventData& data) {
  if (longPressValid) {
    // Kept because the long press is reported from a later update, which has no event data.
    pointer_down_data = Share(data);
    pointer_down_time = longPressTime;
  }
  Dispatch("OnPointerDown", object(), ToValue(data));
}

void DownUpTrigger::OnPointerUp(UI::PointerEventData& data) {
  Dispatch("OnPointerUp", object(), ToValue(data));
  // Nothing left means that the long press was already reported. With a time of 1 second, a
  // release after 0.4 leaves 0.6 and clicks.
  if (longPressValid && pointer_down_time <= 0) return;
  if (!data.dragging) OnPointerClick(data);
  // Stops the countdown, or a long press would follow the release.
  pointer_down_time = 0;
}

void DownUpTrigger::OnPointerEnter(UI::PointerEventData& data) {
  Dispatch("OnPointerEnter", object(), ToValue(data));
}

void DownUpTrigger::OnPointerClick(UI::PointerEventData& data) {
  Dispatch("OnPointerClick", object(), ToValue(data));
}

void DownUpTrigger::OnPointerLongPress() {
  Dispatch("OnPointerLongPress", object(), ToValue(pointer_down_data));
}

void DownUpTrigger::OnUpdate() {
  if (!(pointer_down_time > 0)) return;
  pointer_down_time -= Time::delta_time();
  if (pointer_down_time <= 0) OnPointerLongPress();
}

void DownUpTrigger::Declare(Class<DownUpTrigger>& c) {
  using T = DownUpTrigger;
  c.Name("DownUpTrigger").Base<ScriptComponent>();
  DeclareKeyedEvents(c);
  c.Method<&T::OnPointerDown>("OnPointerDown");
  c.Method<&T::OnPointerUp>("OnPointerUp");
  c.Method<&T::OnPointerEnter>("OnPointerEnter");
  c.Method<&T::OnPointerClick>("OnPointerClick");
  c.Method<&T::OnPointerLongPress>("OnPointerLongPress");
  c.Field<&T::longPressValid>("longPressValid");
  c.Field<&T::longPressTime>("longPressTime");
}

}  // namespace Tessark
