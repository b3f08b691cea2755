/*
 * Passes a control's report on to scene objects as messages and to script delegates as calls.
 */
#include "platform/ui/events/control_event.h"

#include "platform/base/guard.h"

namespace Engine::UI {

void AuthoredCall::Declare(Class<AuthoredCall>& c) {
  c.Name("Engine.UI.AuthoredCall").WithoutClassTable();
  c.Field<&AuthoredCall::target>("target");
  c.Field<&AuthoredCall::method>("method");
  c.Field<&AuthoredCall::argument>("argument");
}

void ControlEvent::Raise(const Value& value) {
  const Nesting nesting;
  // A receiver may drop the last other reference to this event; this one keeps both lists alive
  // until the loop and the listeners are done.
  const auto keep_alive = shared_from_this();
  for (const AuthoredCall& call : calls) {
    if (!call.target) continue;
    // An authored argument replaces the event's value, even when the event has one.
    call.target->SendMessage(call.method, call.argument ? ToValue(call.argument) : value);
  }
  listeners.Raise(value);
}

void ControlEvent::AddListener(EventAction& action) {
  listeners.Add([action = Share(action)](const Value& value) {
    // An event without a value calls the delegate without arguments, rather than with an empty
    // one.
    value.IsNone() ? action->Invoke() : action->Invoke(value);
  });
}

void ControlEvent::Declare(Class<ControlEvent>& c) {
  c.Name("Engine.UI.ControlEvent").Base<HostObject>();
  c.Field<&ControlEvent::calls>("calls", kAuthored);
  c.Method<&ControlEvent::AddListener>("AddListener");
  c.Method<&ControlEvent::RemoveAllListeners>("RemoveAllListeners");
}

}  // namespace Engine::UI
