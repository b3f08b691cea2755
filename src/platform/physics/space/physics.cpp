/*
 * Keeps a Bullet collision world of the running colliders and answers rays, trigger overlaps and
 * pointer presses from it, without simulating any motion. Changes are only noted at first:
 * `NoteChange` puts a collider on the `stale` list, and `Refresh` places those listed before the
 * next ray or step needs them. Rays go through `Space::Cast`, which hands every hit to a callback,
 * and the pointer uses the same path by way of `Raycast`. `Step` tests each trigger against the
 * world and lets `contacts_` report through `TellTrigger`.
 */
#include "platform/physics/space/physics.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "platform/input/input.h"
#include "platform/reflect/list.h"
#include "platform/render/render_loop.h"

namespace Engine {
namespace {

btVector3 ToBullet(const Vector3& v) { return {v.x, v.y, v.z}; }
Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

bool IsInReach(const Vector3& v) { return Magnitude(v) <= Physics::kReach; }

// `Place` sets the user pointer before it adds an object, so whatever is found in the world has
// one.
Collider& ColliderOf(const btCollisionObject& object) {
  return *static_cast<Collider*>(object.getUserPointer());
}

struct Body {
  btCollisionObject object;
  std::shared_ptr<btCollisionShape> shape;
  /// The scale that `shape` was made for; none when it has to be made again.
  std::optional<Vector3> scale;
  // Whether the collider is already on the `stale` list, so that many changes in a row add it
  // once.
  bool is_stale = false;

  // Bullet gives an object its broadphase handle when it is added and clears it on removal, so no
  // flag of our own can get out of step.
  bool IsInWorld() const { return object.getBroadphaseHandle() != nullptr; }
};

/// Hands each collider that a ray meets to `report`.
template <class Report>
class RayVisitor : public btBroadphaseRayCallback {
 public:
  RayVisitor(const Ray& ray, float length, int layer_mask, const Report& report)
      : ray_(ray), layer_mask_(layer_mask), report_(report) {
    // The broadphase reads these fields to walk its tree, so they must be set before `rayTest`. An
    // axis the ray does not move along gets a huge number in place of a division by 0.
    for (int axis = 0; axis < 3; ++axis) {
      const float step = ray.direction[axis];
      m_rayDirectionInverse[axis] = step == 0 ? BT_LARGE_FLOAT : 1 / step;
      m_signs[axis] = step < 0;
    }
    m_lambda_max = length;
  }

  bool process(const btBroadphaseProxy* proxy) override {
    auto& object = *static_cast<btCollisionObject*>(proxy->m_clientObject);
    Collider& collider = ColliderOf(object);
    if (!(layer_mask_ & (1u << collider.object().layer()))) return true;

    // Bullet's precision is relative to the ray's length, so it gets only the stretch that passes
    // the collider.
    const Vector3 low = FromBullet(proxy->m_aabbMin);
    const Vector3 high = FromBullet(proxy->m_aabbMax);
    // How far along the ray the centre of the collider's box lies. The box's full diagonal on
    // either side covers the collider: a centre at 10 and a diagonal of 3 leave 7 to 13, cut to
    // the ray's own range.
    const float middle = Dot((low + high) * 0.5f - ray_.origin, ray_.direction);
    const float start = std::max(middle - Distance(low, high), 0.0f);
    const float end = std::min(middle + Distance(low, high), m_lambda_max);
    if (start >= end) return true;

    const btTransform from(btQuaternion::getIdentity(), ToBullet(ray_.PointAt(start)));
    const btTransform to(btQuaternion::getIdentity(), ToBullet(ray_.PointAt(end)));
    btCollisionWorld::ClosestRayResultCallback hit(from.getOrigin(), to.getOrigin());
    btCollisionWorld::rayTestSingle(from, to, &object, object.getCollisionShape(),
                                    object.getWorldTransform(), hit);
    if (!hit.hasHit()) return true;
    // The fraction belongs to the short stretch, not to the whole ray: 0.25 between 7 and 13 is a
    // distance of 8.5.
    const float distance = Lerp(start, end, hit.m_closestHitFraction);
    report_(RaycastHit{&collider, distance, Normalized(FromBullet(hit.m_hitNormalWorld)),
                       ray_.PointAt(distance)});
    return true;
  }

 private:
  Ray ray_;
  unsigned layer_mask_;
  const Report& report_;
};

class OverlapCollector : public btCollisionWorld::ContactResultCallback {
 public:
  explicit OverlapCollector(ContactTracker& contacts) : contacts_(contacts) {}

  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper* b, int, int) override {
    // A positive distance is a gap that remains between the two; 0 or less means that they touch
    // or overlap.
    if (point.getDistance() <= 0) {
      contacts_.Add(
          {&ColliderOf(*a->getCollisionObject()), &ColliderOf(*b->getCollisionObject()), true});
    }
    return 0;
  }

