/*
 * Follows effects through the pool manager: created from a template, faded, pooled, reused,
 * destroyed or cleaned away. Lua calls the manager and inspects the parts of an effect, and frames
 * are run in between. The counts from DebugInfo tie the tests together: effects in use, those plus
 * the pooled ones, and pools.
 */
#include "core/boot/game_mgr.h"
#include "presentation/effects/effect_mgr.h"
#include "support/host_test.h"

namespace Tessark {
namespace {

class EffectPoolTest : public HostTest {
 protected:
  void SetUp() override {
    // The template carries one of each part that the pool has to hide, clear or slow down, and a
    // scale that is not 1.
    WriteFile("Burst.json", R"({"scale": [2, 2, 2], "components": [
      {"type": "Engine.MeshRenderer"}, {"type": "XLineRenderer"}, {"type": "Engine.TrailRenderer"},
      {"type": "Engine.ParticleSystem"}, {"type": "Engine.Animator"}]})");
    // Without a third argument, create uses the game's own pool.
    Lua(R"(pool = Tessark.GameMgr.instance.effect_mgr
      function create(duration, fade, from)
        local template = Engine.Assets.Load("Burst.json")
        return (from or pool):CreateEffect(template, Vector3(1, 2, 3), Quaternion(), duration, fade)
      end
      function part(effect, class) return effect:GetComponent(class.GetClassType()) end)");
  }

  std::string Counts() { return Lua("return pool:DebugInfo()"); }
};

TEST_F(EffectPoolTest, AnEffectShowsFadesIsPooledAndComesBackWhole) {
  EXPECT_EQ(Counts(), "0/0/0");
  Lua(R"(effect = create(2, 1)
    function check(shown)
      same(effect.active, true)
      same(part(effect, Engine.MeshRenderer).enabled, shown)
      same(part(effect, XLineRenderer).enabled, shown)
      same(part(effect, Engine.ParticleSystem).is_emitting, shown)
    end
    same(effect.transform.parent.name, "EffectPool"))");
  RunSeconds(1.9);
  Lua("check(true)");
  // At 2.9 seconds the duration of 2 is over but the fade of 1 is not: the parts are off while the
  // object is still active. The script then moves the effect away, to show that reuse restores
  // parent and position.
  RunSeconds(1);
  Lua("check(false) effect.transform.parent = nil effect.transform.position = Vector3()");
  RunSeconds(0.2);
  EXPECT_EQ(Counts(), "0/1/1");
  Lua(R"(same(effect.active, false)
    same(part(effect, Engine.TrailRenderer).point_count, 0)
    same(create(0.1, 0.005), effect)
    check(true)
    same(effect.transform.parent.name, "EffectPool")
    near(effect.transform.position, Vector3(1, 2, 3)))");
  // Seven frames, about 0.117 seconds, cover the duration and a fade shorter than one frame.
  RunFrames(7);
  EXPECT_EQ(Counts(), "0/1/1");
}

TEST_F(EffectPoolTest, TheLastPooledIsReusedFirstUnlessItWasDestroyed) {
  // A duration of 0 means that the effect does not end by itself, so all four are there a second
  // later.
  Lua("a, b, c, live = create(0, 0), create(0, 0), create(0, 0), create(0, 0)");
  RunSeconds(1);
  // Returning c twice or handing in a foreign object must not change the counts: one in use plus
  // three pooled makes 4. With c destroyed, b is the last one pooled that still lives.
  Lua(R"(for _, effect in ipairs{a, b, c, c, Engine.SceneObject()} do pool:DestroyEffect(effect) end
    same(pool:DebugInfo(), "1/4/1")
    Engine.Object.Destroy(c)
    Engine.Object.Destroy(live))");
  RunFrames(2);
  Lua(R"(fails("expected", pool.CreateEffect, pool, nil, Vector3(), Quaternion(), 0, 0)
    same(create(0, 0), b))");
  EXPECT_EQ(Counts(), "1/2/1");
}

TEST_F(EffectPoolTest, SpeedReachesLiveAndLaterEffectsAndCleaningLeavesNothingBehind) {
  // The pooled effect keeps speed 1 until it is taken out again. After CleanPool the live effect
  // no longer follows speed changes, yet it still counts as in use.
  Lua(R"(live, pooled = create(1, 0), create(0, 0)
    pool:DestroyEffect(pooled)
    pool:OnSpeedChange(0.5)
    same(part(live, Engine.ParticleSystem).simulation_speed, 0.5)
    same(part(pooled, Engine.Animator).speed, 1)
    same(part(create(0, 0), Engine.Animator).speed, 0.5)
    pool:DeactiveEffect(pooled)
    pool:CleanPool()
    pool:OnSpeedChange(2)
    same(part(live, Engine.Animator).speed, 0.5))");
  EXPECT_EQ(Counts(), "1/1/0");
  // The live effect's second is over; with its pool cleaned it is not put back, and the container
  // ends up empty.
  RunSeconds(1.1);
  EXPECT_EQ(Counts(), "0/0/0");
  EXPECT_EQ(GameMgr::instance->effect_mgr->pool_container->child_count(), 0);
}

TEST_F(EffectPoolTest, A2dPoolHangsUnderTheEffectLayer) {
  // The mode is set in the chunk that adds the component, before the frame in which it looks for
  // its layer.
  const std::string add_pool = "flat = add(EffectMgr) flat.is_2d_mode = true";
  Lua(add_pool);
  RunFrames();
  Lua(R"(local effect = create(0, 0, flat)
    same(effect.transform.parent.parent.name, "lv_effect")
    near(effect.transform.local_scale, Vector3(1, 1, 1))
    effect.transform.parent.parent.name = "gone")");
  // The layer has been renamed by now, so the second pool cannot find it and logs one error with
  // the path.
  Lua(add_pool);
  RunFrames();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("GameMgr/CanvasCombat/lv_effect")));
}

}  // namespace
}  // namespace Tessark
