#pragma once

#include "platform/ui/events/control_event.h"
#include "platform/ui/events/event_handler.h"

namespace Engine::UI {

/// Takes every event of its element, and raises the entries of that kind with the event's data.
class EventTrigger : public ScriptComponent, public EventHandler {
 public:
  /// The callbacks that one kind of event raises.
  class Entry : public ControlEvent {
   public:
    /// The kind of event that raises it.
    EventKind kind = EventKind::kPointerClick;

    static void Declare(Class<Entry>& c);
  };

  /// The entries, one for each kind that it raises; a host list.
  List<Shared<Entry>> entries;

  EventTrigger() : EventHandler({}) { TakeAll(); }

  static void Declare(Class<EventTrigger>& c);

 private:
  void OnEvent(EventKind kind, EventData& data) override;
};

}  // namespace Engine::UI
