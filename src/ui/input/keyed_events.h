#pragma once

#include <optional>
#include <string>

#include "core/engine.h"
#include "platform/reflect/delegate.h"
#include "platform/ui/events/event_data.h"

namespace Tessark {

/// What a component inherits in order to keep one callback of this kind per event name.
template <class Kind>
class KeyedEvents {
 public:
  /// None until the first registration.
  std::optional<Dictionary<std::string, Shared<Kind>>> eventInfos;

  void RegisteEvent(const std::string& eventType, Shared<Kind> eventTriggerDelegate) {
    if (!eventInfos) eventInfos.emplace();
    (*eventInfos)[eventType] = std::move(eventTriggerDelegate);
  }

  void RemoveAllListeners() {
    if (eventInfos) eventInfos->Clear();
  }

 protected:
  void Dispatch(const std::string& key, SceneObject& object, const Value& data) const {
    const Shared<Kind>* callback = eventInfos ? eventInfos->Find(key) : nullptr;
    if (callback && *callback) (*callback)->Invoke(object, data);
  }

  template <class T>
  static void DeclareKeyedEvents(Class<T>& c) {
    /// Makes the delegate hear the event of that name, such as "OnPointerDown", in place of the one
    /// before; make it with `DelegateFactory`, since a plain function is refused.
    c.template Method<&T::RegisteEvent>("RegisteEvent");
    /// Forgets every registered delegate.
    c.template Method<&T::RemoveAllListeners>("RemoveAllListeners");
    /// The registered delegates by event name; nil until the first registration.
    c.template Field<&T::eventInfos>("eventInfos", kScripted);
  }
};

}  // namespace Tessark
