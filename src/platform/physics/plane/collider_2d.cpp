/*
 * Brings 2D colliders into the simulation and declares their fields by name. Enabling one only
 * makes sure that its object is watched, since `Body2D` reads shapes and fields anew before each
 * step. Disabling one ends its contacts here, while its fixture is left to the next `Read`.
 */
#include "platform/physics/plane/collider_2d.h"

#include "platform/physics/plane/physics_2d.h"

namespace Engine {

void Collider2D::OnEnable() { Use<Physics2D>().Watch(object()); }

void Collider2D::OnDisable() { Use<Physics2D>().EndContactsOf(*this); }

void Collider2D::Declare(Class<Collider2D>& c) {
  c.Name("Engine.Collider2D").Base<SwitchableComponent>();
  c.Field<&Collider2D::is_trigger>("is_trigger");
  c.Field<&Collider2D::offset>("offset");
  c.Field<&Collider2D::friction>("friction");
  c.Field<&Collider2D::bounciness>("bounciness");
}

void BoxCollider2D::Declare(Class<BoxCollider2D>& c) {
  c.Name("Engine.BoxCollider2D").Base<Collider2D>();
  c.Field<&BoxCollider2D::size>("size");
}

void CircleCollider2D::Declare(Class<CircleCollider2D>& c) {
  c.Name("Engine.CircleCollider2D").Base<Collider2D>();
  c.Field<&CircleCollider2D::radius>("radius");
}

void Collision2D::Declare(Class<Collision2D>& c) {
  c.Name("Engine.Collision2D");
  c.Field<&Collision2D::collider>("collider");
  c.Field<&Collision2D::point>("point");
  c.Field<&Collision2D::normal>("normal");
  c.Field<&Collision2D::relative_velocity>("relative_velocity");
  /// The other side's scene object.
  c.Property("object", [](Collision2D& self) {
    // Null when `collider` is null, so a reader has to allow for a collision whose other side is
    // gone.
    return Ref<SceneObject>(self.collider ? &self.collider->object() : nullptr);
  });
}

}  // namespace Engine
