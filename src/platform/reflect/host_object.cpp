#include "platform/reflect/host_object.h"

#include "platform/reflect/class.h"

namespace Engine {

void ThrowMissingObject() { throw Error("the object is missing or has been destroyed"); }

std::string HostObject::ToString() const { return GetType().name; }

void HostObject::Declare(Class<HostObject>& c) {
  c.Name("Runtime.Object");
  c.Constructor<>();
  c.Method<&HostObject::ToString>("ToString");
  c.Method<&HostObject::GetType>("GetType");
  /// Whether `other` is the same object, or a value equal to it, such as the same enumeration
  /// value. As with `==`, an object that is gone equals nil and every other that is gone.
  c.Method("Equals", [](const HostObject* self, const Value& other) {
    return self ? Value(*self) == other : other.IsNone();
  });
}

}  // namespace Engine
