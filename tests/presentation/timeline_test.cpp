/*
 * Checks how actions step through their notifies, how play requests compete by priority, and how
 * notifies reach script hooks, clips, trails and effects. Tests either build an Action by hand and
 * step it with exact times, or start the host, spawn a hero from JSON and run frames. SpawnHero
 * keeps the hero's manager in mgr_, which Playing and the later checks read, so it has to run
 * before them. It hands the manager to Lua only while a game is running, so scripted tests call
 * StartGame first. An error that a test provokes must be collected with TakeErrors, or the
 * teardown fails it.
 */
#include "core/boot/game_mgr.h"
#include "platform/animation/clip_player.h"
#include "presentation/effects/effect_mgr.h"
#include "presentation/lines/x_trail_renderer.h"
#include "presentation/timeline/action_mgr.h"
#include "support/host_test.h"

namespace Tessark {
namespace {

/// Writes "<" for a begin, "-" for an update and ">" for an end.
struct Probe : Notify {
  // Mutable because the notify callbacks are const.
  mutable std::string calls;
  bool fails = false;

  // The call is recorded before the throw, so a failing callback still leaves its mark.
  void Note(char call) const {
    calls += call;
    if (fails) throw Error("broken");
  }
  void NotifyBegin(NotifyState&) const override { Note('<'); }
  void NotifyUpdate(NotifyState&, float) const override { Note('-'); }
  void NotifyEnd(NotifyState&) const override { Note('>'); }
};

class TimelineTest : public HostTest {
 protected:
  // The action shares the probe with the test, which can therefore read its calls or make it fail
  // after it was added.
  static Shared<Probe> AddProbe(Action& action, float begin, float end) {
    const auto probe = Make<Probe>();
    probe->begin_time = begin;
    probe->end_time = end;
    action.notifys.push_back(probe);
    return probe;
  }

  /// The scripts get its manager as `actions`.
  Ref<SceneObject> SpawnHero(const std::string& actions, const std::string& components = "",
                             const std::string& children = "") {
    // The component text goes straight in front of the manager's entry, so a non-empty one must
    // end with a comma. The doubled braces are literal braces to fmt.
    const auto hero = Spawn(fmt::format(
        R"({{"name": "Hero", "children": [{}], "components": [{}
             {{"type": "Tessark.Action.ActionMgr", "actions": [{}]}}]}})",
        children, components, actions));
    mgr_ = hero->GetComponent<ActionMgr>();
    // Each spawn overwrites the global, so scripts always address the hero spawned last.
    if (GameMgr::instance) SetGlobal("actions", ToValue(mgr_));
    return hero;
  }

  // Joins the names in list order, so two actions playing at once would show up as "AB" and fail a
  // comparison with one name.
  std::string Playing() const {
    std::string names;
    for (const Shared<Action>& action : mgr_->actions)
      names += action->is_playing ? action->name : "";
    return names;
  }

  Ref<ActionMgr> mgr_;
};

TEST_F(TimelineTest, EachNotifyDoesOneThingPerWindow) {
  struct Case {
    float begin, end, duration;
    bool loop;
    std::vector<float> steps;
    std::string calls;
    int ends;
  };
  // In the first case the steps reach 0.4, 0.8 and 1.2, giving one begin, one update and one end
  // as the duration of 1 is passed. A window reaching to 5 still closes with its action. The
  // looping action's step of 3 spans several laps, yet only three begins are recorded in total,
  // and its end callback never runs. Zero, negative, NaN and infinite steps do nothing, while a
  // duration of 0 ends even a looping action.
  const Case cases[] = {
      {0, 1, 1, false, {0.4f, 0.4f, 0.4f}, "<->", 1},
      {0.1f, 0.2f, 1, false, {0.4f, 0.4f, 0.4f}, "<-->", 1},
      {1, 5, 1, false, {0.5f, 0.5f}, "<>", 1},
      {0.2f, 0.6f, 1, true, {0.5f, 3}, "<><><", 0},
      {0, 1, 1, true, {0, -1, NAN, INFINITY}, "", 0},
      {0, 1, 0, true, {0.1f}, "<>", 1},
  };
  StartEngine();
  for (const Case& each : cases) {
    const auto action = Make<Action>();
    action->duration = each.duration;
    action->is_loop = each.loop;
    const auto probe = AddProbe(*action, each.begin, each.end);
    int ends = 0;
    action->Play(*SceneObject::New("Hero"), [&](Action&) { ++ends; });
    for (const float step : each.steps) action->Update(step);
    // The pointer difference is the index of the case, printed on failure.
    EXPECT_EQ(probe->calls, each.calls) << &each - cases;
    EXPECT_EQ(ends, each.ends) << &each - cases;
  }
}

