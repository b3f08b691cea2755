/*
 * Checks line and trail renderers by the pixels of a 32 by 32 screen and by their mesh data. The
 * fixture splices renderer fields into spawned JSON and returns the component, which tests then
 * change from C++ or through the Lua global `line`. Sweep moves a trail and then runs one frame of
 * a chosen length, so the expected rows follow from those lengths.
 */
#include "presentation/lines/x_line_renderer.h"
#include "presentation/lines/x_trail_renderer.h"
#include "support/allocations.h"
#include "support/host_test.h"
#include "support/pixels.h"

namespace Tessark {
namespace {

class LinesTest : public HostTest {
 protected:
  LinesTest() { launch.screen_width = launch.screen_height = 32; }

  /// One unit is one pixel, and the origin is at pixel (16, 16).
  void SpawnCamera() {
    Spawn(R"({"name": "Eye", "position": [0, 0, -10], "components": [{"type": "Engine.Camera",
      "orthographic": true, "orthographic_size": 16, "background_color": [0, 0, 0]}]})");
  }

  Ref<XLineRenderer> SpawnLine(const std::string& fields) {
    const auto line =
        Spawn(R"({"name": "Beam", "children": [{"name": "target", "position": [12, 0, 0]}],
      "components": [{"type": "XLineRenderer", )" +
              fields + "}]}")
            ->GetComponent<XLineRenderer>();
    SetGlobal("line", ToValue(line));
    return line;
  }

  Ref<XTrailRenderer> SpawnTrail(const std::string& fields) {
    return Spawn(R"({"name": "Sword",
      "children": [{"name": "A", "position": [0, 2, 0]}, {"name": "B", "position": [0, 8, 0]}],
      "components": [{"type": "Tessark.XTrailRenderer",
        "nodes": [{"object": "Sword"}, {"object": "Sword/A"}, {"object": "Sword/B"}], )" +
                 fields + "}]}")
        ->GetComponent<XTrailRenderer>();
  }

  /// Moves the trail's object to `x` in a frame of this length.
  static void Sweep(XTrailRenderer& trail, float x, double seconds) {
    trail.transform().set_position({x, 0, 0});
    World::Current().RunFrame(seconds);
  }
};

TEST_F(LinesTest, ALineIsDrawnWithItsPhaseUntilItsLoopsAreOver) {
  SpawnCamera();
  const auto line = SpawnLine(R"("loop_count": 2, "sheet_y": 4, "sheet_fps": 3,
    "width": {"keys": [[0, 6]]}, "colors": [[1, 1, 1], [1, 0, 0], [0, 0, 1]])");
  RunFrames(45);
  // 45 frames at 60 a second are 0.75 of the life, midway from red at 0.5 to blue at 1. The sheet
  // is at floor(0.75 * 3) = 2, whose quarter of the texture starts at 0.5. Half of the width 6
  // covers row 18 but not row 20.
  EXPECT_THAT(ScreenPixel(26, 18), IsColor(Color{0.5f, 0, 0.5f}));
  EXPECT_EQ(ScreenPixel(26, 20), kBlack);
  EXPECT_THAT(line->mesh->uvs(), ElementsAre(Vector2(0, 0.5), Vector2(0, 0.75), Vector2(2.4f, 0.5),
                                             Vector2(2.4f, 0.75)));
  // Each step builds on those before it. Two loops of 0.3 s end at 0.6 s, which is already past,
  // until the replay restarts them. A maximum width of 0 waits for its switch, and culling mask 2
  // shows layer 1 alone.
  const std::pair<const char*, bool> steps[] = {
      {"line.life_time = 0.3", false},
      {"line.test_replay = true", true},
      {"line.max_width = 0", true},
      {"line.use_max_width = true", false},
      {"line.max_width = line.original_max_width", true},
      {"Eye:GetComponent(Engine.Camera.GetClassType()).culling_mask = 2", false},
      {"Beam.layer = 1", true},
      {"line:OnDestroy() fails('no mesh', line.OnDestroy, line) line.target = Eye.transform",
       false},
      {"Engine.Object.Destroy(line)", false},
  };
  for (const auto& [script, drawn] : steps) {
    Lua(script);
    RunFrames();
    EXPECT_EQ(ScreenPixel(22, 16) != kBlack, drawn) << script;
  }
}

TEST_F(LinesTest, BrokenLinesAndTrailsReportOnceAndDrawNothing) {
  SpawnCamera();
  for (const char* fields :
       {R"("sheet_y": 0)", R"("tile_size": 0)", R"("width": null)", R"("sheet_fps": 1e300)"}) {
    // Broken lines of earlier rounds stay in the scene, so one error per round also shows that
    // they do not report again.
    SpawnLine(fields);
    RunFrames(3);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("of Beam"))) << fields;
  }
  // Two negative values multiply to a plausible 60 rows, so their product alone would not give
  // them away.
  for (const char* fields : {R"("time": 0)", R"("fps": 1e30)", R"("time": -1, "fps": -60)"}) {
    SpawnTrail(fields);
    RunFrames(3);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("of Sword"))) << fields;
  }
  const auto trail = SpawnTrail(R"("time": 1)");
  for (const float x : {0, 4, 8}) Sweep(*trail, x, 0.02);
  trail->nodes[2]->object().DestroyNow();
  RunFrames(3);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("of Sword")));
  EXPECT_EQ(ScreenPixel(22, 16), kBlack);
}

