/*
 * Registers the physics classes, those for space first and then those for the plane, with Collider
 * and Collider2D ahead of the shapes in their group.
 */
#include "platform/physics/classes.h"

#include "platform/physics/plane/physics_2d.h"
#include "platform/physics/plane/rigid_body_2d.h"
#include "platform/physics/space/colliders.h"
#include "platform/physics/space/physics.h"

namespace Engine {

void RegisterPhysicsClasses() {
  Register<Physics>();
  Register<Collider>();
  Register<BoxCollider>();
  Register<SphereCollider>();
  Register<CapsuleCollider>();
  Register<MeshCollider>();

  Register<Physics2D>();
  Register<Collider2D>();
  Register<BoxCollider2D>();
  Register<CircleCollider2D>();
  Register<Collision2D>();
  Register<RigidBody2D>();
}

}  // namespace Engine