 private:
  ContactTracker& contacts_;
};

void TellTrigger(ContactStage stage, const Contact& contact) {
  auto& other = static_cast<Collider&>(*contact.b);
  TellListeners<TriggerListener>(*contact.a, [&](TriggerListener& listener) {
    if (stage == ContactStage::kEnter) listener.OnTriggerEnter(other);
    if (stage == ContactStage::kStay) listener.OnTriggerStay(other);
    if (stage == ContactStage::kExit) listener.OnTriggerExit(other);
  });
}

Ref<Collider> ColliderUnderPointer() {
  // The camera that draws last is in front.
  std::vector<Ref<Camera>> cameras = Use<RenderLoop>().cameras();
  // A NaN depth has no place in an order and would break the sort below.
  std::erase_if(cameras, [](Ref<Camera> camera) {
    return camera->target_texture || std::isnan(camera->depth);
  });
  // Stable, so cameras of equal depth keep the order of the list.
  std::ranges::stable_sort(cameras, std::greater(),
                           [](Ref<Camera> camera) { return camera->depth; });
  for (const Ref<Camera>& camera : cameras) {
    const auto hit =
        Physics::Raycast(camera->ScreenPointToRay(Input::mouse_position()), camera->far_clip_plane,
                         camera->culling_mask & Physics::kDefaultLayers);
    // The first camera with a hit decides, even if a later one would see something nearer.
    if (hit) return hit->collider;
  }
  return nullptr;
}

}  // namespace

struct Physics::Space {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  /// Nothing asks for the pairs of overlapping boxes, so none are kept.
  btNullPairCache no_pairs;
  btDbvtBroadphase broadphase{&no_pairs};
  btCollisionWorld world{&dispatcher, &broadphase, &configuration};
  OrderedMap<Ref<Collider>, std::unique_ptr<Body>> bodies;
  std::vector<Ref<Collider>> stale;

  // Puts off Bullet's search for overlapping pairs when a box is added or moved, which would be
  // wasted work with no pairs kept.
  Space() { broadphase.m_deferedcollide = true; }

  // `bodies` is destroyed before `world`, whose own destructor still visits the objects left in
  // it, so all of them have to leave first.
  ~Space() {
    for (const auto& [collider, body] : bodies) TakeOut(*body);
  }

  void TakeOut(Body& body) {
    if (body.IsInWorld()) world.removeCollisionObject(&body.object);
  }

  void Refresh() {
    for (const Ref<Collider>& collider : stale) {
      // A collider may have been removed since it was listed; it then has no body and is passed
      // over.
      if (const auto* body = bodies.Find(collider)) Place(*collider, **body);
    }
    stale.clear();
  }

  void Place(Collider& collider, Body& body) {
    body.is_stale = false;
    const Transform& transform = collider.transform();
    const Vector3 center = transform.TransformPoint(collider.center());
    const Vector3 scale = transform.world_scale();
    // A move or a turn keeps the shape. It is made again only when `NoteChange` has cleared the
    // scale or the scale itself differs.
    if (!body.scale || !NearlyEqual(*body.scale, scale)) {
      // The object holds a plain pointer to its shape, so it leaves the world before the old shape
      // is let go.
      TakeOut(body);
      body.shape = collider.MakeShape(scale);
      body.scale = scale;
    }
    // The scale stays noted even when there is no shape, so a mere move does not try to make it
    // again.
    if (!body.shape || !IsInReach(center)) return TakeOut(body);

    const Quaternion q = transform.rotation();
    body.object.setUserPointer(&collider);
    body.object.setCollisionShape(body.shape.get());
    body.object.setWorldTransform(btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(center)));
    // Both this and adding compute the bounding box from the shape and transform, which therefore
    // have to be set above.
    if (body.IsInWorld()) return world.updateSingleAabb(&body.object);
    world.addCollisionObject(&body.object);
  }

  // Calls `report` for each collider hit, in no order of distance. It refreshes first, so a ray
  // sees moves made since the last step.
  template <class Report>
  void Cast(Ray ray, float distance, int layer_mask, const Report& report) {
    ray.direction = Normalized(ray.direction);
    // The negated comparisons also turn away NaN, and a direction of length 0 has nowhere to go.
    if (!(distance > 0) || !IsInReach(ray.origin) || !(Magnitude(ray.direction) > 0)) return;
    Refresh();
    // The ray's origin and the colliders' centres are all within `kReach` of the world's origin,
    // so no centre is farther away than twice that. It also makes an infinite distance finite.
    const float length = std::min(distance, 2 * kReach);
    RayVisitor visitor(ray, length, layer_mask, report);
    broadphase.rayTest(ToBullet(ray.origin), ToBullet(ray.PointAt(length)), visitor);
  }
};

