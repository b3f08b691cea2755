#pragma once

#include <memory>

#include "platform/physics/contact_tracker.h"
#include "platform/physics/plane/body_2d.h"
#include "platform/system/world.h"

namespace Engine {

/// Simulates the bodies of the x-y plane, and reports their contacts after each fixed step.
class Physics2D : public Service {
 public:
  Physics2D();
  ~Physics2D() override;

  /// The pull on every body, in world units a second per second.
  static Vector2 gravity();
  static void set_gravity(const Vector2& gravity);

  /// The object takes part for as long as it has a running collider or rigid body.
  void Watch(SceneObject& object);
  void EndContactsOf(const Collider2D& collider) { contacts_.EndContactsOf(collider); }

  static void Declare(Class<Physics2D>& c);

 private:
  void Step();
  void FindCollisions();
  void FindOverlaps(b2Fixture& trigger);

  std::unique_ptr<b2World> world_;
  OrderedMap<Ref<SceneObject>, std::unique_ptr<Body2D>> bodies_;
  ContactTracker contacts_;
};

}  // namespace Engine
