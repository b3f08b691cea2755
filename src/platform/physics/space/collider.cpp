/*
 * Passes changes on to `Physics`, but only while the collider runs. `OnEnable` therefore notes a
 * change of shape, which covers whatever was set before, and `OnDisable` takes the collider out.
 */
#include "platform/physics/space/collider.h"

#include "platform/physics/space/physics.h"
#include "platform/scene/transform.h"

namespace Engine {

void Collider::OnEnable() {
  transform().ReportMoves();
  NoteChange(true);
}

void Collider::OnDisable() { Use<Physics>().Remove(*this); }

void Collider::NoteChange(bool of_shape) {
  if (IsRunning()) Use<Physics>().NoteChange(*this, of_shape);
}

void Collider::Declare(Class<Collider>& c) {
  c.Name("Engine.Collider").Base<SwitchableComponent>();
  c.Field<&Collider::is_trigger>("is_trigger");
  c.Property<&Collider::center, &Collider::set_center>("center");
}

}  // namespace Engine
