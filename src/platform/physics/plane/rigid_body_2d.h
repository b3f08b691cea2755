#pragma once

#include "platform/scene/component.h"

namespace Engine {

/// Moves its object in the x-y plane at every fixed step.
class RigidBody2D : public SwitchableComponent {
 public:
  /// A kinematic body goes at its velocity, and neither gravity nor collisions change that.
  bool is_kinematic = false;
  bool freeze_rotation = false;
  float mass = 1;
  float gravity_scale = 1;
  Vector2 velocity;
  /// In degrees per second.
  float angular_velocity = 0;

  static void Declare(Class<RigidBody2D>& c);

 private:
  void OnEnable() override;
};

}  // namespace Engine
