/*
 * Feeds raw mouse, key, text and touch events to the input service and checks what scripts see on
 * the following frames. Fed events wait until a frame takes them in; presses and motion then last
 * for that frame, while positions and holds remain.
 */
#include "platform/input/input.h"

#include "support/host_test.h"

namespace Tessark {
namespace {

using InputTest = HostTest;

TEST_F(InputTest, PressesAndMotionLastOneFrameAndHoldsUntilReleased) {
  StartGame();
  Input::FeedMouseMove({10, 20});
  Input::FeedMouseButton(kRightButton, true);
  Input::FeedMouseButton(kLeftButton, true);
  // Both changes to the left button fall into one frame, and neither may be lost.
  Input::FeedMouseButton(kLeftButton, false);
  Input::FeedKey(Key::kH, true);
  Input::FeedWheel({0, 2});
  Input::FeedText("h");
  Input::FeedText("é");
  EXPECT_FALSE(Input::IsKeyHeld(Key::kH));
  RunFrames();
  Lua(R"(
    I = Engine.Input
    near(I.mouse_motion, Vector2(10, 20)); near(I.wheel, Vector2(0, 2)); same(I.typed_text, "hé")
    assert(I.WasButtonPressed(0) and I.WasButtonReleased(0) and not I.IsButtonHeld(0))
    assert(I.WasKeyPressed(Engine.Key.H) and I.IsButtonHeld(1))
    assert(not pcall(I.IsButtonHeld, 3)))");
  // A second key-down without a release, as keyboards repeat it, must not count as a new press.
  Input::FeedKey(Key::kH, true);
  RunFrames();
  Lua(R"(
    near(I.mouse_position, Vector2(10, 20)); near(I.mouse_motion, Vector2()); same(I.typed_text, "")
    assert(I.IsKeyHeld(Engine.Key.H) and not I.WasKeyPressed(Engine.Key.H))
    assert(I.IsButtonHeld(1) and not I.WasButtonPressed(1) and not I.WasButtonReleased(0)))");
}

TEST_F(InputTest, OnlyTheFirstFingerActsAsTheMouse) {
  StartGame();
  Input::FeedTouch(7, TouchPhase::kBegan, {100, 100});
  Input::FeedTouch(8, TouchPhase::kBegan, {500, 500});
  RunFrames();
  Input::FeedTouch(7, TouchPhase::kMoved, {110, 100});
  Input::FeedTouch(8, TouchPhase::kEnded, {500, 600});
  RunFrames();
  // The finger that ended is still counted in this frame. The raw position stays where the touch
  // began.
  Lua(R"(
    I = Engine.Input
    local touch = I.GetTouch(0)
    same(I.touch_count, 2); same(touch.finger_id, 7); same(touch.phase, 1)
    near(touch.raw_position, Vector2(100, 100)); near(touch.delta_position, Vector2(10, 0))
    near(I.mouse_position, Vector2(110, 100)); assert(I.IsButtonHeld(0)))");

  Input::FeedTouch(7, TouchPhase::kEnded, {110, 100});
  RunFrames();
  EXPECT_TRUE(Input::WasButtonReleased(kLeftButton));
  // A new finger id soon after and two pixels away still continues the tap count.
  Input::FeedTouch(9, TouchPhase::kBegan, {112, 100});
  RunFrames();
  Lua("same(I.touch_count, 1); same(I.GetTouch(0).tap_count, 2)");
}

}  // namespace
}  // namespace Tessark
