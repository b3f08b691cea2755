#pragma once

#include <optional>
#include <string>

#include "platform/reflect/delegate.h"
#include "platform/reflect/event.h"
#include "platform/reflect/list.h"
#include "platform/scene/scene_object.h"

namespace Engine::UI {

/// A message that a scene file binds to an event.
struct AuthoredCall {
  Ref<SceneObject> target;
  std::string method;
  /// Without one, the method gets the event's value.
  std::optional<std::string> argument;

  static void Declare(Class<AuthoredCall>& c);
};

/// What a control reports, with one value or none: first to the authored calls, and then to the
/// listeners that code has added.
class ControlEvent : public HostObject {
 public:
  List<AuthoredCall> calls;
  Event<const Value&> listeners;

  void Raise(const Value& value = {});

  /// Makes the delegate hear each report, after those before it; a plain script function is
  /// refused, so make one with `DelegateFactory`.
  void AddListener(EventAction& action);
  /// The authored calls stay.
  void RemoveAllListeners() { listeners.Clear(); }

  static void Declare(Class<ControlEvent>& c);
};

}  // namespace Engine::UI
