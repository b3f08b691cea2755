#pragma once

#include "platform/ui/events/event_trigger.h"
#include "ui/input/keyed_events.h"

namespace Tessark {

/// Called with the scene object and the event's data.
class EventTriggerListenerDelegate : public Delegate {
 public:
  static void Declare(Class<EventTriggerListenerDelegate>& c);
};

/// Hands clicks, presses and drags to callbacks by name, in place of the authored entries.
class EventTriggerListener : public UI::EventTrigger,
                             public KeyedEvents<EventTriggerListenerDelegate> {
 public:
  using EventTriggerDelegate = EventTriggerListenerDelegate;

  /// The listener on the object, or nil; never adds one.
  static Ref<EventTriggerListener> Get(SceneObject& go);

  /// These tell the delegate of the event's name with the pointer's data; a click is "OnClick".
  void OnPointerClick(UI::PointerEventData& data) override { Tell("OnClick", data); }
  void OnPointerDown(UI::PointerEventData& data) override { Tell("OnPointerDown", data); }
  void OnPointerUp(UI::PointerEventData& data) override { Tell("OnPointerUp", data); }
  void OnBeginDrag(UI::PointerEventData& data) override { Tell("OnBeginDrag", data); }
  void OnDrag(UI::PointerEventData& data) override { Tell("OnDrag", data); }
  void OnEndDrag(UI::PointerEventData& data) override { Tell("OnEndDrag", data); }

  static void Declare(Class<EventTriggerListener>& c);

 private:
  void Tell(const char* key, UI::EventData& data) { Dispatch(key, object(), ToValue(data)); }
};

}  // namespace Tessark