TEST_F(LinesTest, ATrailCutsRowsAtItsRateAndSmoothsThemWithTheNextSample) {
  StartEngine();
  const auto trail = SpawnTrail(R"("time": 2, "fps": 8, "uv_pct": 0.5)");
  Sweep(*trail, 0, 0.125);
  EXPECT_FALSE(trail->trail_obj->active());
  Sweep(*trail, 4, 0.25);
  const std::vector<Vector3>& vertices = trail->mesh->vertices();
  // 0.25 s at 8 rows a second cut two rows of three vertices: index 3 starts row 1 at x = 2, and
  // index 8 ends row 2 at x = 4.
  EXPECT_EQ(vertices[3], Vector3(2, 0, 0));
  EXPECT_EQ(vertices[8], Vector3(4, 8, 0));
  Sweep(*trail, 0, 0.25);
  // Turning back makes the slope at x = 4 zero, while the slope at the start stays 4, so the
  // middle of the curve moves to 2 + (4 - 0) / 8 = 2.5.
  EXPECT_EQ(vertices[3], Vector3(2.5, 0, 0));

  ASSERT_EQ(trail->segment_len, 5);
  std::vector<Vector2> middle;
  // v climbs from 0 at the newest row to 1 over half of the four steps between the rows; u is 2 /
  // 8, A's height over B's.
  for (int row = 0; row < 5; ++row) middle.push_back(trail->mesh->uvs()[3 * row + 1]);
  EXPECT_THAT(middle, ElementsAre(Vector2(0.25, 1), Vector2(0.25, 1), Vector2(0.25, 1),
                                  Vector2(0.25, 0.5), Vector2(0.25, 0)));
  const std::vector<int>& triangles = trail->mesh->triangles();
  EXPECT_THAT(std::vector(triangles.begin(), triangles.begin() + 6), ElementsAre(4, 3, 0, 4, 0, 1));
  EXPECT_EQ(triangles.back(), 11);
}

TEST_F(LinesTest, ATrailIsDrawnRunsOutAndGoesWithItsComponent) {
  SpawnCamera();
  const auto trail = SpawnTrail(R"("time": 0.5)");
  const Ref<SceneObject> ribbon = trail->trail_obj;
  for (const bool by_switch : {true, false}) {
    trail->active = true;
    for (int x = -10; x <= 10; ++x) Sweep(*trail, static_cast<float>(x), 1 / 60.0);
    EXPECT_EQ(ScreenPixel(16, 20), kWhite);
    // The switch lets the ribbon run out, whereas deactivating the object hides it at once. That
    // way comes second because it leaves the object inactive.
    by_switch ? void(trail->active = false) : trail->object().SetActive(false);
    RunFrames();
    EXPECT_EQ(ribbon->active(), by_switch);
    RunSeconds(0.5);
    EXPECT_EQ(ScreenPixel(25, 20), kBlack);
  }
  trail->Destroy();
  RunFrames();
  EXPECT_FALSE(ribbon);
}

TEST_F(LinesTest, ATrailsMemoryStaysFlatForAnHourOfUnevenFrames) {
  StartEngine();
  // Rows outlive the ring here, so it is the full ring that drops them.
  const auto trail = SpawnTrail(R"("time": 0.125, "fps": 64)");
  trail->time = 10;
  // The ring holds 0.125 * 64 = 8 rows and 0.2 s cut about 12, so it is full before allocations
  // are counted.
  for (int i = 0; i < 20; ++i) Sweep(*trail, 0, 0.01);
  float x = 0;
  const auto an_hour = [&] {
    for (int frame = 0; Time::time() < 3600; ++frame) {
      Sweep(*trail, x = static_cast<float>(frame % 7), frame % 1000 == 0 ? 0.3 : 1 / 60.0);
    }
  };
  EXPECT_EQ(CountAllocations(an_hour), 0);
  EXPECT_EQ(trail->segment_len, 8);
  EXPECT_THAT(trail->mesh->vertices(), Contains(Vector3(x, 8, 0)));
}

}  // namespace
}  // namespace Tessark
