/*
 * Keeps a Box2D body in step with a scene object. Read carries the object's outlines, pose and
 * motion into the body, and Write brings the velocity and pose back. Two records spare needless
 * work: built_outlines_ holds what the fixtures were made from, and pose_version_ the transform's
 * version last read or written.
 */
#include "platform/physics/plane/body_2d.h"

#include <box2d/box2d.h>

#include "platform/physics/plane/rigid_body_2d.h"

namespace Engine {
namespace {

constexpr float kSmallest = 0.005f;
constexpr float kLargest = 100'000;

/// NaN gives the value nearest to zero.
float Limited(float value, float low = -kLargest, float high = kLargest) {
  // Clamping alone would pass NaN on, as comparisons with it are false. With a low of 0.005, NaN
  // gives 0.005.
  return std::clamp(std::isnan(value) ? 0 : value, low, high);
}

Vector2 Limited(const Vector2& v, float low = -kLargest) {
  return {Limited(v.x, low), Limited(v.y, low)};
}

b2Vec2 ToBox2D(const Vector2& v) { return {v.x, v.y}; }

}  // namespace

Body2D::Body2D(b2World& world, SceneObject& object) : object_(&object) {
  b2BodyDef definition;
  // The address leads from a fixture back to this object, which must not move while the body
  // exists.
  definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
  body_ = world.CreateBody(&definition);
}

Body2D::~Body2D() { body_->GetWorld()->DestroyBody(body_); }

Body2D& Body2D::Of(b2Fixture& fixture) {
  return *reinterpret_cast<Body2D*>(fixture.GetBody()->GetUserData().pointer);
}

Ref<Collider2D> Body2D::ColliderOf(b2Fixture& fixture) {
  // The index belongs to the list that the fixtures were built from; outlines_ may have been read
  // anew since.
  return Of(fixture).built_outlines_[fixture.GetUserData().pointer].collider;
}

RigidBody2D* Body2D::FindRigidBody() const {
  RigidBody2D* rigid = object_->FindComponent<RigidBody2D>();
  return rigid && rigid->IsRunning() ? rigid : nullptr;
}

bool Body2D::Read() {
  if (!object_) return false;
  const RigidBody2D* rigid = FindRigidBody();
  ReadOutlines();
  if (!rigid && outlines_.empty()) return false;
  ReadPose();
  if (outlines_ != built_outlines_) RebuildFixtures();
  // Comes last, since it measures built_outlines_, and since destroying fixtures resets the mass
  // that it sets.
  ReadMotion(rigid);
  return true;
}

void Body2D::ReadOutlines() {
  // Rounded, or the last digits of a turning object's scale would rebuild it in every step.
  const Vector2 scale = glm::round(Vector2(object_->transform().world_scale()) * 4096.0f) / 4096.0f;
  outlines_.clear();
  for (Component* component : object_->components()) {
    Collider2D* collider = As<Collider2D>(component);
    if (!collider || !collider->IsRunning()) continue;
    // The size takes the scale without its sign, the offset with it: at a scale of -2 an offset of
    // 0.5 becomes -1.
    const Collider2D::Shape shape = collider->ShapeAt(glm::abs(scale));
    outlines_.push_back({collider,
                         {Limited(shape.half_size, kSmallest), Limited(shape.radius, 0)},
                         Limited(collider->offset * scale),
                         collider->is_trigger,
                         Limited(collider->friction, 0),
                         Clamp01(collider->bounciness)});
  }
}

void Body2D::RebuildFixtures() {
  while (b2Fixture* fixture = body_->GetFixtureList()) body_->DestroyFixture(fixture);
  // Replaced only now, as destroying a touching fixture reports the end of its contact, and a
  // listener may still look up its collider in the old list.
  built_outlines_ = outlines_;
  for (uintptr_t index = 0; const Outline& outline : built_outlines_) {
    b2CircleShape circle;
    circle.m_radius = outline.shape.radius;
    circle.m_p = ToBox2D(outline.offset);
    b2PolygonShape box;
    box.SetAsBox(outline.shape.half_size.x, outline.shape.half_size.y, circle.m_p, 0);

    b2FixtureDef definition;
    definition.shape = outline.shape.radius > 0 ? static_cast<b2Shape*>(&circle) : &box;
    definition.isSensor = outline.is_trigger;
    definition.friction = outline.friction;
    definition.restitution = outline.bounciness;
    definition.userData.pointer = index++;
    body_->CreateFixture(&definition);
  }
}

void Body2D::ReadPose() {
  const Transform& transform = object_->transform();
  if (std::exchange(pose_version_, transform.version()) == transform.version()) return;
  const Vector3 right = transform.right();
  body_->SetTransform(ToBox2D(Limited(transform.position())),
                      Limited(std::atan2(right.y, right.x)));
  body_->SetAwake(true);
}

void Body2D::ReadMotion(const RigidBody2D* rigid) {
  velocity_before_step_ = rigid ? Limited(rigid->velocity) : Vector2();
  if (!rigid) return body_->SetType(b2_staticBody);
  body_->SetType(rigid->is_kinematic ? b2_kinematicBody : b2_dynamicBody);
  body_->SetFixedRotation(rigid->freeze_rotation);
  body_->SetGravityScale(Limited(rigid->gravity_scale));

  // It turns about its origin, as a disc that reaches to its furthest edge would.
  float reach = kSmallest;
  for (const Outline& each : built_outlines_) {
    // A box of half size 3 by 4 reaches 5, to its corner. With an offset of 12 the reach is 17,
    // and a mass of 2 gets an inertia of 2 * 17 * 17 / 2 = 289.
    const float extent = std::max(each.shape.radius, Magnitude(each.shape.half_size));
    reach = std::max(reach, Magnitude(each.offset) + extent);
  }
  const float mass = Limited(rigid->mass, kSmallest);
  const b2MassData mass_data{mass, b2Vec2_zero, mass * reach * reach / 2};
  // Set after the type and the fixed rotation, since a change of either makes Box2D compute the
  // mass anew from fixtures that have no density.
  body_->SetMassData(&mass_data);
  body_->SetLinearVelocity(ToBox2D(velocity_before_step_));
  body_->SetAngularVelocity(
      rigid->freeze_rotation ? 0 : Limited(rigid->angular_velocity) * kDegreesToRadians);
}

void Body2D::Write() {
  RigidBody2D* rigid = FindRigidBody();
  if (!rigid) return;
  rigid->velocity = {body_->GetLinearVelocity().x, body_->GetLinearVelocity().y};
  rigid->angular_velocity = body_->GetAngularVelocity() * kRadiansToDegrees;
  if (!body_->IsAwake()) return;
  Transform& transform = object_->transform();
  transform.set_position({body_->GetPosition().x, body_->GetPosition().y, transform.position().z});
  if (!rigid->freeze_rotation)
    transform.set_euler_angles({0, 0, body_->GetAngle() * kRadiansToDegrees});
  // Noted after the setters, or the next Read would take this write for a move from outside and
  // wake the body in each step.
  pose_version_ = transform.version();
}

}  // namespace Engine
