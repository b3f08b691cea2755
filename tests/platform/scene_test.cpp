/*
 * Checks the life of scene objects, from creation and callbacks through copying and loading to
 * destruction. Most tests use a component that appends each callback to one shared string and can
 * run an action inside it, so the order of calls is compared as text. Reading that string also
 * empties it, and each comparison covers only what happened since the last one. The last two tests
 * need no engine and check a container and a number conversion.
 */
#include <map>
#include <random>

#include "platform/assets/assets.h"
#include "platform/reflect/event.h"
#include "platform/scene/scene.h"
#include "support/host_test.h"

namespace Tessark {
namespace {

// Shared by components, routines and delayed calls, so that their order relative to each other
// shows.
std::string trace;

struct Halt {
  float wait = 0;
  Ref<Transform> at;

  static void Declare(Class<Halt>& c) {
    c.Name("Test.Halt").WithoutClassTable();
    c.Field<&Halt::wait>("wait");
    c.Field<&Halt::at>("at");
  }
};

/// Notes its callbacks, and lets a test act inside them.
struct Witness : ScriptComponent {
  std::map<std::string, std::function<void()>> on;
  Ref<Witness> other;
  Ref<SceneObject> outside;
  List<Halt> stops;
  Platform platform = Platform::kAndroid;

