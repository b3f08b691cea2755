#include "platform/scene/object.h"

namespace Engine {
namespace {

/// Scripts destroy what may be gone already, which is no error.
void DestroyIfAlive(const Value& object) {
  if (!object.IsNone()) FromValue<Object>(object).Destroy();
}

}  // namespace

std::string Object::ToString() const { return fmt::format("{} ({})", name(), GetType().name); }

void Object::Declare(Class<Object>& c) {
  c.Name("Engine.Object").Base<HostObject>();
  /// The object's name.
  c.Property<&Object::name, &Object::set_name>("name", kScripted);
  /// Destroys the object at the end of the frame, and until then it is whole; nil or an object
  /// destroyed already is no error. After that the handle is false, and any use of it raises
  /// an error.
  c.Method<&DestroyIfAlive>("Destroy");
  /// A copy of the object and all below it, with references among them pointing into the copy;
  /// for a component, its counterpart on a copy of its scene object.
  c.Static("Instantiate", [](Object& original) { return original.Clone(); });
}

}  // namespace Engine
