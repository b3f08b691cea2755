/*
 * Hands an event to the entries of its kind in list order, so several entries may share a kind;
 * null ones are skipped. Callbacks get the data as a script value.
 */
#include "platform/ui/events/event_trigger.h"

namespace Engine::UI {

void EventTrigger::OnEvent(EventKind kind, EventData& data) {
  for (const Shared<Entry>& entry : entries) {
    if (entry && entry->kind == kind) entry->Raise(ToValue(data));
  }
}

void EventTrigger::Entry::Declare(Class<Entry>& c) {
  c.Name("Engine.UI.EventTriggerEntry").Base<ControlEvent>();
  c.Constructor<>();
  c.Field<&Entry::kind>("kind");
}

void EventTrigger::Declare(Class<EventTrigger>& c) {
  c.Name("Engine.UI.EventTrigger").Base<ScriptComponent>();
  c.Field<&EventTrigger::entries>("entries");
}

}  // namespace Engine::UI
