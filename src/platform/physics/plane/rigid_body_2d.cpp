/*
 * Has the object watched by `Physics2D` when its rigid body is enabled, and declares the fields.
 * Disabling needs no call, as `Body2D` looks for running components again before each step.
 */
#include "platform/physics/plane/rigid_body_2d.h"

#include "platform/physics/plane/physics_2d.h"

namespace Engine {

void RigidBody2D::OnEnable() { Use<Physics2D>().Watch(object()); }

void RigidBody2D::Declare(Class<RigidBody2D>& c) {
  c.Name("Engine.RigidBody2D").Base<SwitchableComponent>();
  c.Field<&RigidBody2D::is_kinematic>("is_kinematic");
  c.Field<&RigidBody2D::freeze_rotation>("freeze_rotation");
  c.Field<&RigidBody2D::mass>("mass");
  c.Field<&RigidBody2D::gravity_scale>("gravity_scale");
  c.Field<&RigidBody2D::velocity>("velocity");
  c.Field<&RigidBody2D::angular_velocity>("angular_velocity");
}

}  // namespace Engine
