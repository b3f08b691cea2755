#pragma once

#include "platform/ui/events/event_handler.h"
#include "ui/input/keyed_events.h"

namespace Tessark {

/// Called with the scene object and the event's data.
class DownUpTriggerDelegate : public Delegate {
 public:
  static void Declare(Class<DownUpTriggerDelegate>& c);
};

/// Hands presses to callbacks by name, and tells a click from a long press. It takes no drags, so
/// a list around it still scrolls.
class DownUpTrigger : public ScriptComponent,
                      public UI::EventHandler,
                      public KeyedEvents<DownUpTriggerDelegate> {
 public:
  using EventTriggerDelegate = DownUpTriggerDelegate;

  bool longPressValid = true;
  float longPressTime = 1;

  DownUpTrigger();

  void OnPointerDown(UI::PointerEventData& data) override;
  void OnPointerUp(UI::PointerEventData& data) override;
  void OnPointerEnter(UI::PointerEventData& data) override;
  void OnPointerClick(UI::PointerEventData& data) override;
  void OnPointerLongPress();

  static void Declare(Class<DownUpTrigger>& c);

 private:
  void OnUpdate() override;

  /// What is left of the long press's time.
  float pointer_down_time = 0;
  Shared<UI::PointerEventData> pointer_down_data;
};

}  // namespace Tessark
