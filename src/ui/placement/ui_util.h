#pragma once

#include "core/engine.h"
#include "platform/render/camera.h"
#include "platform/ui/rect_transform.h"

namespace Tessark {

/// In UI units from the bottom left corner of the screen.
struct RectRange {
  float xmin = 0;
  float xmax = 0;
  float ymin = 0;
  float ymax = 0;
};

/// Converts between a camera's view, the design units of the UI and world sizes.
class UIUtil : public Service {
 public:
  static constexpr float design_height = 1920;
  static constexpr float design_width = 1080;

  Ref<Transform> canvas_ui_trans;
  Ref<Transform> world_game_obj_trans;
  /// The screen is taller than the design.
  bool is_full_screen = false;
  /// The world size of one unit on "CanvasUI", and on "CanvasUIWorld".
  float ui_world_rate = 0;
  float world_ui_world_rate = 0;

  /// Fills in the fields from the screen and the scene as they are now.
  static void SetInitParam();

  /// Of the objects "CameraUI" and "CanvasUI"; they throw when the scene lacks them.
  static Ref<Camera> FindUiCamera();
  static Transform& FindUiCanvas();

  /// From the bottom left corner, with the screen always `design_height` units high.
  static Vector2 WorldToUIPos(const Vector3& world_pos, const Camera& camera_ui);
  static RectRange GetRectTransformRange(const UI::RectTransform& rect_transform,
                                         const Camera& camera_ui);

  /// From the centre, with the design's width on a tall screen and its height on any other.
  static Vector3 ViewportPosToUIPosCenter(const Vector3& viewport_pos);
  static Vector3 WorldToUIPosCenterPct(const Vector3& world_pos, const Camera& camera_obj);

  static Vector3 UISizeToWorld(const Vector3& size) { return size * Use<UIUtil>().ui_world_rate; }
  static Vector3 WorldSizeToUI(const Vector3& size) { return size / Use<UIUtil>().ui_world_rate; }
  static Vector3 WorldUISizeToWorld(const Vector3& size) {
    return size * Use<UIUtil>().world_ui_world_rate;
  }

  /// A point on an edge of the view is not.
  static bool IsPosInViewPort(const Camera& camera_obj, const Vector3& pos);
};

}  // namespace Tessark