Physics::Physics() : space_(std::make_unique<Space>()), contacts_(TellTrigger) {
  World::Current().Schedule(Phase::kPointerEvents, [this] { FollowPointer(); });
  World::Current().Schedule(Phase::kContacts, [this] { Step(); });
}

// Defaulted here because `Space` is a complete type only in this file.
Physics::~Physics() = default;

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float distance, int layer_mask) {
  std::optional<RaycastHit> nearest;
  Use<Physics>().space_->Cast(ray, distance, layer_mask, [&nearest](const RaycastHit& hit) {
    // Hits come unordered, so each is compared; of two at the same distance the first one reported
    // stays.
    if (!nearest || hit.distance < nearest->distance) nearest = hit;
  });
  return nearest;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float distance, int layer_mask) {
  std::vector<RaycastHit> hits;
  Use<Physics>().space_->Cast(ray, distance, layer_mask,
                              [&hits](const RaycastHit& hit) { hits.push_back(hit); });
  std::ranges::sort(hits, {}, &RaycastHit::distance);
  return hits;
}

void Physics::NoteChange(Collider& collider, bool of_shape) {
  std::unique_ptr<Body>& body = space_->bodies[&collider];
  if (!body) body = std::make_unique<Body>();
  // Without a scale `Place` has to make the shape again; after a mere move it can keep it.
  if (of_shape) body->scale.reset();
  if (!std::exchange(body->is_stale, true)) space_->stale.push_back(&collider);
}

void Physics::Remove(Collider& collider) {
  // The object must leave the world before its `Body` is destroyed, or the world would keep a
  // dangling pointer.
  if (const auto* body = space_->bodies.Find(&collider)) space_->TakeOut(**body);
  space_->bodies.Remove(&collider);
  contacts_.EndContactsOf(collider);
}

void Physics::Step() {
  space_->Refresh();
  OverlapCollector collector(contacts_);
  for (const auto& [collider, body] : space_->bodies) {
    // A body without a shape, or too far out, is not in the world and is skipped. When both
    // colliders are triggers, each one's test can add the pair.
    if (collider->is_trigger && body->IsInWorld())
      space_->world.contactTest(&body->object, collector);
  }
  contacts_.FinishStep();
}

void Physics::FollowPointer() {
  using Listener = ColliderPointerListener;
  const auto tell = [](Ref<Collider> collider, void (Listener::*call)()) {
    if (collider) TellListeners<Listener>(*collider, std::mem_fn(call));
  };
  // A press and release seen in the same call pass through both blocks, so down, click and up
  // still come in that order.
  if (Input::WasButtonPressed(kLeftButton)) {
    pressed_ = ColliderUnderPointer();
    tell(pressed_, &Listener::OnColliderDown);
  }
  if (pressed_ && !Input::IsButtonHeld(kLeftButton)) {
    // Cleared before any listener runs, so the press is over by then and is not ended twice.
    const Ref<Collider> released = std::exchange(pressed_, nullptr);
    if (ColliderUnderPointer() == released) tell(released, &Listener::OnColliderClick);
    tell(released, &Listener::OnColliderUp);
  }
}

void RaycastHit::Declare(Class<RaycastHit>& c) {
  c.Name("Engine.RaycastHit").CrossesAs("Raycast");
  c.Field<&RaycastHit::collider>("collider");
  c.Field<&RaycastHit::distance>("distance");
  c.Field<&RaycastHit::normal>("normal");
  c.Field<&RaycastHit::point>("point");
  // The scripts' value has a place for one, but nothing in space is simulated.
  c.Property("rigid_body", [](RaycastHit&) { return Value(); });
  c.Property<&RaycastHit::transform>("transform");
}

void Physics::Declare(Class<Physics>& c) {
  c.Name("Engine.Physics");
  c.Method<&Physics::Raycast>("Raycast");
  // A function pointer carries no default arguments, so the call with just a ray needs a lambda of
  // its own.
  c.Static("Raycast", [](const Ray& ray) { return Raycast(ray); });
  c.Method<&Physics::RaycastAll>("RaycastAll");
  c.Static("RaycastAll", [](const Ray& ray) { return RaycastAll(ray); });
}

}  // namespace Engine
