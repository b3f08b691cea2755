/*
 * Binds the listener for scripts; its handlers, inline in the header, pass the pointer data to the
 * delegate stored under the event's name in `KeyedEvents`.
 */
#include "ui/input/event_trigger_listener.h"

namespace Tessark {

void EventTriggerListenerDelegate::Declare(Class<EventTriggerListenerDelegate>& c) {
  c.Name("EventTriggerListener.EventTriggerDelegate").Base<Delegate>().WithoutClassTable();
}

Ref<EventTriggerListener> EventTriggerListener::Get(SceneObject& go) {
  return go.GetComponent<EventTriggerListener>();
}

void EventTriggerListener::Declare(Class<EventTriggerListener>& c) {
  using T = EventTriggerListener;
  c.Name("EventTriggerListener").Base<UI::EventTrigger>();
  // Adds registration, removal and the `eventInfos` field, which come from the template base
  // rather than `UI::EventTrigger`.
  DeclareKeyedEvents(c);
  c.Method<&T::Get>("Get");
  c.Method<&T::OnPointerClick>("OnPointerClick");
  c.Method<&T::OnPointerDown>("OnPointerDown");
  c.Method<&T::OnPointerUp>("OnPointerUp");
  c.Method<&T::OnBeginDrag>("OnBeginDrag");
  c.Method<&T::OnDrag>("OnDrag");
  c.Method<&T::OnEndDrag>("OnEndDrag");
}

}  // namespace Tessark
