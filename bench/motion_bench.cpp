/*
 * Times the tween and effect managers against plain loops or simpler ways to the same end. Each
 * loop starts an engine of its own and fills the scene before timing begins. The tween rows look
 * at the cost of stepping many moves and at whether starting one depends on how many others run;
 * the effect row sets pooling against instantiating.
 */
#include "comparison.h"
#include "core/boot/game_mgr.h"
#include "presentation/effects/effect_mgr.h"
#include "presentation/tween/anim_mgr.h"
#include "support/test_app.h"

namespace Bench {
namespace {

using namespace Tessark;

constexpr int kTweens = 10'000;
// In seconds, far beyond any run, so that no move ends and the number being stepped stays the
// same.
constexpr float kForEver = 1e9f;
constexpr Vector3 kGoal{1, 2, 3};

std::vector<Ref<Transform>> NewTransforms(int count) {
  std::vector<Ref<Transform>> transforms;
  while (count-- > 0) transforms.push_back(&SceneObject::New("Mover")->transform());
  return transforms;
}

/// A manager that moves each of the transforms.
AnimMgr& MoveAll(const std::vector<Ref<Transform>>& transforms) {
  AnimMgr& anim = *SceneObject::New("Tweens")->AddComponent<AnimMgr>();
  for (const auto each : transforms) anim.MoveTo(*each, kGoal, kForEver, Ease::kLinear, nullptr);
  return anim;
}

void StepTweens(benchmark::State& state) {
  TestApp app;
  app.StartEngine();
  MoveAll(NewTransforms(kTweens));
  for (auto _ : state) app.RunFrames();
}

void WritePositions(benchmark::State& state) {
  TestApp app;
  app.StartEngine();
  const std::vector<Ref<Transform>> transforms = NewTransforms(kTweens);
  const std::vector<Vector3> starts(kTweens);
  const std::vector<Vector3> ends(kTweens, kGoal);
  float progress = 0;
  for (auto _ : state) {
    // The step is tiny, 1e-9 an iteration, but each pass still interpolates and writes every
    // position, as the tweens have to.
    progress += 1 / kForEver;
    for (int i = 0; i < kTweens; ++i) {
      transforms[i]->set_position(LerpUnclamped(starts[i], ends[i], progress));
    }
  }
}

// An iteration covers 1,000 starts and kills and no item count is set, so the reported time is for
// the thousand. The ratio is unaffected, as both sides do the same number.
Loop StartAndKillAmong(int others) {
  return [others](benchmark::State& state) {
    TestApp app;
    app.StartEngine();
    AnimMgr& anim = MoveAll(NewTransforms(others));
    Transform& target = *NewTransforms(1)[0];
    constexpr int kPerFrame = 1000;
    for (auto _ : state) {
      for (int i = 0; i < kPerFrame; ++i) {
        anim.MoveTo(target, kGoal, 1, Ease::kLinear, nullptr);
        anim.StopMoveTo(target, false);
      }
      // The frame frees the killed tweens, and steps the others.
      state.PauseTiming();
      app.RunFrames();
      state.ResumeTiming();
    }
  };
}

/// Spawns and ends an effect of ten objects, from the pool or anew.
Loop SpawnEffect(bool pooled) {
  return [pooled](benchmark::State& state) {
    TestApp app;
    app.StartEngine();
    const std::string parts =
        R"("components": [{"type": "Engine.MeshFilter", "shared_mesh": "quad"},
      {"type": "Engine.MeshRenderer"}, {"type": "EffectScaleAnim"}])";
    std::string children = "{" + parts + "}";
    // One child is there already and this adds eight; with the root that makes ten objects.
    for (int i = 1; i < 9; ++i) children += ", {" + parts + "}";
    SceneObject& original = *app.Spawn("{" + parts + R"(, "children": [)" + children + "]}");
    EffectMgr& pool = *SceneObject::New("Effects")->AddComponent<EffectMgr>();
    app.RunFrames();
    for (auto _ : state) {
      for (int i = 0; i < 100; ++i) {
        // Each effect ends before the next begins, so the pool can hand the same one out again.
        pooled ? pool.DestroyEffect(pool.CreateEffect(original, kGoal, {}, 0, 0))
               : original.Instantiate(kGoal, {})->DestroyNow();
      }
      // This frame is timed in both variants, so work that ending an effect leaves to the frame
      // counts towards its cost.
      app.RunFrames();
    }
  };
}

// A limit below 1 demands a gain: 0.2 means that reuse may take at most a fifth of the time of
// instantiating.
const bool kAdded[] = {
    Compare({"tweens: a frame of 10,000 moves", StepTweens, "a loop that writes the positions",
             WritePositions, 3}),
    Compare({"tweens: starting and killing one among 10,000", StartAndKillAmong(kTweens),
             "the same among 10", StartAndKillAmong(10), 1.5}),
    Compare({"effects: reusing one of 10 objects", SpawnEffect(true), "instantiating it",
             SpawnEffect(false), 0.2}),
};

}  // namespace
}  // namespace Bench