TEST_F(TimelineTest, AHugeStepEndsAndFailuresAreLoggedPerNotify) {
  StartEngine();
  const auto action = Make<Action>();
  action->is_loop = true;
  const auto broken = AddProbe(*action, 0, 9);
  const auto sound = AddProbe(*action, 0, 9);
  // The null sits at index 2, between two working probes. A begin that throws is logged and the
  // next probe still begins, but the null entry ends the pass, so the probe behind it hears
  // nothing.
  action->notifys.push_back(nullptr);
  const auto cut_off = AddProbe(*action, 0, 9);
  action->Play(*SceneObject::New("Hero"), nullptr);
  broken->fails = true;
  action->Update(0.1f);
  EXPECT_THAT(TakeErrors(),
              ElementsAre(" notifys[i] is null, i = 2",
                          StartsWith("NotifyBegin error in Hero:Action : Error: broken")));
  EXPECT_EQ(sound->calls, "<");
  EXPECT_EQ(cut_off->calls, "");

  broken->fails = false;
  // Near 1e30 neighbouring floats are far more than 1 apart, so taking off one lap at a time would
  // never bring the time down. The time must still land within a lap.
  action->Update(1e30f);
  EXPECT_LT(action->time, 1);
  broken->fails = true;
  // Unlike Update, Stop lets the notify's exception through, and the action still counts as
  // playing afterwards.
  EXPECT_THAT([&] { action->Stop(); }, FailsWith("broken"));
  EXPECT_TRUE(action->is_playing);
}

TEST_F(TimelineTest, RequestsPlayByPriority) {
  StartGame();
  SpawnHero(R"({"name": "A", "duration": 0.5}, {"name": "B", "is_loop": true},
               {"name": "C", "is_loop": true})");
  // Each row builds on the requests that the rows before it left, so their order matters. B and C
  // both ask at 3 while A plays at 5, and C, the later one, gets the turn when A stops. B then
  // replaces C at equal priority, and stopping B leaves nothing waiting.
  const std::pair<const char*, const char*> steps[] = {
      {"actions:Play('A', 1, 5, false)", "A"},
      {"actions:Play('B', 1, 3, false) actions:Play('C', 2, 3, false)", "A"},
      {"actions:Stop('A')", "C"},
      {"actions:Play('B', 1, 3, false)", "B"},
      {"actions:Stop('B')", ""},
      // B plays on at 5 while C takes the place of its request, which leaves B none to withdraw.
      {"actions:Play('B', 1, 5, false) actions:Play('B', 1, 3, false) actions:Play('C', 2, 3, "
       "false)",
       "B"},
      {"actions:Stop('B')", "B"},
      {"actions:Play('A', 1, 9, false) actions:Play('D', 1, 9, false)", "A"},
  };
  for (const auto& [script, playing] : steps) {
    Lua(script);
    EXPECT_EQ(Playing(), playing) << script;
  }
  // An unknown name is only logged, and A goes on playing.
  EXPECT_THAT(TakeErrors(), ElementsAre("action name(D) is not exist in Hero"));

  RunFrames(6);
  Lua("actions:Play('A', 1, 9, false)");
  // Six frames make 0.1 seconds. Asking again for the playing action with false leaves its time
  // alone, where a restart would show 0.
  EXPECT_NEAR(mgr_->actions[0]->time, 0.1, 1e-4);
  Lua("actions:Play('A', 1, 9, true)");
  // 36 frames are 0.6 seconds, longer than A's 0.5, so the waiting C has taken over by then.
  RunFrames(36);
  EXPECT_EQ(Playing(), "C");
  EXPECT_NEAR(mgr_->actions[2]->time, 0.2, 0.04);
}

