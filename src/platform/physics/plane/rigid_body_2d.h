#pragma once

#include "platform/scene/component.h"

namespace Engine {

/// Moves its object in the x-y plane at every fixed step.
class RigidBody2D : public SwitchableComponent {
 public:
  /// A kinematic body goes at its velocity, and neither gravity nor collisions change that.
  bool is_kinematic = false;
  /// Whether collisions and forces leave its rotation as it is.
  bool freeze_rotation = false;
  /// Its mass, in the world's units; below 0.005 it counts as 0.005.
  float mass = 1;
  /// A factor on the world's gravity for this body; 0 lets it float.
  float gravity_scale = 1;
  /// How fast it goes, in world units a second.
  Vector2 velocity;
  /// In degrees per second.
  float angular_velocity = 0;

  static void Declare(Class<RigidBody2D>& c);

 private:
  void OnEnable() override;
};

}  // namespace Engine
