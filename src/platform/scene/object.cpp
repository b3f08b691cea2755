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
  c.Property<&Object::name, &Object::set_name>("name", kScripted);
  c.Method<&DestroyIfAlive>("Destroy");
  c.Static("Instantiate", [](Object& original) { return original.Clone(); });
}

}  // namespace Engine
