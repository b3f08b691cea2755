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

  /// Whether a press held for `longPressTime` is a long press rather than a click.
  bool longPressValid = true;
  /// How long, in seconds, a press must be held to be a long press.
  float longPressTime = 1;

  DownUpTrigger();

  /// Tells "OnPointerDown" with the pointer's data, and starts timing a long press.
  void OnPointerDown(UI::PointerEventData& data) override;
  /// Tells "OnPointerUp", and then "OnPointerClick" unless the press was long or dragged.
  void OnPointerUp(UI::PointerEventData& data) override;
  /// Tells "OnPointerEnter" with the pointer's data.
  void OnPointerEnter(UI::PointerEventData& data) override;
  /// Tells "OnPointerClick" with the pointer's data.
  void OnPointerClick(UI::PointerEventData& data) override;
  /// Tells "OnPointerLongPress" with the data of the press.
  void OnPointerLongPress();

  static void Declare(Class<DownUpTrigger>& c);

 private:
  void OnUpdate() override;

  /// What is left of the long press's time.
  float pointer_down_time = 0;
  Shared<UI::PointerEventData> pointer_down_data;
};

}  // namespace Tessark
