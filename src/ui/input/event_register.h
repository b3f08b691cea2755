#pragma once

#include "core/engine.h"

namespace Tessark {

/// Lets scripts listen to the control on the same object. Each event has the methods
/// `Registe<Event>(func)`, which adds one more listener, and `Unregiste<Event>()`, which removes
/// all that any code has added. Without the control they do nothing.
class EventRegister : public ScriptComponent {
 public:
  static void Declare(Class<EventRegister>& c);
};

}  // namespace Tessark