TEST_F(TimelineTest, AnActionWhoseRequestWasReplacedPlaysToItsEndAndThenTheWaitingOne) {
  StartGame();
  SpawnHero(R"({"name": "A", "duration": 0.5}, {"name": "C", "is_loop": true})");
  // The second request for A is replaced by C's at the same priority, so the stop finds no request
  // of A's to withdraw and A keeps playing.
  Lua(R"(actions:Play('A', 1, 5, false) actions:Play('A', 1, 3, false)
         actions:Play('C', 1, 3, false) actions:Stop('A'))");
  EXPECT_EQ(Playing(), "A");
  // 27 frames are 0.45 seconds, just short of A's 0.5. Six more make 0.55, so C has started and is
  // still under 0.1.
  RunFrames(27);
  EXPECT_EQ(Playing(), "A");
  RunFrames(6);
  EXPECT_EQ(Playing(), "C");
  EXPECT_LT(mgr_->actions[1]->time, 0.1);
  // Stopping an action that no longer plays must not disturb the one that does.
  Lua("actions:Stop('A')");
  EXPECT_EQ(Playing(), "C");
  Lua("actions:Stop('C')");
  EXPECT_EQ(Playing(), "");
}

TEST_F(TimelineTest, HooksHearTheNotifiesUntilTheirStateIsClosed) {
  StartGame();
  SpawnHero(R"({"name": "A", "notifys": [
    {"type": "Tessark.Action.HitNotify", "mark": "first"},
    {"type": "Tessark.Action.CameraShakeNotify", "shake_type": "左右普攻", "important": true},
    {"type": "Tessark.Action.SoundNotify", "offset": [0, 1, 0], "attach_name": "Mouth"}]})",
            "", R"({"name": "Head", "children": [{"name": "Mouth"}]})");
  // The camera hook raises an error after noting its arguments, to show that the sound notify
  // behind it is still delivered. Before a hook is registered, the call returns false.
  Lua(R"(hooks, heard = Tessark.GameMgr.instance.listener_mgr, {}
    same(hooks:CameraShake("x", Hero, false), false)
    hooks:RegisterCameraShake(heard, function(self, kind, who, important)
      self.shake = ("%s %s %s"):format(kind, who.name, important)
      error("shaken")
    end)
    hooks:RegisterPlaySound(heard, function(self, clip, range, offset, at)
      self.sound = ("%s %d %d %s"):format(clip, range, offset.y, at.name)
    end)
    actions:Play("A", 1, 0, false))");
  RunFrames();
  // The notify names no clip and no range, hence nil and 20. Mouth is found although it lies two
  // levels below the hero.
  Lua(R"(same(heard.shake, "左右普攻 Hero true") same(heard.sound, "nil 20 1 Mouth")
    hooks:UnregisterCameraShake()
    same(hooks:CameraShake("x", Hero, false), false)
    same(hooks:PlaySound(nil, 1, Vector3(), Hero), true)
    Tessark.GameMgr.instance:GotoState(3))");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("shaken"), HasSubstr("PCall Fail")));
  // The state change drops the sound hook, so the same kind of call that returned true now returns
  // false.
  RunFrames(2);
  Lua("same(Tessark.GameMgr.instance.listener_mgr:PlaySound(nil, 1, Vector3(), nil), false)");
}

TEST_F(TimelineTest, AHookThatStopsOrReplacesTheActionLeavesNoNotifyRunning) {
  StartGame();
  for (const char* hook :
       {"actions:Stop('A')", "actions:Play('B', 1, 1, false)", "actions:Play('A', 1, 0, true)"}) {
    SpawnHero(R"({"name": "A", "notifys": [{"type": "Tessark.Action.CameraShakeNotify"}]},
                 {"name": "B"})");
    // Added after the camera notify, so it would be next in line once the hook has stopped,
    // replaced or restarted the action.
    const auto later = AddProbe(*mgr_->actions[0], 0, 1);
    // The doubled braces become an empty Lua table, while the single pair takes the hook's script.
    Lua(fmt::format(
        R"(Tessark.GameMgr.instance.listener_mgr:RegisterCameraShake({{}}, function() {} end)
                       actions:Play("A", 1, 0, false))",
        hook));
    RunFrames();
    EXPECT_EQ(later->calls, "") << hook;
    // A frame has run, but the interrupted update must not move the time on.
    EXPECT_EQ(mgr_->actions[0]->time, 0) << hook;
  }
}

