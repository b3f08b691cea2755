/*
 * Plays curves and clips on a figure with one arm and checks the arm after a counted number of
 * frames, 60 of them to a second. Two clip files serve the clip player and the animator alike:
 * `reach` moves x from 0 to 4 in one second and then ends, and `raise` loops with y at 2.
 */
#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/animation/gradient.h"
#include "support/allocations.h"
#include "support/host_test.h"

namespace Tessark {
namespace {

class AnimationTest : public HostTest {
 protected:
  AnimationTest() {
    WriteFile("reach.json", R"({"type": "Engine.AnimationClip",
      "tracks": [["Arm", "local_position", [[0, 0, 0, 0], [1, 4, 0, 0]]]]})");
    WriteFile("raise.json", R"({"type": "Engine.AnimationClip", "loop": true, "length": 1,
      "tracks": [["Arm", "local_position", [[0, 0, 2, 0]]]]})");
  }

  Transform& SpawnFigure(const std::string& component) {
    const auto figure = Spawn(
        R"({"name": "Figure", "children": [{"name": "Arm"}], "components": [)" + component + "]}");
    return figure->transform().GetChild(0);
  }
};

TEST_F(AnimationTest, CurvesPassSmoothlyThroughTheirKeysAndAreLevelOutside) {
  Curve curve({{2, 1}, {0, 0}, {1, 3}});
  for (const auto& [time, value] : {std::pair{-5.f, 0.f}, {1, 3}, {2, 1}, {9, 1}, {NAN, 0}}) {
    EXPECT_EQ(curve.Evaluate(time), value);
  }
  // The slope at the middle key is 0.5 from both sides, that of the line between its neighbours:
  // (1 - 0) / (2 - 0).
  EXPECT_NEAR((3 - curve.Evaluate(0.999f)) * 1000, 0.5, 0.02);
  EXPECT_NEAR((curve.Evaluate(1.001f) - 3) * 1000, 0.5, 0.02);
  EXPECT_EQ(Curve::Line(0, 1)->Evaluate(0.35f), 0.35f);
  // With level tangents the curve is 3t² - 2t³, here 0.1875 - 0.03125.
  EXPECT_FLOAT_EQ(Curve({{0, 0, 0, 0}, {1, 1, 0, 0}}).Evaluate(0.25f), 0.15625f);
  EXPECT_THAT([&] { curve.AddKey(NAN, 0); }, FailsWith("finite"));

  Gradient gradient;
  EXPECT_EQ(gradient.Evaluate(0.5f), kWhite);
  gradient.set_keys({{1, kRed}, {0.5f, kBlack}});
  EXPECT_EQ(gradient.Evaluate(0), kBlack);
  EXPECT_EQ(gradient.Evaluate(0.75f), (Color{0.5f, 0, 0, 1}));
}

TEST_F(AnimationTest, ClipsPlayHoldCrossFadeAndBlend) {
  const Transform& arm = SpawnFigure(R"({"type": "Engine.ClipPlayer", "auto_play": "reach",
    "clips": [{"asset": "reach.json"}, {"asset": "raise.json"}]})");
  RunFrames(30);
  EXPECT_THAT(arm.local_position(), IsNear(Vector3(2, 0, 0)));
  RunFrames(40);
  Lua(R"(player = Figure:GetComponent(Engine.ClipPlayer.GetClassType())
         same(player.is_playing, false)
         fails("no clip named fly", player.Play, player, "fly")
         player:CrossFade("raise", 1))");
  RunFrames(15);
  // A quarter of the fade leaves 0.75 * 4 of the held `reach` and brings in 0.25 * 2 of `raise`.
  EXPECT_THAT(arm.local_position(), IsNear(Vector3(3, 0.5, 0)));
  RunFrames(50);
  // At weight 0.25 the rest comes from the pose the arm started in, so y is 0.5; at weight 0 that
  // pose alone is left.
  Lua("player:Blend('raise', 0.25, 0)");
  RunFrames();
  EXPECT_THAT(arm.local_position(), IsNear(Vector3(0, 0.5, 0)));
  EXPECT_EQ(CountAllocations([] { World::Current().RunFrame(0.3); }), 0);
  Lua("player:Blend('raise', 0, 0.1)");
  RunFrames(10);
  EXPECT_THAT(arm.local_position(), IsNear(Vector3()));
}

TEST_F(AnimationTest, AClipDrivesSwitchesSendsEventsAndReportsABadTrackOnce) {
  const Transform& arm = SpawnFigure(R"({"type": "Engine.ClipPlayer", "auto_play": "blink",
    "clips": [{"name": "blink", "length": 2, "loop": true, "events": [[1.5, "Play", "reach"]],
      "tracks": [["Leg", "local_scale", [[0, 1, 1, 1]]],
                 ["Arm", "active", [[0, 1], [1, 0]], "Engine.SceneObject"]]},
      {"asset": "reach.json"}]})");
  RunFrames(60);
  EXPECT_FALSE(arm.object().active());
  EXPECT_THAT(TakeErrors(), ElementsAre("Figure: clip blink: there is no object Leg"));
  RunFrames(120);
  // `blink` would have the arm off again at this third second. That it is on, with x at 4, shows
  // that the event at 1.5 started `reach` in its place.
  EXPECT_TRUE(arm.object().active());
  EXPECT_EQ(arm.local_position().x, 4);
}

TEST_F(AnimationTest, TheAnimatorFollowsItsParametersAndCanBeScrubbed) {
  const Transform& arm = SpawnFigure(R"({"type": "Engine.Animator",
    "states": [["off"], ["on", {"asset": "raise.json"}], ["hit", {"asset": "reach.json"}]],
    "parameters": {"is_on": 0, "hit": 0},
    "transitions": [{"to": "hit", "parameter": "hit", "trigger": true}, ["off", "on", "is_on"],
                    ["on", "off", "is_on", false], {"from": "hit", "to": "off", "at_end": true}]})");
  Lua("animator = Figure:GetComponent(Engine.Animator.GetClassType()) animator:SetBool('is_on', "
      "true)");
  RunFrames();
  EXPECT_EQ(arm.local_position().y, 2);
  // From `on`, the transitions to `hit` and to `off` now both apply, and the one listed first
  // wins. That spends its trigger, or `off` would later lead straight back to `hit`.
  Lua("animator:SetBool('is_on', false) animator:SetBool('hit', true)");
  RunFrames(30);
  EXPECT_EQ(Lua("return animator.state"), "hit");
  RunFrames(40);
  EXPECT_EQ(Lua("return animator.state"), "off");
  for (const float share : {0.25f, 1.0f, 0.5f}) {
    // With speed 0 the pose must stay at the given share through three frames, and 0.5 after 1
    // shows that the clip can also go back.
    Lua(fmt::format("animator.speed = 0 animator:PlayAt(Engine.Animator.StateHash('hit'), {})",
                    share));
    RunFrames(3);
    EXPECT_THAT(arm.local_position(), IsNear(Vector3(4 * share, 0, 0)));
  }
}

}  // namespace
}  // namespace Tessark
