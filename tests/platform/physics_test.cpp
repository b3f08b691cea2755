/*
 * Checks 3D ray casts, triggers and pointer events, and the 2D bodies and triggers. A listener
 * component placed beside a collider writes down the events it gets, and the tests compare that
 * list after running some frames. Colliders that are moved through their transforms must be
 * noticed by ray casts at once, and by triggers after a few frames.
 */
#include "platform/physics/space/physics.h"

#include "platform/input/input.h"
#include "platform/physics/plane/collider_2d.h"
#include "platform/physics/plane/rigid_body_2d.h"
#include "platform/physics/space/colliders.h"
#include "support/host_test.h"

namespace Tessark {
namespace {

/// Notes what it hears, without repeats.
struct Listener : ScriptComponent, TriggerListener, ColliderPointerListener, ContactListener2D {
  std::vector<std::string> heard;
  Collision2D first_collision;
  // Does nothing by default, so it can be called without a check.
  std::function<void()> on_enter = [] {};

  void Hear(const std::string& what) {
    // Just the last entry is compared, so a run of "stay" shrinks to one, while a repeat after
    // something else is kept.
    if (heard.empty() || heard.back() != what) heard.push_back(what);
  }
  void OnTriggerEnter(Collider& other) override {
    Hear("enter " + other.name());
    // Called after the name has been noted, because it may destroy the other object.
    on_enter();
  }
  void OnTriggerStay(Collider&) override { Hear("stay"); }
  void OnTriggerExit(Collider& other) override { Hear("exit " + other.name()); }
  void OnColliderDown() override { Hear("down"); }
  void OnColliderClick() override { Hear("click"); }
  void OnColliderUp() override { Hear("up"); }
  void OnCollisionEnter2D(const Collision2D& collision) override {
    // Overwritten by each hit, so it is the first one only as long as there is just one.
    first_collision = collision;
    Hear("hit " + collision.collider->name());
  }
  void OnCollisionExit2D(const Collision2D&) override { Hear("parted"); }
  void OnTriggerEnter2D(Collider2D& other) override { Hear("enter " + other.name()); }
  void OnTriggerExit2D(Collider2D& other) override { Hear("exit " + other.name()); }
};

class PhysicsTest : public HostTest {
 protected:
  PhysicsTest() { launch.screen_width = launch.screen_height = 100; }

  // The scene is loaded before anything is made in it, and the position is set before the collider
  // is added, so the collider starts in its place.
  template <class T>
  Ref<T> Place(const std::string& name, const Vector3& position) {
    Load();
    const Ref<SceneObject> object = SceneObject::New(name);
    object->transform().set_position(position);
    return object->AddComponent<T>();
  }

  // The reference is good only as long as the collider's object lives.
  static Listener& Listen(Ref<Component> collider) {
    return *collider->object().AddComponent<Listener>();
  }
};

TEST_F(PhysicsTest, RaysMeetEachShapeWhereItIs) {
  // The ray comes down at x = 0.3. The stretched box tops out at (0.25 + 0.5) * 4 = 3, and the
  // sphere of radius 0.5 is met at the root of 0.25 - 0.09, which is 0.4. The capsule has that
  // same cap half a unit higher.
  const std::pair<std::string, float> cases[] = {
      {R"("scale": [1, 4, 1], "components": [{"type": "Engine.BoxCollider", "center": [0, 0.25, 0]}])",
       3},
      {R"("rotation": [0, 0, 45], "components": [{"type": "Engine.BoxCollider"}])", 0.7071f - 0.3f},
      {R"("components": [{"type": "Engine.SphereCollider"}])", 0.4f},
      {R"("components": [{"type": "Engine.CapsuleCollider"}])", 0.9f},
      {R"("scale": [1, 3, 1], "components": [{"type": "Engine.MeshCollider", "mesh": "cube"}])",
       1.5f},
  };
  for (const auto& [json, height] : cases) {
    const Ref<SceneObject> object = Spawn("{" + json + "}");
    // The direction has length 5, yet the distance below is in units, so the ray must normalize
    // it.
    const std::optional<RaycastHit> hit = Physics::Raycast({{0.3f, 900, 0.001f}, -kUp * 5.0f});
    ASSERT_TRUE(hit) << json;
    // Bullet finds a point on a curved shape by iteration, to about a hundredth.
    EXPECT_NEAR(hit->point.y, height, 0.015f) << json;
    EXPECT_NEAR(hit->distance, 900 - height, 0.015f);
    EXPECT_GT(hit->normal.y, 0.5f);
    // A shape left behind could be in the way of the next ray.
    object->DestroyNow();
  }
}

TEST_F(PhysicsTest, RaysSeeMovesLayersAndSwitchesAtOnce) {
  Spawn(R"({"name": "Row", "children": [
    {"name": "far", "position": [0, 0, 9], "layer": 9, "components": [{"type": "Engine.BoxCollider"}]},
    {"name": "near", "position": [0, 0, 3], "components": [{"type": "Engine.BoxCollider", "is_trigger": true}]},
    {"name": "ignored", "position": [0, 0, 1], "layer": 2, "components": [{"type": "Engine.BoxCollider"}]}]})");
  // In Lua, Ray takes the direction first and the origin second. The mask 512 is 1 << 9, for layer
  // 9, and -1 takes in all layers, even layer 2, which is skipped by default. The near box starts
  // at 2.5, out of reach of a ray of length 2. Moving the row by 1 makes that 3.5, and a depth of
  // 3 around 4 makes it 2.5 again. No frame runs in between.
  Lua(R"(
    local Physics, ray = Engine.Physics, Ray(Vector3(0, 0, 1), Vector3())
    local hit = Physics.Raycast(ray)
    same(hit.class, "Raycast") same(hit.transform.name, "near") near(hit.normal, Vector3(0, 0, -1))
    same(Physics.Raycast(ray, 100, 512).collider.name, "far")
    same(Physics.Raycast(ray, 2, 1), nil)
    same(Physics.RaycastAll(ray, 100, -1)[2].transform.name, "far")
    Row.transform.position = Vector3(0, 0, 1)
    near(Physics.Raycast(ray).distance, 3.5)
    hit.collider.size = Vector3(1, 1, 3)
    near(Physics.Raycast(ray).distance, 2.5)
    hit.collider.enabled = false
    same(Physics.RaycastAll(ray).Length, 1)
  )");
}

