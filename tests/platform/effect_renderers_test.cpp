/*
 * Draws lines, trails and particles on a screen of 32 by 32 pixels and reads single pixels back.
 * The camera's half height of 16 maps one unit to one pixel, so expected places follow from
 * positions by adding 16.
 */
#include "platform/render/effects/particle_system.h"
#include "support/host_test.h"
#include "support/pixels.h"

namespace Tessark {
namespace {

/// One unit is one pixel, and the origin is at pixel (16, 16).
class EffectRenderersTest : public HostTest {
 protected:
  void SetUp() override {
    launch.screen_width = launch.screen_height = 32;
    Spawn(R"({"name": "Eye", "position": [0, 0, -10], "components": [{"type": "Engine.Camera",
      "orthographic": true, "orthographic_size": 16, "background_color": [0, 0, 0]}]})");
  }
};

TEST_F(EffectRenderersTest, ALineTapersAndChangesColourAlongItsPoints) {
  // The repeated point makes a segment without length, which must not disturb the line. Halfway
  // along, at pixel 16, the width is 6, so row 28 is outside it; near the start it is about 11,
  // and row 28 is covered.
  Spawn(R"({"name": "Line", "position": [0, 8, 0], "components": [{"type": "Engine.LineRenderer",
    "points": [[-15.5, 0, 0], [0.5, 0, 0], [0.5, 0, 0], [16.5, 0, 0]], "start_width": 12,
    "end_width": 0, "start_color": [1, 0, 0], "end_color": [0, 0, 1]}]})");
  RunFrames();
  EXPECT_THAT(ScreenPixel(16, 24), IsColor(Color{0.5f, 0, 0.5f}));
  EXPECT_NE(ScreenPixel(2, 28), kBlack);
  EXPECT_EQ(ScreenPixel(16, 28), kBlack);
}

TEST_F(EffectRenderersTest, ATrailCoversTheRecentWayAndRunsOut) {
  const auto runner = Spawn(R"({"name": "Runner", "components": [
    {"type": "Engine.TrailRenderer", "time": 0.2, "start_width": 4, "end_width": 4}]})");
  // The runner moves one unit a frame. At the end, pixel 24 lies 7 frames back and pixel 12 lies
  // 19 back, which is older than the trail keeps.
  for (int x = -15; x <= 15; ++x, RunFrames()) runner->transform().set_position({x, 0, 0});
  EXPECT_EQ(ScreenPixel(24, 16), kWhite);
  EXPECT_EQ(ScreenPixel(12, 16), kBlack);
  RunSeconds(0.25);
  EXPECT_EQ(ScreenPixel(29, 16), kBlack);
}

TEST_F(EffectRenderersTest, ParticlesAreEmittedFlyFadeAndRunOut) {
  const auto system = Spawn(R"({"name": "Sparks", "rotation": [0, 90, 0], "components": [
    {"type": "Engine.ParticleSystem", "burst": 1, "rate": 0, "spread": 0, "speed": 20, "size": 4,
     "color_over_life": {"keys": [[0, [0, 1, 0]], [1, [0, 0, 0]]]}},
    {"type": "Engine.ParticleRenderer"}]})")
                          ->GetComponent<ParticleSystem>();
  // Turned by 90 degrees, the system emits to the right. Half a second at speed 20 brings the
  // particle from 16 to 26, with its colour half faded.
  RunFrames(31);
  EXPECT_THAT(ScreenPixel(26, 16), IsColor(Color{0, 0.5f, 0}));
  EXPECT_EQ(ScreenPixel(16, 16), kBlack);

  system->rate = 30;
  system->simulation_speed = 0.5f;
  RunFrames(21);
  // At half speed these frames emit five more, and the first particle is still alive.
  EXPECT_EQ(system->particle_count(), 6);
  system->Stop();
  // The time is doubled as well, so 2.1 seconds age the particles by 1.05.
  RunSeconds(2.1);
  EXPECT_EQ(system->particle_count(), 0);
}

}  // namespace
}  // namespace Tessark
