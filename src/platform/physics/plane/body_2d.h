#pragma once

#include <vector>

#include "platform/physics/plane/collider_2d.h"
#include "platform/scene/scene_object.h"

class b2Body;
class b2Fixture;
class b2World;

namespace Engine {

class RigidBody2D;

/// One scene object in the simulation, made from its running colliders and rigid body. Their
/// fields are read anew at every step and limited to what the solver can bear.
class Body2D {
 public:
  Body2D(b2World& world, SceneObject& object);
  Body2D(const Body2D&) = delete;
  Body2D& operator=(const Body2D&) = delete;
  ~Body2D();

  /// Before a step. False when nothing of the object takes part any more.
  bool Read();

  /// After a step.
  void Write();

  b2Body& body() const { return *body_; }
  const Vector2& velocity_before_step() const { return velocity_before_step_; }

  static Body2D& Of(b2Fixture& fixture);
  static Ref<Collider2D> ColliderOf(b2Fixture& fixture);

 private:
  /// All that a fixture is made from.
  struct Outline {
    Ref<Collider2D> collider;
    Collider2D::Shape shape;
    Vector2 offset;
    bool is_trigger;
    float friction;
    float bounciness;

    bool operator==(const Outline&) const = default;
  };

  RigidBody2D* FindRigidBody() const;
  void ReadOutlines();
  void RebuildFixtures();
  void ReadMotion(const RigidBody2D* rigid);
  void ReadPose();

  Ref<SceneObject> object_;
  b2Body* body_;
  std::vector<Outline> outlines_;
  std::vector<Outline> built_outlines_;
  std::optional<uint32_t> pose_version_;
  Vector2 velocity_before_step_;
};

}  // namespace Engine
