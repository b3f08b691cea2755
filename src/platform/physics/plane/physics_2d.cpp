/*
 * Advances the Box2D world and turns what touches in it into listener calls. `Step` has each
 * `Body2D` read its components, runs the solver, writes the results back and gathers trigger
 * overlaps and collisions in `contacts_`. `FinishStep` comes last, because it needs the step's
 * full set of contacts. `Tell` is the function the tracker was given to report each stage with.
 */
#include "platform/physics/plane/physics_2d.h"

#include <box2d/box2d.h>

#include "platform/system/time.h"

namespace Engine {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

void Tell(ContactStage stage, const Contact& contact) {
  auto& other = static_cast<Collider2D&>(*contact.b);
  // Box2D's normal points from `a` to `b`, but a listener expects it to point away from the other
  // side. A ball `a` lying on a floor `b` has (0, -1) here and is told (0, 1).
  const Collision2D collision{&other, contact.point, -contact.normal, contact.relative_velocity};
  TellListeners<ContactListener2D>(*contact.a, [&](ContactListener2D& to) {
    switch (stage) {
      case ContactStage::kEnter:
        return contact.is_trigger ? to.OnTriggerEnter2D(other) : to.OnCollisionEnter2D(collision);
      case ContactStage::kStay:
        return contact.is_trigger ? to.OnTriggerStay2D(other) : to.OnCollisionStay2D(collision);
      case ContactStage::kExit:
        return contact.is_trigger ? to.OnTriggerExit2D(other) : to.OnCollisionExit2D(collision);
    }
  });
}

/// Box2D makes contacts only for dynamic bodies, so triggers ask for what lies in them.
class OverlapQuery : public b2QueryCallback {
 public:
  OverlapQuery(b2Fixture& trigger, ContactTracker& contacts)
      : trigger_(trigger), contacts_(contacts) {}

  bool ReportFixture(b2Fixture* other) override {
    // The query compares only bounding boxes, so the shapes themselves are tested here. Each has a
    // single child, hence the index 0.
    if (b2TestOverlap(trigger_.GetShape(), 0, other->GetShape(), 0,
                      trigger_.GetBody()->GetTransform(), other->GetBody()->GetTransform())) {
      contacts_.Add({Body2D::ColliderOf(trigger_), Body2D::ColliderOf(*other), true});
    }
    // True makes Box2D go on to the next fixture.
    return true;
  }

 private:
  b2Fixture& trigger_;
  ContactTracker& contacts_;
};

}  // namespace

Physics2D::Physics2D() : world_(std::make_unique<b2World>(b2Vec2(0, -9.81f))), contacts_(Tell) {
  World::Current().Schedule(Phase::kContacts, [this] { Step(); });
}

// Defaulted here, where `b2World` is a complete type. The world is declared before `bodies_`, so
// it outlives the bodies in it.
Physics2D::~Physics2D() = default;

Vector2 Physics2D::gravity() {
  const b2Vec2 gravity = Use<Physics2D>().world_->GetGravity();
  return {gravity.x, gravity.y};
}

void Physics2D::set_gravity(const Vector2& gravity) {
  // Written with a negation so that NaN is refused too; the old gravity then stays.
  if (!(Magnitude(gravity) <= 100'000)) throw Error("the gravity is too strong");
  Use<Physics2D>().world_->SetGravity({gravity.x, gravity.y});
}

void Physics2D::Watch(SceneObject& object) {
  // A collider and a rigid body of one object both come here, and the second finds the body
  // already made.
  std::unique_ptr<Body2D>& body = bodies_[&object];
  if (!body) body = std::make_unique<Body2D>(*world_, object);
}

void Physics2D::Step() {
  for (const auto& [object, body] : bodies_) {
    if (!body->Read()) bodies_.Remove(Ref<SceneObject>(object));
  }
  world_->Step(Time::kFixedStep, kVelocityIterations, kPositionIterations);
  for (const auto& [object, body] : bodies_) {
    Guard([&body = body] { body->Write(); });
    for (b2Fixture* each = body->body().GetFixtureList(); each; each = each->GetNext()) {
      if (each->IsSensor()) FindOverlaps(*each);
    }
  }
  FindCollisions();
  contacts_.FinishStep();
}

void Physics2D::FindCollisions() {
  for (b2Contact* contact = world_->GetContactList(); contact; contact = contact->GetNext()) {
    b2Fixture& a = *contact->GetFixtureA();
    b2Fixture& b = *contact->GetFixtureB();
    // The list also holds pairs whose boxes merely overlap. Sensors are left to `FindOverlaps`.
    if (!contact->IsTouching() || a.IsSensor() || b.IsSensor()) continue;
    b2WorldManifold place;
    contact->GetWorldManifold(&place);
    // The solver has already changed the velocities, so those from before the step are used: `a`
    // falling at (0, -5) onto a resting `b` gives (0, 5). Only the first contact point is passed
    // on.
    contacts_.Add({Body2D::ColliderOf(a),
                   Body2D::ColliderOf(b),
                   false,
                   {place.points[0].x, place.points[0].y},
                   {place.normal.x, place.normal.y},
                   Body2D::Of(b).velocity_before_step() - Body2D::Of(a).velocity_before_step()});
  }
}

void Physics2D::FindOverlaps(b2Fixture& trigger) {
  OverlapQuery query(trigger, contacts_);
  world_->QueryAABB(&query, trigger.GetAABB(0));
}

void Physics2D::Declare(Class<Physics2D>& c) {
  c.Name("Engine.Physics2D");
  c.Property<&Physics2D::gravity, &Physics2D::set_gravity>("gravity");
}

}  // namespace Engine
