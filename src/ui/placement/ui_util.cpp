/*
 * Finds the UI's camera and canvases by name and converts world and viewport points to UI units.
 * SetInitParam stores the screen's shape and the canvas scales in the service; the centred
 * conversions and the size conversions read them, so it has to run first. WorldToUIPos and
 * GetRectTransformRange need only the camera passed in and the current screen size.
 */
#include "ui/placement/ui_util.h"

#include "platform/system/screen.h"

namespace Tessark {
namespace {

/// Width to height below which a screen counts as taller than the design.
constexpr float kFullScreenRatio = 0.55f;

Vector2 ScreenSize() { return Vector2(Screen::width(), Screen::height()); }

SceneObject& FindOrThrow(const char* name) {
  const Ref<SceneObject> object = SceneObject::Find(name);
  if (!object) throw Error("the scene has no object {}", name);
  return *object;
}

}  // namespace

void UIUtil::SetInitParam() {
  UIUtil& util = Use<UIUtil>();
  // 1080 by 2400 gives 0.45 and counts as full screen; the design's own 1080 by 1920 gives 0.5625
  // and does not.
  util.is_full_screen = ScreenSize().x / ScreenSize().y < kFullScreenRatio;
  util.canvas_ui_trans = &FindUiCanvas();
  util.world_game_obj_trans = FindOrThrow("GameMgr").transform().Find("CanvasUIWorld");
  if (!util.world_game_obj_trans) throw Error("GameMgr has no child CanvasUIWorld");
  util.ui_world_rate = util.canvas_ui_trans->local_scale().x;
  util.world_ui_world_rate = util.world_game_obj_trans->local_scale().x;
}

Ref<Camera> UIUtil::FindUiCamera() {
  const Ref<Camera> camera = FindOrThrow("CameraUI").GetComponent<Camera>();
  if (!camera) throw Error("CameraUI has no camera");
  return camera;
}

Transform& UIUtil::FindUiCanvas() { return FindOrThrow("CanvasUI").transform(); }

Vector2 UIUtil::WorldToUIPos(const Vector3& world_pos, const Camera& camera_ui) {
  const Vector2 viewport = camera_ui.WorldToViewportPoint(world_pos);
  // On a 1080 by 2400 screen one unit is 2400 / 1920 = 1.25 pixels, so the viewport's middle (0.5,
  // 0.5) becomes (432, 960).
  return viewport * ScreenSize() / (ScreenSize().y / design_height);
}

RectRange UIUtil::GetRectTransformRange(const UI::RectTransform& rect_transform,
                                        const Camera& camera_ui) {
  const Vector2 position = WorldToUIPos(rect_transform.transform().position(), camera_ui);
  // The rectangle is relative to its pivot, which is where the transform's position lies. Its size
  // is added as it is, without the transform's scale or rotation.
  const Vector2 min = position + rect_transform.rect().min();
  const Vector2 max = position + rect_transform.rect().max();
  return {min.x, max.x, min.y, max.y};
}

Vector3 UIUtil::ViewportPosToUIPosCenter(const Vector3& viewport_pos) {
  const Vector2 screen = ScreenSize();
  // A 1536 by 2048 screen is not full screen: 2048 / 1920 pixels per unit make it 1440 units wide,
  // so viewport x = 1 becomes 720.
  const float pixels_per_unit =
      Use<UIUtil>().is_full_screen ? screen.x / design_width : screen.y / design_height;
  return {(Vector2(viewport_pos) - 0.5f) * (screen / pixels_per_unit), 0};
}

Vector3 UIUtil::WorldToUIPosCenterPct(const Vector3& world_pos, const Camera& camera_obj) {
  return ViewportPosToUIPosCenter(camera_obj.WorldToViewportPoint(world_pos));
}

bool UIUtil::IsPosInViewPort(const Camera& camera_obj, const Vector3& pos) {
  const Vector3 viewport = camera_obj.WorldToViewportPoint(pos);
  // A point behind the camera can still have x and y between 0 and 1; only z tells it apart.
  return viewport.x > 0 && viewport.x < 1 && viewport.y > 0 && viewport.y < 1 && viewport.z > 0;
}

}  // namespace Tessark