TEST_F(PhysicsTest, BothSidesHearOfATriggerEvenWhenOneIsDestroyedInIt) {
  const Ref<BoxCollider> gate = Place<BoxCollider>("gate", {});
  // Here the bounding boxes overlap but the shapes do not: the gate's corner is about 0.57 from
  // the ball's centre, and the radius is 0.5.
  const Ref<SphereCollider> ball = Place<SphereCollider>("ball", {0.9f, 0.9f, 0});
  gate->is_trigger = true;
  Listener& at_gate = Listen(gate);
  Listener& at_ball = Listen(ball);
  RunFrames(3);
  EXPECT_THAT(at_gate.heard, IsEmpty());
  ball->transform().set_position({});
  RunFrames(4);
  ball->transform().set_position(kUp * 2.0f);
  RunFrames(3);
  EXPECT_THAT(at_ball.heard, ElementsAre("enter gate", "stay", "exit gate"));

  at_gate.heard.clear();
  // The gate must still hear the exit of a ball destroyed during its enter event, and be able to
  // read its name. From here on `at_ball` refers to a destroyed component and may not be used.
  at_gate.on_enter = [ball] { ball->object().DestroyNow(); };
  ball->transform().set_position({});
  RunFrames(3);
  EXPECT_THAT(at_gate.heard, ElementsAre("enter ball", "exit ball"));
}

TEST_F(PhysicsTest, ThePointerPressesTheNearestCollider) {
  Spawn(R"({"position": [0, 0, -5], "components": [{"type": "Engine.Camera"}]})");
  Listener& front = Listen(Place<BoxCollider>("front", {}));
  Listener& behind = Listen(Place<BoxCollider>("behind", kForward * 2.0f));
  // The screen is 100 pixels each way, so the press is at its centre. The release at 52 is still
  // over the box and clicks; the one at 5 is not, and gives "up" without a click.
  for (const Vector2& release : {Vector2(52, 52), Vector2(5, 5)}) {
    Input::FeedMouseMove({50, 50});
    Input::FeedMouseButton(kLeftButton, true);
    RunFrames();
    Input::FeedMouseMove(release);
    Input::FeedMouseButton(kLeftButton, false);
    RunFrames();
  }
  EXPECT_THAT(front.heard, ElementsAre("down", "click", "up", "down", "up"));
  EXPECT_THAT(behind.heard, IsEmpty());
}

TEST_F(PhysicsTest, ABodyFallsThroughATriggerAndComesToRestOnTheFloor) {
  const Ref<BoxCollider2D> floor = Place<BoxCollider2D>("floor", {});
  // The floor's top is at 1, so the ball with its radius of 0.5 comes to rest at 1.5. Its x and z
  // must come through the flat simulation unchanged.
  floor->transform().set_local_scale({10, 2, 1});
  Place<BoxCollider2D>("cloud", kUp * 4.0f)->is_trigger = true;
  const Ref<CircleCollider2D> ball = Place<CircleCollider2D>("ball", {3.0f / 8, 6, 7});
  ball->object().AddComponent<RigidBody2D>();
  Listener& listener = Listen(ball);
  RunSeconds(2);
  // Box2D leaves a skin of about a hundredth between bodies.
  EXPECT_THAT(ball->transform().position(), IsNear(Vector3(3.0f / 8, 1.5f, 7), 0.02f));
  EXPECT_THAT(listener.first_collision.normal, IsNear(Vector2(0, 1)));
  // A fall of 4.5 units at 9.81 reaches about 9.4. The sign is positive because the floor comes up
  // as seen from the ball.
  EXPECT_GT(listener.first_collision.relative_velocity.y, 8);
  floor->object().DestroyNow();
  RunSeconds(0.5);
  EXPECT_THAT(listener.heard, ElementsAre("enter cloud", "exit cloud", "hit floor", "parted"));
  EXPECT_LT(ball->transform().position().y, 1);
}

TEST_F(PhysicsTest, AFlatTriggerNoticesAColliderThatIsOnlyPutThere) {
  const Ref<BoxCollider2D> area = Place<BoxCollider2D>("area", {});
  const Ref<BoxCollider2D> walker = Place<BoxCollider2D>("walker", kRight * 3.0f);
  area->is_trigger = true;
  Listener& listener = Listen(area);
  // Neither object has a body; the walker is put beside the area, into it and out on the other
  // side by its transform alone.
  for (const float x : {3.0f, 0.5f, -3.0f}) {
    walker->transform().set_position(kRight * x);
    RunFrames(3);
  }
  EXPECT_THAT(listener.heard, ElementsAre("enter walker", "exit walker"));
}

}  // namespace
}  // namespace Tessark