TEST_F(TimelineTest, ClipsAreStretchedOverTheirSpanAndASlowWalkMixesWithIdle) {
  struct Case {
    std::string clip;
    float end_time, speed, weight, idle_weight;
  };
  for (const char* clip : {"walk", "run", "idle"}) {
    WriteFile(fmt::format("{}.json", clip), R"({"type": "Engine.AnimationClip", "length": 1})");
  }
  StartEngine();
  // A clip of length 1 over a span of 4 runs at 1 / 4 = 0.25, as run does. The slow walk plays at
  // 0.5 with weight 0.5, whose product is the same 0.25, and idle gets the other half. An end time
  // of 0 leaves the speed at 1.
  for (const Case& each :
       {Case{"walk", 4, 0.5f, 0.5f, 0.5f}, Case{"run", 4, 0.25f, 1, 0}, Case{"walk", 0, 1, 1, 0}}) {
    const auto player =
        SpawnHero(fmt::format(R"({{"name": "A", "duration": 4, "notifys": [{{"end_time": {},
          "type": "Tessark.Action.AnimationNotify", "animation": {{"asset": "{}.json"}}}}]}})",
                              each.end_time, each.clip),
                  R"({"type": "Engine.ClipPlayer",
            "clips": [{"asset": "walk.json"}, {"asset": "run.json"}, {"asset": "idle.json"}]},)")
            ->GetComponent<ClipPlayer>();
    mgr_->Play("A", 1, 0, false);
    RunFrames(10);
    // Exact comparison works because the expected values are all exact in binary.
    EXPECT_EQ(player->GetState(each.clip)->speed, each.speed);
    EXPECT_EQ(player->GetState(each.clip)->weight(), each.weight);
    mgr_->Stop("A");
    RunFrames(10);
    EXPECT_EQ(player->GetState(each.clip)->weight(), 0);
    // Idle is read after the stop, which takes the action's own clip to 0 but leaves idle at 0.5
    // in the slow walk's case.
    EXPECT_EQ(player->GetState("idle")->weight(), each.idle_weight);
  }
}

// The parameter chooses between the whole game, with its pool, and the bare engine.
class SceneNotifyTest : public TimelineTest, public testing::WithParamInterface<bool> {};

TEST_P(SceneNotifyTest, AnEffectAndATrailFollowTheirAttachPoints) {
  const bool pooled = GetParam();
  WriteFile("Spark.json", "{}");
  pooled ? StartGame() : StartEngine();
  const auto hero = SpawnHero(R"({"name": "A", "notifys": [
    {"type": "Tessark.Action.XTrailNotify", "end_time": 0.5, "xtrail_name": "Hand"},
    {"type": "Tessark.Action.EffectNotify", "end_time": 0.5, "attach_name": "Hand", "is_attach": true,
     "particle_template": {"asset": "Spark.json"}, "position": [0, 1, 0]}]})",
                              "", R"({"name": "Hand", "position": [2, 0, 0], "components": [
    {"type": "Tessark.XTrailRenderer", "active": false,
     "nodes": [{"object": "Hero"}, {"object": "Hero/Hand"}]}]})");
  const Transform& hand = hero->transform().GetChild(0);
  const auto trail = hand.object().GetComponent<XTrailRenderer>();
  mgr_->Play("A", 1, 0, false);
  RunFrames();
  // No frame runs between the move and the check, so the effect must hang below the hand: 2 from
  // the hand, 1 from its own offset and 3 from the hero.
  hero->transform().set_position({0, 0, 3});
  EXPECT_THAT(hand.GetChild(0).position(), IsNear(Vector3(2, 1, 3)));
  EXPECT_TRUE(trail->active);
  RunSeconds(1.5);
  EXPECT_FALSE(trail->active);
  // Long after the window closed at 0.5, the pool still keeps the effect below the hand, while
  // without a pool it is already gone. A further 0.6 seconds clears it in both runs.
  EXPECT_EQ(hand.child_count(), pooled ? 1 : 0);
  RunSeconds(0.6);
  EXPECT_EQ(hand.child_count(), 0);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutThePool, SceneNotifyTest, testing::Bool());

}  // namespace
}  // namespace Tessark
