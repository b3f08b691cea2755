/*
 * Drives the tween manager from Lua and checks where targets stand, what callbacks are told and
 * how many tweens are still listed. The fixture leaves its helpers as Lua globals, so one chunk
 * can start a tween, C++ can run frames, and a later chunk can look at the same targets. The
 * callback tell appends its argument to told, which makes the number and order of reports part of
 * each comparison. Frame counts rest on sixty frames a second: a one-second tween is halfway after
 * 30.
 */
#include "presentation/tween/anim_mgr.h"

#include "core/boot/game_mgr.h"
#include "presentation/effects/effect_mgr.h"
#include "support/allocations.h"
#include "support/host_test.h"

namespace Tessark {
namespace {

class AnimMgrTest : public HostTest {
 protected:
  void SetUp() override {
    // The target t is made at the world origin and keeps that place when it gets its parent, so
    // under a parent at y 8 its local y is -8. A local and a world move to the same point
    // therefore end 8 units apart. Calling reset swaps in new targets and empties told, but it
    // stops no tween, and count would still include leftovers.
    Lua(R"(anim, linear = Tessark.GameMgr.instance.anim_mgr, Tween.Ease.Linear
      straight, free, far = Tween.PathType.Linear, Tween.PathMode.Free, Vector3(4, 0, 0)
      function reset()
        local parent = Engine.SceneObject().transform
        parent.position = Vector3(0, 8, 0)
        t = Engine.SceneObject().transform
        t.parent = parent
        text, image, told = add(Engine.UI.Text), add(Engine.UI.Image), ""
      end
      function tell(finished) told = told .. tostring(finished) .. " " end
      function count()
        local sum = 0
        for name in ("rotation around spin scale move number image_color text_color text just_number"):gmatch("%S+") do
          sum = sum + anim[name .. "_list"].Count
        end
        return sum
      end
      reset())");
  }
};

TEST_F(AnimMgrTest, EveryKindRunsToItsEndOrIsStoppedWithOrWithoutCompletion) {
  struct Kind {
    const char* start;
    // Left open after the target; the loop appends ", true)" or ", false)" to finish the call.
    const char* stop;
    const char* halfway;
    const char* arrived;
    // Set for the kinds whose callback gets true even when they are stopped short; the others then
    // report false.
    bool always_true = false;
  };
  // Some halfway values by hand: InQuad has covered 0.5 * 0.5 = 0.25 of the way from 1 to 0,
  // leaving 0.75. The spin of 540 degrees is at 270, facing -x, and ends at 180. The number is at
  // -101 + 100.5 = -0.5 and must show as 0 with no sign. The jump of 2.7 reads 3, as its positions
  // are rounded to whole units. The path has two legs of 3 units, so it is at its first waypoint.
  const Kind kinds[] = {
      {"MoveTo(t, far, 1, linear, tell)", "StopMoveTo(t", "near(t.position, Vector3(2, 0, 0))",
       "near(t.position, far)"},
      {"LocalMoveTo(t, far, 1, linear, tell)", "StopMoveTo(t", "near(t.position.y, 4)",
       "near(t.local_position, far)"},
      {"JumpTo(t, far, 2.7, 1, 1, true, linear, tell)", "StopMoveTo(t", "same(t.position.y, 3)",
       "near(t.position, far)"},
      {"MovePath(t, {Vector3(0, 0, 3), Vector3(3, 0, 3)}, 1, linear, tell, straight, free, 1)",
       "StopMoveTo(t", "near(t.position, Vector3(0, 0, 3))",
       "near(t.position.x, 3) near(t.forward.z, 1)"},
      {"LocalMovePath(t, {far}, 1, linear, tell, straight, free, 1)", "StopMoveTo(t",
       "near(t.position.y, 4)", "near(t.local_position, far)"},
      {"ScaleTo(t, far, 1, Tween.Ease.InQuad, tell)", "StopScaleTo(t",
       "near(t.local_scale.y, 0.75)", "near(t.local_scale, far)"},
      {"RotationTo(t, Quaternion.Euler(0, 90, 0), 1, linear, tell)", "StopRotationTo(t",
       "near(t.euler_angles.y, 45, 0.01)", "near(t.forward.x, 1)"},
      {"SpinTo(t, Vector3(0, 540, 0), 1, linear, Tween.RotateMode.WholeTurns, tell)",
       "StopSpinTo(t", "near(t.forward.x, -1)", "near(t.forward.z, -1)", true},
      {"AroundTo(t, far, Vector3(0, 1, 0), 180, 1, linear, tell)", "StopAroundTo(t",
       "near(t.position, Vector3(4, 0, 4))", "near(t.position.x, 8)", true},
      {"NumberTo(text, -101, 100, 1, linear, tell)", "StopNumberTo(text", "same(text.text, '0')",
       "same(text.text, '100')"},
      // The colours run with the default ease, which is at three quarters by now.
      {"ImageColorTo(image, Color(0, 0, 0), 1, linear, tell)", "StopImageColorTo(image",
       "near(image.color.r, 0.25)", "same(image.color.r, 0)", true},
      {"TextColorTo(text, Color(0, 0, 0, 0), 1, linear, tell)", "StopTextColorTo(text",
       "near(text.color.a, 0.25)", "same(text.color.a, 0)", true},
      {"TextTo(text, 'abcd', 1, linear, tell)", "StopTextTo(text", "same(text.text, 'ab')",
       "same(text.text, 'abcd')", true},
  };
  for (const Kind& kind : kinds) {
    // The empty string lets the tween run to its end; the other two are the argument of the stop
    // call.
    for (const std::string complete : {"", "true", "false"}) {
      SCOPED_TRACE(kind.start + complete);
      Lua(fmt::format("reset() anim:{}", kind.start));
      RunFrames(30);
      Lua(kind.halfway);
      // The count is taken in the same chunk, before another frame, so stopping has to unlist the
      // tween at once.
      if (!complete.empty()) Lua(fmt::format("anim:{}, {}) same(count(), 0)", kind.stop, complete));
      // Together with the first 30 this makes 61 frames, just past the end. For a tween stopped
      // without completion it proves that the target stays where it was left.
      RunFrames(31);
      const bool arrives = complete != "false";
      Lua(arrives ? kind.arrived : kind.halfway);
      // An exact match, so a tween that reported both on being stopped and at its old end time
      // would fail here.
      Lua(fmt::format("same(told, '{} ') same(count(), 0)", arrives || kind.always_true));
    }
  }
}

TEST_F(AnimMgrTest, ANewTweenStopsOnlyThoseThatItConflictsWith) {
  // The six starts form three pairs that compete for position, rotation and scale, and three
  // tweens remain. The ousted AroundTo reports true, being one of the kinds that do so when cut
  // short. The true given to StopMoveAnim does not complete the move: the report is false and x
  // stays 0 instead of 4. The rejected calls at the end must not leave an entry behind, nor
  // disturb the two tweens still listed.
  Lua(R"(anim:AroundTo(t, far, far, 90, 1, linear, tell)
    anim:MoveTo(t, far, 1, linear, tell)
    anim:SpinTo(t, far, 1, linear, Tween.RotateMode.Shortest)
    anim:RotationTo(t, Quaternion(), 1, linear)
    anim:ScaleTo(t, far, 1, linear)
    anim:PunchScaleTo(t, far, 1, 10, 1)
    same(told, "true ") same(count(), 3)
    anim:StopMoveAnim(t, true)
    same(told, "true false ") same(t.position.x, 0)

    fails("two points", anim.MovePath, anim, t, {far}, 1, linear, straight, free, 1)
    fails("no points", anim.MovePath, anim, t, {}, 1, linear, tell, straight, free, 1)
    fails("not finite", anim.MoveTo, anim, t, Vector3(0 / 0), 1, linear)
    assert(not pcall(anim.MoveTo, anim, nil, far, 1, linear))
    assert(not pcall(anim.MoveTo, anim, t, far, 1, linear, nil))
    same(count(), 2))");
}

TEST_F(AnimMgrTest, PathsFaceOrReportTheirWaypoints) {
  // Doubling the time scale brings the two-second path down to one second, level with the other
  // one. The object faces along the first leg before a frame has run.
  Lua(R"(local path = {Vector3(), far, Vector3(4, 0, -4)}
    anim:SetTimeScale(anim:MovePath(t, path, 2, linear, straight, free, 1), 2)
    near(t.forward.x, 1)
    anim:LocalMovePathOnWaypointChange(image.transform, path, 1, linear, tell, straight, free, 1))");
  // At 35 of 60 frames the path of 8 units is about 4.7 units along, past the corner at 4 and on
  // the leg towards -z.
  RunFrames(35);
  Lua("near(t.forward.z, -1) same(told, 'false ')");
  RunFrames(30);
  Lua("near(t.forward.z, -1) same(told, 'false true ') same(count(), 0)");
}

TEST_F(AnimMgrTest, BareNumbersReportEveryStepAndSomeTweensCanIgnoreTheTimeScale) {
  // Bare numbers have no target to be found by, so they are stopped by the returned id, which
  // counts up from 1.
  Lua(R"(local function note(x, last) told = told .. ("%.1f %s, "):format(x, last) end
    same(anim:JustNumberTo(0, 0.3, 0.05, linear, note), 1)
    same(anim:JustNumberTo(0, 9, 1, linear, note), 2)
    anim:StopNumberTo(2, false))");
  // A duration of 0.05 seconds is three frames, hence three reports, the last one flagged true;
  // the other two frames must add nothing.
  RunFrames(5);
  // With the clock stopped, a tween can finish only if SetUpdate reached it. Ten frames are longer
  // than 0.1 seconds, so move, number and image colour end, while the rotation and the text tween
  // stay listed.
  Lua(R"(same(told, "0.1 false, 0.2 false, 0.3 true, ")
    Engine.Time.time_scale = 0
    anim:MoveTo(t, far, 0.1, linear)
    anim:RotationTo(t, Quaternion(), 0.1, linear)
    anim:NumberTo(text, 0, 1, 0.1, linear)
    anim:TextTo(text, "a", 0.1, linear)
    anim:ImageColorTo(image, Color(), 0.1, linear)
    for _, target in ipairs{t, text, image} do anim:SetUpdate(target, true) end)");
  RunFrames(10);
  Lua("same(count(), 2) assert(anim.rotation_list:Contains(t) and anim.text_list:Contains(text))");
}

TEST_F(AnimMgrTest, CallbacksMayDoAnything) {
  // Each pair is a script whose callback changes the manager while it is calling back, and the
  // state expected three frames later. A zero duration makes the callback come at the first
  // opportunity. In the first case the tween started by the callback must survive the removal of
  // the one that has just ended; in the fifth, stopping a number from its own callback leads to
  // exactly one further report.
  const std::pair<const char*, const char*> cases[] = {
      {"anim:MoveTo(t, far, 0, linear, function() anim:MoveTo(t, Vector3(), 9, linear, tell) end)",
       "same(count(), 1) anim:StopMoveTo(t, true) same(told, 'true ')"},
      {R"(local function again() anim:MoveTo(t, far, 9, linear, again) end again() again() again())",
       "same(count(), 1) anim:CleanAll() stopped_at = t.position.x"},
      {"anim:MoveTo(t, far, 9, linear, tell) anim:ScaleTo(t, far, 0, linear, function() "
       "Engine.Object.Destroy(t.object) end)",
       "same(told, 'false ') same(count(), 0)"},
      {"anim:JustNumberTo(0, 1, 9, linear, function() anim:CleanAll() end) anim:MoveTo(t, far, 9, "
       "linear, tell)",
       "same(told, '') same(count(), 0)"},
      {"local id id = anim:JustNumberTo(0, 1, 9, linear, function(_, last) tell(last) "
       "anim:StopNumberTo(id, true) end)",
       "same(told, 'false true ') same(count(), 0)"},
      {"anim:LocalMovePathOnWaypointChange(t, {far, Vector3()}, 0, linear, function() "
       "anim:StopMoveAnim(t, false) end, straight, free, 1)",
       "near(t.local_position, far) same(count(), 0)"},
  };
  for (const auto& [start, check] : cases) {
    SCOPED_TRACE(start);
    Lua(std::string("reset() ") + start);
    RunFrames(3);
    // One case destroys t, and reading its name then raises an error, so stopped_at becomes false
    // and the position check below is skipped.
    Lua(std::string(check) + " stopped_at = pcall(function() return t.name end) and t.position.x");
    RunFrames(3);
    Lua("if stopped_at then same(t.position.x, stopped_at) end");
  }
  // An error in a callback is logged once and must not keep the finished tween in its list.
  Lua("anim:MoveTo(t, far, 0, linear, function() error('broken') end)");
  RunFrames();
  Lua("same(count(), 0)");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(AnimMgrTest, AStateSwitchKillsTheTweensSilentlyAndTheSweepDropsDeadTargets) {
  // The same tween is entered under a second target, so the state switch meets it twice. Later a
  // path on t is filed under the image, whose object is then destroyed: ending the path clears its
  // own entry, but the one under the dead target remains.
  Lua(R"(anim:MoveTo(t, far, 1, linear, tell)
    anim:TextTo(text, "a", 1, linear, tell)
    anim.scale_list:Set(image.transform, anim.move_list:Get(t))
    Tessark.GameMgr.instance:GotoState(0)
    same(count(), 0) same(told, "")
    anim.scale_list:Set(image.transform, anim:MovePath(t, {far, far}, 1, linear, straight, free, 1))
    Engine.Object.Destroy(image.object))");
  RunSeconds(2);
  Lua("same(count(), 1)");
  // One long frame brings on the sweep, which the two seconds before had not.
  World::Current().RunFrame(300);
  Lua("same(count(), 0)");
}

TEST_F(AnimMgrTest, PlayAnimPrefersTheClipPlayerToTheAnimator) {
  Spawn(
      R"({"name": "Hero", "components": [{"type": "Engine.Animator", "states": [["idle"], ["hit"]]},
    {"type": "Engine.ClipPlayer", "clips": [{"name": "hit", "length": 1}]}]})");
  // The first call names an object with neither player and must simply return. Both players on
  // Hero know "hit", so the animator still being in "idle" shows which was chosen.
  Lua(R"(player = Hero:GetComponent(Engine.ClipPlayer.GetClassType())
    animator = Hero:GetComponent(Engine.Animator.GetClassType())
    anim:PlayAnim(t.object, "hit")
    anim:PlayAnim(Hero, "hit")
    same(player.is_playing, true) same(animator.state, "idle")
    Engine.Object.Destroy(player))");
  // The frame lets the destruction take effect before the second call looks for a player.
  RunFrames();
  Lua("anim:PlayAnim(Hero, 'hit') same(animator.state, 'hit')");
}

TEST_F(AnimMgrTest, ASteadyFrameOfTweensActionsEffectsAndTrailsAllocatesNothing) {
  WriteFile("Spark.json", R"({"children": [{"name": "Tip", "position": [0, 1, 0]}], "components": [
    {"type": "Engine.ParticleSystem", "rate": 60}, {"type": "Engine.ParticleRenderer"},
    {"type": "Engine.TrailRenderer"}, {"type": "EffectPositionAnim"}, {"type": "XLineRenderer", "loop_count": 0},
    {"type": "EffectColorAnim"}, {"type": "EffectUVAnim"}, {"type": "EffectBillboard"}, {"type": "EffectSpriteAnim"},
    {"type": "Tessark.XTrailRenderer", "nodes": [{"object": "Spark"}, {"object": "Spark/Tip"}]}]})");
  Spawn(R"({"name": "Hero", "position": [0, 0, -9], "components": [{"type": "Engine.Camera"},
    {"type": "Tessark.Action.ActionMgr", "actions": [{"is_loop": true, "duration": 0.3,
      "notifys": [{"type": "Tessark.Action.HitNotify", "end_time": 0.1}]}]}]})");
  // Everything lasts 99 seconds so that nothing ends or starts anew while allocations are counted,
  // apart from the action, which loops every 0.3 seconds on purpose.
  Lua(R"(Engine.Screen.SetResolution(32, 32)
    Hero:GetComponent(Tessark.Action.ActionMgr.GetClassType()):Play("Action", 1, 0, false)
    Tessark.GameMgr.instance.effect_mgr:CreateEffect(Engine.Assets.Load("Spark.json"), Vector3(), Quaternion(), 99, 0)
    anim:MovePath(t, {Vector3(), far, Vector3()}, 99, linear, Tween.PathType.Smooth, free, 10)
    anim:ScaleTo(t, far, 99, linear, tell)
    anim:NumberTo(text, 0, 1e6, 99, linear)
    anim:JustNumberTo(0, 1, 99, linear, function() end))");
  // Three seconds let buffers grow to their working size first. The number text then runs from
  // about 30303 to 40404, so its length stays at five digits while counting.
  RunSeconds(3);
  EXPECT_EQ(CountAllocations([this] { RunFrames(60); }), 0);
}

}  // namespace
}  // namespace Tessark
