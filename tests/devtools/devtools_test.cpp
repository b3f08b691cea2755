#include <set>

#include "devtools/controller.h"
#include "devtools/imitate_mouse_click.h"
#include "devtools/test_water_waves_gui.h"
#include "devtools/vertex_viewer.h"
#include "platform/assets/assets.h"
#include "platform/render/camera.h"
#include "support/gui.h"
#include "support/host_test.h"

namespace Tessark {
namespace {

void Tap(Key key) {
  Input::FeedKey(key, true);
  Input::FeedKey(key, false);
}

class ControllerTest : public HostTest {
 protected:
  explicit ControllerTest(int screen_width = 1200) {
    launch.screen_width = screen_width;
    launch.screen_height = 300;
    StartEngine();
    const Ref<SceneObject> rig = Spawn(R"({"name": "Rig", "children": [{"name": "Target"},
      {"position": [0, 0, -10], "components": [{"type": "Engine.Camera"},
        {"type": "Controller", "target": {"object": "Rig/Target"}}]}]})");
    target = &rig->transform().GetChild(0);
    camera = &rig->transform().GetChild(1);
    RunFrames();
  }

  void DragWith(int button, const Vector2& by) {
    Input::FeedMouseMove({600, 20});
    RunFrames();
    Input::FeedMouseButton(button, true);
    RunFrames();
    Input::FeedMouseMove(Vector2(600, 20) + by);
    RunFrames();
    Input::FeedMouseButton(button, false);
    RunFrames();
  }

  Ref<Transform> target;
  Ref<Transform> camera;
};

TEST_F(ControllerTest, OrbitsWithinItsLimitsAndDragsTheCameraOrTheTarget) {
  EXPECT_THAT(camera->euler_angles(), IsNear(Vector3(5, 0, 0), 0.01f));
  const Vector3 start = camera->position();
  DragWith(kLeftButton, {100, 0});
  EXPECT_THAT(camera->position(), IsNear(start - kRight * 5.0f));
  DragWith(kRightButton, {9000, -9000});
  EXPECT_THAT(camera->euler_angles(), IsNear(Vector3(60, 100, 0), 0.01f));

  ClickGui(*this, {100, 100});
  DragWith(kLeftButton, {0, 40});
  EXPECT_THAT(target->position(), IsNear(kForward * 2.0f));
  EXPECT_THAT(TakeLog(), Contains("拖拽切换"));
}

/// Half as wide as the buttons' layout.
class NarrowControllerTest : public ControllerTest {
 protected:
  NarrowControllerTest() : ControllerTest(605) {}
};

TEST_F(NarrowControllerTest, AllFourButtonsFitOnTheScreen) {
  target->set_position(kUp);
  // Where the last button lies once the layout is halved, and the second one would lie if not.
  ClickGui(*this, {525, 50});
  EXPECT_EQ(target->position(), Vector3());
}

TEST_F(ControllerTest, TheButtonsRunAndResetUnlessTheyAreHidden) {
  const Vector3 start = camera->position();
  float& field_of_view = camera->object().GetComponent<Camera>()->field_of_view;
  Input::FeedWheel({0, 2});
  ClickGui(*this, {700, 100});
  RunFrames(10);
  ClickGui(*this, {700, 100});
  EXPECT_FLOAT_EQ(field_of_view, 54);
  EXPECT_THAT(target->position(), IsNear(kForward * 1.5f));

  Tap(Key::kH);
  ClickGui(*this, {1000, 100});
  EXPECT_GT(target->position().z, 1);
  const Vector3 before_drag = camera->position();
  DragWith(kLeftButton, {100, 0});
  EXPECT_THAT(camera->position(), IsNear(before_drag - kRight * 5.0f));
  Tap(Key::kH);
  ClickGui(*this, {1000, 100});
  EXPECT_EQ(target->position(), Vector3());
  EXPECT_THAT(camera->position(), IsNear(start));
  EXPECT_EQ(field_of_view, 60);
}

class DevtoolsTest : public HostTest {
 protected:
  DevtoolsTest() { launch.screen_width = launch.screen_height = 320; }
};

TEST_F(DevtoolsTest, EachBenchmarkButtonTimesTheHostAndThenTheScripts) {
  launch.data_folder = kShowcase + "/development/project/game/app";
  Load();
  for (const float y : {30.0f, 90.0f, 150.0f, 210.0f, 270.0f}) {
    TakeLog();
    ClickGui(*this, {50, y});
    EXPECT_THAT(TakeLog(),
                ElementsAre(StartsWith("host cost time: "), StartsWith("lua cost time: ")));
  }
}

TEST_F(DevtoolsTest, WithoutItsSourceFolderTheBenchmarkTimesOnlyTheHost) {
  StartEngine();
  Spawn(R"({"components": [{"type": "Client"}]})");
  ClickGui(*this, {50, 150});
  EXPECT_THAT(TakeLog(), ElementsAre(testing::_, "True", testing::_, "False", "downloading lua",
                                     StartsWith("host cost time: ")));
}

TEST_F(DevtoolsTest, TheClickerClicksFromKeyAToKeyB) {
  StartEngine();
  const auto clicker = SceneObject::New("")->AddComponent<ImitateMouseClick>();
  clicker->click_interval = 0.11f;
  clicker->range_x = {160.9f, 161.9f};
  clicker->range_y = {0, 2};
  Tap(Key::kA);
  RunFrames(15);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("user32.dll"), HasSubstr("user32.dll")));

  std::set<std::tuple<uint32_t, int, int>> clicks;
  clicker->mouse_event = [&](uint32_t flags, int dx, int dy, uint32_t, uintptr_t) {
    clicks.emplace(flags, dx, dy);
  };
  clicker->click_interval = 0;
  RunFrames(100);
  EXPECT_THAT(clicks, ElementsAre(std::tuple(0x8007u, 32767, 0), std::tuple(0x8007u, 32767, 204)));
  clicks.clear();
  Tap(Key::kB);
  Tap(Key::kA);
  RunFrames(3);
  EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(DevtoolsTest, TheDemosButtonsSwitchThePicture) {
  CopyFromShowcase("screens/picture_switch.json");
  StartEngine();
  const Value screen = Use<Assets>().Load("screens/picture_switch.json", TypeOf<SceneObject>());
  const auto demo = FromValue<SceneObject>(screen).Instantiate()->GetComponent<testWaterWavesGUI>();
  ClickGui(*this, {70, 70});
  EXPECT_EQ(demo->photoWaterWaves->photoSprite, demo->items[1].PhotoSprite);
  demo->photoWaterWaves = nullptr;
  ClickGui(*this, {70, 25});
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("missing")));
}

TEST_F(DevtoolsTest, TheVertexViewerListsTheChannelsThatAMeshHas) {
  const auto viewer = Spawn(R"({"name": "Shape", "components": [{"type": "VertexViewer"},
    {"type": "Engine.SkinnedMeshRenderer", "shared_mesh":
      {"vertices": [[1, 2.5, -3], [0, 0, 0]], "normals": [[0, 1, 0]], "colors": [[1, 0.5, 0]]}}]})")
                          ->GetComponent<VertexViewer>();
  EXPECT_THAT(viewer->lines,
              ElementsAre("[0] V: 1.00 2.50 -3.00;  N: 0.00 1.00 0.00;  ;  C: 1.00 0.50 0.00",
                          "[1] V: 0.00 0.00 0.00;  ;  ;  "));
}

}  // namespace
}  // namespace Tessark
