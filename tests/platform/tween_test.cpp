/*
 * Runs tweens on one object for a counted number of frames and checks values partway and at the
 * end. Sixty frames make a second, so 15 frames are a quarter of a one-second tween. Most tests
 * force a linear ease, which lets the expected values be worked out by hand.
 */
#include "platform/reflect/enum_value.h"
#include "platform/tween/tweens.h"
#include "support/host_test.h"

namespace Tessark {
namespace {

class TweenTest : public HostTest {
 protected:
  void SetUp() override {
    StartEngine();
    target_ = &SceneObject::New("Target")->transform();
  }

  static Shared<Tween> Linear(Shared<Tween> tween) {
    tween->ease = Ease::kLinear;
    return tween;
  }

  Ref<Transform> target_;
};

TEST_F(TweenTest, EveryEaseRunsFromZeroToOneUnderItsName) {
  for (const auto& [name, value] : TypeOf<Ease>().enumMap) {
    EXPECT_NEAR(Eased(FromValue<Ease>(value), 0), 0, 1e-6) << name;
    EXPECT_NEAR(Eased(FromValue<Ease>(value), 1), 1, 1e-6) << name;
  }
  // The ease is looked up by its name. OutQuad, for example, gives 1 - 0.75 * 0.75 = 0.4375, and
  // InBack first runs below zero.
  const std::pair<const char*, float> at_a_quarter[] = {
      {"InSine", 0.07612f},    {"OutQuad", 0.4375f},    {"InOutCubic", 0.0625f},
      {"InExpo", 0.00552f},    {"OutCirc", 0.66144f},   {"InBack", -0.06414f},
      {"OutBounce", 0.47266f}, {"OutElastic", 0.91161f}};
  for (const auto& [name, wanted] : at_a_quarter) {
    EXPECT_NEAR(Eased(FromValue<Ease>(ToValue(name)), 0.25f), wanted, 1e-4) << name;
  }
}

TEST_F(TweenTest, JumpsPunchesAndSpinsTakeTheirWays) {
  Linear(Tweens::Jump(*target_, {8, 0, 0}, 3, 2, 1, false));
  Tweens::PunchScale(*target_, {1, 0, 0}, 1, 2, 0.5f);
  RunFrames(15);
  // Two jumps in one second put the first peak at 0.25 s, where a quarter of the 8 units is
  // covered.
  EXPECT_THAT(target_->position(), IsNear(Vector3(2, 3, 0)));
  EXPECT_THAT(target_->local_scale(), IsNear(Vector3(2, 1, 1)));
  RunFrames(30);
  EXPECT_THAT(target_->local_scale(), IsNear(Vector3(0.75, 1, 1)));
  RunFrames(15);
  EXPECT_EQ(target_->position(), Vector3(8, 0, 0));
  EXPECT_EQ(target_->local_scale(), kOne);

  const std::pair<RotateMode, float> halfway[] = {{RotateMode::kShortest, 0},
                                                  {RotateMode::kWholeTurns, 180},
                                                  {RotateMode::kAddInWorld, 190},
                                                  {RotateMode::kAddLocally, 190}};
  // Halfway from 20 to 340 degrees, the shortest way has turned by -20 to 0, and whole turns by
  // 160 to 180. The adding modes turn by 340 in all, so half of that gives 190.
  for (const auto& [mode, degrees] : halfway) {
    target_->set_euler_angles({0, 20, 0});
    const auto spin = Linear(Tweens::Spin(*target_, {0, 340, 0}, 1, mode));
    RunFrames(30);
    spin->Kill();
    EXPECT_THAT(target_->forward(), IsNear(AngleAxis(degrees, kUp) * kForward));
  }
}

TEST_F(TweenTest, PathsKeepAnEvenPaceAndStandOnEachWaypoint) {
  const std::vector<Vector3> points{{0, 0, 0}, {1, 0, 0}, {1, 0, 3}};
  for (const PathType type : {PathType::kLinear, PathType::kSmooth}) {
    target_->set_position({});
    std::vector<Vector3> reached;
    Linear(Tweens::Path(*target_, points, 1, Space::kWorld, type, PathMode::kFaceAhead, 10))
        ->OnWaypointChange([&](int) { reached.push_back(target_->position()); });
    RunFrames(30);
    // The path is 1 + 3 = 4 long, so half the time leads 2 along it, to z = 1. Only the smooth
    // curve swings out beyond x = 1 there.
    EXPECT_NEAR(target_->position().z, 1, 0.1);
    EXPECT_EQ(target_->position().x > 1.05f, type == PathType::kSmooth);
    EXPECT_GT(target_->forward().z, 0.9f);
    RunFrames(30);
    EXPECT_THAT(reached, ElementsAre(points[1], points[2]));
  }
}

TEST_F(TweenTest, TypingSplitsNeitherCharactersNorTags) {
  std::vector<std::string> shown;
  Linear(Tweens::Typing(*target_, "<<b>你<i>好</i></b>!", 1,
                        [&](const std::string& text) { shown.push_back(text); }));
  // Sixty frames make only five calls, one for each new text. Tags still open at the cut are
  // closed, and the first bracket counts as a character because it starts no tag.
  RunFrames(60);
  EXPECT_THAT(shown,
              ElementsAre("", "<", "<<b>你</b>", "<<b>你<i>好</i></b>", "<<b>你<i>好</i></b>!"));
}

TEST_F(TweenTest, AKillIsToldOnceWhateverEndsTheTween) {
  int kills = 0;
  const auto counted = [&](Shared<Tween> tween) {
    // The callback kills its tween again, which must not count twice. It captures a plain
    // reference, since a shared one would make the tween keep itself alive.
    tween->OnKill([&kills, &tween = *tween] { ++kills, tween.Kill(true); });
    return tween;
  };
  Shared<Tween> self_killer;
  self_killer = counted(Tweens::Number(nullptr, 0, 1, 1, [&](float) { self_killer->Kill(true); }));
  counted(Tweens::Number(nullptr, 0, 1, 1, [](float) { throw Error("broken"); }));
  const auto orphan = counted(Tweens::Scale(*target_, {}, 1));
  counted(Tweens::Move(*target_, kOne, 1, Space::kLocal))->Kill(true);
  EXPECT_EQ(target_->position(), kOne);
  // Losing its target kills the orphan without completing it, unlike the tweens ended by
  // Kill(true).
  target_->object().DestroyNow();
  RunFrames(3);
  EXPECT_EQ(kills, 4);
  EXPECT_TRUE(self_killer->IsComplete());
  EXPECT_FALSE(orphan->IsComplete());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
}

}  // namespace
}  // namespace Tessark