  // The note is written before the action runs, so a callback that throws or destroys its own
  // object still leaves its mark.
  void Note(const std::string& call) {
    trace += name() + "." + call + " ";
    if (on.contains(call)) on[call]();
  }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override { Note("update"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  static void Declare(Class<Witness>& c) {
    c.Name("Test.Witness").Base<ScriptComponent>();
    c.Field<&Witness::other>("other");
    c.Field<&Witness::outside>("outside");
    c.Field<&Witness::stops>("stops");
    c.Field<&Witness::platform>("platform");
    c.Method<&Witness::Note>("Note", kHidden);
  }
};

class SceneTest : public HostTest {
 protected:
  SceneTest() {
    Register<Witness>();
    StartEngine();
    trace.clear();
  }

  // The parent is set before the component is added, so the create and enable callbacks already
  // run in the final place.
  static Ref<Witness> Add(const std::string& name, Ref<Witness> parent = nullptr) {
    const Ref<SceneObject> object = SceneObject::New(name);
    if (parent) object->transform().SetParent(&parent->transform());
    return object->AddComponent<Witness>();
  }

  static std::string Trace() { return std::exchange(trace, ""); }
};

TEST_F(SceneTest, ComponentsRunInTheOrderInWhichTheyWereEnabled) {
  const Ref<Witness> a = Add("a");
  const Ref<Witness> b = Add("b", a);
  EXPECT_EQ(Trace(), "a.create a.enable b.create b.enable ");
  RunFrames();
  EXPECT_EQ(Trace(), "a.start b.start a.update b.update ");
  // Enabling again puts a behind b in the update order, but does not start it a second time.
  a->set_enabled(false);
  a->set_enabled(true);
  // Destroy waits until the updates of the frame are over. Then parent and child are both disabled
  // before either is destroyed.
  a->object().Destroy();
  RunFrames();
  EXPECT_EQ(Trace(),
            "a.disable a.enable b.update a.update a.disable b.disable a.destroy b.destroy ");
  EXPECT_FALSE(b);
  EXPECT_THAT([&] { b->name(); }, FailsWith("destroyed"));
}

TEST_F(SceneTest, ACallbackMayDestroyDisableAndThrow) {
  const Ref<Witness> a = Add("a");
  const Ref<Witness> b = Add("b");
  const Ref<Witness> child = Add("c", b);
  Add("d");
  a->on["update"] = [] { throw Error("thrown"); };
  b->on["update"] = [&] { child->object().DestroyNow(); };
  // The child takes its parent down while the parent's own update is destroying the child. Each
  // must still be disabled and destroyed just once, the child must not be updated any more, and d
  // must get its turn.
  child->on["destroy"] = [&] { b->object().DestroyNow(); };
  RunFrames();
  EXPECT_THAT(Trace(), testing::EndsWith(
                           "a.update b.update c.disable c.destroy b.disable b.destroy d.update "));
  EXPECT_THAT(TakeErrors(), ElementsAre("Error: thrown"));
  EXPECT_EQ(Use<Scene>().roots().size(), 2u);
}

Routine Inner() {
  trace += "inner ";
  co_await Wait::EndOfFrame();
  trace += "end ";
}

Routine Outer() {
  co_await Inner();
  for (const Wait pause = Wait::NextFrame();; co_await pause) trace += "outer ";
}

TEST_F(SceneTest, RoutinesStopWithTheirObjectButDelayedCallsDoNot) {
  const Ref<Witness> a = Add("a");
  a->set_enabled(false);
  Trace();
  a->StartRoutine(Outer());
  // Three frames at 60 a second take 0.05 s, so the call is not yet due at the first check and
  // comes during the second three frames. By then the object has been switched off and on, which
  // ends the routine for good but leaves the call alone.
  a->CallLater(0.06f, [] { trace += "later "; });
  EXPECT_EQ(Trace(), "inner ");
  RunFrames(3);
  EXPECT_EQ(Trace(), "end outer outer ");
  a->object().SetActive(false);
  a->object().SetActive(true);
  RunFrames(3);
  EXPECT_EQ(Trace(), "later ");
}

TEST_F(SceneTest, PosesAreLeftHandedAndSurviveANewParent) {
  EXPECT_THAT(FromEuler({90, 0, 0}) * kForward, IsNear(-kUp));
  // The turn about z comes first and takes up to left; the turn about y then takes left to
  // forward. In the other order the result would be left.
  EXPECT_THAT(FromEuler({0, 90, 90}) * kUp, IsNear(kForward));
  EXPECT_THAT(ToEuler(FromEuler({-20, 130, 40})), IsNear(Vector3(340, 130, 40), 0.01f));

  Transform& parent = SceneObject::New("parent")->transform();
  Transform& child = SceneObject::New("child")->transform();
  parent.set_position({1, 0, 0});
  parent.set_euler_angles({0, 90, 0});
  parent.set_local_scale(kOne * 2.0f);
  child.set_position({3, 0, 0});
  child.SetParent(&parent);
  // Joining a parent keeps the world pose. The child is 2 to the right of a parent that faces
  // right, so it lies 2 ahead of it, and the parent's scale of 2 makes that 1.
  EXPECT_THAT(child.local_position(), IsNear(kForward));
  EXPECT_THAT(child.world_scale(), IsNear(kOne));
  const uint32_t version = child.version();
  parent.LookAt({1, 0, 5});
  // Only the parent was turned, but the child's version has to change as well, since its world
  // pose did.
  EXPECT_NE(child.version(), version);
  EXPECT_THAT(child.position(), IsNear(Vector3(1, 0, 2)));

  EXPECT_THAT([&] { parent.SetParent(&child); }, FailsWith("own descendant"));
  EXPECT_THAT([&] { child.set_position(kUp / 0.0f); }, FailsWith("not finite"));
  const auto deepen = [&] {
    // The loop has no end of its own: it hangs each new object under the last until SetParent
    // throws.
    for (Transform* end = &child;;) {
      Transform& next = SceneObject::New("deep")->transform();
      next.SetParent(std::exchange(end, &next));
    }
  };
  EXPECT_THAT(deepen, FailsWith("deeper"));
}

TEST_F(SceneTest, SiblingsKeepTheirOrderThroughRemovalsAndMoves) {
  const Ref<Witness> parent = Add("p");
  for (const char* name : {"a", "b", "c", "d"}) Add(name, parent);
  SceneObject::Find("p/b")->DestroyNow();
  // With b gone, a, c, d becomes d, a, c. The index 99 is then cut to the last place, which gives
  // d, c, a.
  SceneObject::Find("d")->transform().set_sibling_index(0);
  SceneObject::Find("/p/a")->transform().set_sibling_index(99);
  std::string order;
  for (const Transform* child : parent->transform().children()) order += child->name();
  EXPECT_EQ(order, "dca");
  EXPECT_FALSE(SceneObject::Find("/a"));
}

TEST_F(SceneTest, ACopysReferencesPointIntoTheCopy) {
  const Ref<SceneObject> original = Spawn(R"({"name": "A", "rotation": [0, 90, 0], "layer": "UI",
    "components": [{"type": "Test.Witness", "other": {"object": "A/B"}, "platform": "Ios",
                    "stops": [{"wait": 2, "at": {"object": "A/B"}}, [3]]}],
    "children": [{"name": "B", "active": false, "position": [0, 0, 1], "components": [{"type": "Test.Witness"}]}]})");
  const Ref<Witness> first = original->GetComponent<Witness>();
  first->outside = SceneObject::New("outside");
  const Ref<Witness> copy = original->Instantiate()->GetComponent<Witness>();
  EXPECT_EQ(Trace(), "A.create A.enable A.create A.enable ");

  Transform& child = copy->transform().GetChild(0);
  // References inside the copied tree, even those within list entries, move to the copy's own
  // child. The one to an object outside the tree stays as it is.
  EXPECT_EQ(&copy->other->transform(), &child);
  EXPECT_EQ(copy->stops[0].at.get(), &child);
  EXPECT_NE(first->stops[0].at.get(), &child);
  EXPECT_EQ(copy->stops[1].wait, 3);
  EXPECT_EQ(copy->outside, first->outside);
  EXPECT_EQ(copy->platform, Platform::kIos);
  EXPECT_EQ(copy->object().layer(), kUiLayer);
  // The child is 1 ahead of a parent turned by 90 degrees, which is to the right in the world.
  EXPECT_THAT(child.position(), IsNear(kRight));

  EXPECT_TRUE(copy->object().SendMessage("Note", ToValue("hello")));
  EXPECT_FALSE(copy->object().SendMessage("Nothing"));
  EXPECT_EQ(Trace(), "A.hello ");
}

TEST_F(SceneTest, ASceneLoadKeepsOnlyWhatIsKeptAlive) {
  Add("kept")->object().KeepAlive();
  Add("old");
  RunFrames();
  WriteFile("next.json",
            R"({"objects": [{"name": "new", "components": [{"type": "Test.Witness"}]}]})");
  Trace();
  // The load takes effect after the updates, so old still gets one. The new object is created in
  // the same frame but not started in it.
  Use<Assets>().LoadScene("next.json");
  RunFrames();
  EXPECT_EQ(Trace(), "kept.update old.update old.disable old.destroy new.create new.enable ");
}

TEST_F(SceneTest, AWrongFileNamesItsPlaceAndLeavesNothingBehind) {
  const auto in_witness = [](const std::string& field) {
    return R"({"objects": [{}, {"components": [{"type": "Test.Witness", )" + field + "}]}]}";
  };
  const std::string at = "bad.json: objects[1].components[0].";
  const std::pair<std::string, std::string> cases[] = {
      {"{\n]", "bad.json: parse error at line 2, column 1"},
      {std::string(1000, '['), "bad.json: it is nested too deeply"},
      {R"({"objects": [{"nam": "a"}]})", "bad.json: objects[0].nam: an object has no such member"},
      {R"({"objects": [{"scale": [1, 1e99, 1]}]})", "objects[0].scale: finite numbers expected"},
      {R"({"objects": [{"children": [{"layer": 32}]}]})",
       "objects[0].children[0].layer: a layer is"},
      {R"({"objects": [{"components": [{"type": "X"}]}]})",
       "components[0].type: no class is named X"},
      {R"({"objects": [{"components": [{"type": "Engine.Rect"}]}]})", "is not a component"},
      {in_witness(R"("speed": 1)"), at + "speed: Test.Witness has no such authored field"},
      {in_witness(R"("platform": "Moon")"), at + "platform: Engine.Platform has no value Moon"},
      {in_witness(R"("stops": [{"wait": "1"}])"), at + "stops[0].wait: a number expected"},
      {in_witness(R"("other": {"object": "A"})"), at + "other.object: there is no object A"},
      {in_witness(R"("outside": {"asset": "../a.json"})"),
       at + "outside: ../a.json is not a path inside"},
  };
  // The message must lead to the exact field, counted from 0. In the witness cases a valid first
  // object comes before the bad one, and it must not remain in the scene either.
  for (const auto& [json, message] : cases) {
    WriteFile("bad.json", json);
    EXPECT_THAT([] { Use<Assets>().LoadScene("bad.json"); }, FailsWith(message));
  }
  EXPECT_EQ(Use<Scene>().roots().size(), 0u);
}

TEST_F(SceneTest, AListenerMayChangeItsEventAndGoesWithItsOwner) {
  const Ref<Witness> owner = Add("a");
  Event<int> event;
  int sum = 0;
  // The listener destroys the owner of the next one, clears the list it is running from, and still
  // uses its captures afterwards. The listener it adds must wait for the next Raise: 1 from the
  // first and 200 from the second make 201.
  event.Add([&](int n) {
    owner->DestroyNow();
    event.Clear();
    event.Add([&](int m) { sum += m * 100; });
    sum += n;
  });
  event.Add(*owner, [&](int) { ADD_FAILURE(); });
  event.Raise(1);
  event.Raise(2);
  EXPECT_EQ(sum, 201);
}

TEST(OrderedMapTest, AgreesWithAPlainListOfPairs) {
  OrderedMap<int, int> map;
  std::vector<int> keys;
  std::mt19937 random(1);
  for (int step = 0; step < 5000; ++step) {
    // There are only 64 different keys, so removals often hit and keys often return. A key that is
    // set again keeps its place, while one that was removed comes back at the end.
    const int key = static_cast<int>(random() % 64) * 16;
    if (random() % 2) {
      ASSERT_EQ(map.Remove(key), std::erase(keys, key) == 1);
    } else {
      if (std::ranges::count(keys, key) == 0) keys.push_back(key);
      map[key] = key;
    }
    ASSERT_EQ(map.Keys(), keys);
  }
}

TEST(NumbersTest, ToIntTruncatesAndRefusesWhatDoesNotFit) {
  EXPECT_EQ(ToInt(-2147483648.9), INT_MIN);
  EXPECT_EQ(ToInt(2147483647.9), INT_MAX);
  EXPECT_EQ(ToInt<uint8_t>(-0.9), 0);
  EXPECT_EQ(ToInt<int64_t>(-0x1p63), INT64_MIN);
  for (const double number : {2147483648.0, -2147483649.0, 1e300, std::nan("")}) {
    EXPECT_THROW(ToInt(number), Error);
  }
  // 2^63 is one more than the largest int64_t, though a double holds it exactly.
  EXPECT_THROW(ToInt<int64_t>(0x1p63), Error);
  EXPECT_THROW(ToInt<unsigned>(-1), Error);
}

}  // namespace
}  // namespace Tessark
