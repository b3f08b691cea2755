#pragma once

#include "platform/input/input.h"
#include "support/host_test.h"
#include "support/pixels.h"

namespace Tessark {

/// A test of UI on a screen of 200 x 200. Its points are measured from the middle of the screen,
/// like the positions on a canvas.
class UiTest : public HostTest {
 protected:
  static constexpr int kHalfSide = 100;

  UiTest() { launch.screen_width = launch.screen_height = 2 * kHalfSide; }

  /// Spawns the objects, given as JSON, on a new canvas and runs a frame. The canvas is seen by the
  /// camera "CameraUI", one unit per pixel. Scripts get each object as the global of its name, and
  /// `get(object, class)` for its components.
  Ref<SceneObject> Show(const std::string& objects) {
    const Ref<SceneObject> root = Spawn(R"({"name": "Screen", "children": [
      {"name": "CameraUI", "position": [0, 0, -100], "components": [{"type": "Engine.Camera",
       "orthographic": true, "orthographic_size": 100, "background_color": [0, 0, 0, 1]}]},
      {"name": "UI", "components": [{"type": "Engine.UI.Canvas", "render_mode": "Camera",
                                     "camera": {"object": "Screen/CameraUI"}}],
       "children": [)" + objects + "]}]}");
    root->ForEachInTree(
        true, [this](SceneObject& each) { SetGlobal(each.name().c_str(), ToValue(each)); });
    Lua(R"(
      function get(object, class) return object:GetComponent(class.GetClassType()) end
      heard = {}
      function hear(...)
        for i = 1, select("#", ...) do heard[#heard + 1] = tostring((select(i, ...))) end
      end)");
    RunFrames();
    return root;
  }

  /// What the scripts have passed to `hear` since it was last taken, joined by spaces.
  std::string TakeHeard() {
    return Lua("local all = table.concat(heard, ' ') heard = {} return all");
  }

  template <class T>
  T& Get(const char* object) {
    return *FromValue<SceneObject>(GetGlobal(object)).GetComponent<T>();
  }

  /// Each of these feeds a finger's event and runs a frame.
  void Press(const Vector2& point, int finger = 0) { Feed(finger, TouchPhase::kBegan, point); }
  void MoveTo(const Vector2& point, int finger = 0) { Feed(finger, TouchPhase::kMoved, point); }
  void Release(const Vector2& point, int finger = 0) { Feed(finger, TouchPhase::kEnded, point); }

  void Tap(const Vector2& point) {
    Press(point);
    Release(point);
  }

  void Type(Key key) {
    Input::FeedKey(key, true);
    Input::FeedKey(key, false);
    RunFrames();
  }

  static Color PixelAt(int x, int y) { return ScreenPixel(x + kHalfSide, y + kHalfSide); }

 private:
  void Feed(int finger, TouchPhase phase, const Vector2& point) {
    Input::FeedTouch(finger, phase, point + Vector2(kHalfSide));
    RunFrames();
  }
};

}  // namespace Tessark
