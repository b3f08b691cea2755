#pragma once

#include <memory>
#include <string>

#include "platform/system/world.h"

namespace Engine {

/// Holds what serves an interface to an outside service in this world.
template <class Interface>
struct Provider : Service {
  std::shared_ptr<Interface> current;
};

/// Puts a real service in the place of its stand-in.
template <class Interface>
void Provide(std::shared_ptr<Interface> service) {
  Use<Provider<Interface>>().current = std::move(service);
}

/// What has been provided, or else a stand-in.
template <class Interface, class StandIn>
Interface& Provided() {
  std::shared_ptr<Interface>& current = Use<Provider<Interface>>().current;
  if (current) return *current;
  if constexpr (std::derived_from<StandIn, HostObject>) {
    current = Make<StandIn>();
  } else {
    current = std::make_shared<StandIn>();
  }
  return *current;
}

/// The road by which a platform reports: at the start of the next frame, the method of this name
/// gets the text on the scene object of that name. Any thread may call this.
void PostPlatformMessage(std::string object_name, std::string method_name, std::string text);

}  // namespace Engine
