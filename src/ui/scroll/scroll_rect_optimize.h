#pragma once

#include <array>

#include "core/engine.h"
#include "platform/render/camera.h"
#include "platform/ui/controls/scroll_rect.h"

namespace Tessark {

/// Beside a scroll rect: switches off the children of the items that lie well outside its area,
/// which it measures once, when it starts.
class ScrollRectOptimize : public ScriptComponent {
 public:
  /// The margin around the area as a share of its size, in both directions.
  double vertical_optimize_range = 0.5;
  /// Has no effect.
  double horizontal_optimize_range = 0.5;
  /// How far the normalized position must move before the items are tested again.
  double optimize_sensitive = 0.01;

  /// Tests the items again when the normalized position has moved by more than
  /// `optimize_sensitive`, or for the first time.
  void onValueChanged(const Vector2& v);
  /// Whether the object has a layout element that the layout ignores.
  bool IsGameobjIgnoreLayout(SceneObject& gameobj) const;
  /// Shows the children of the items within the area and its margin, and hides the others.
  void ChangeChildActive();

  static void Declare(Class<ScrollRectOptimize>& c);

 private:
  /// In a frame that is 1080 units high.
  struct Area {
    glm::dvec2 min;
    glm::dvec2 max;
  };

  void OnStart() override;

  Area AreaOf(SceneObject& element) const;
  bool IsOutOfView(SceneObject& item) const;

  Ref<UI::ScrollRect> scrollRect;
  Ref<Camera> camera_ui;
  double scale = 1;
  Area view_;
  bool is_record_last_value = false;
  double last_x = 0;
  double last_y = 0;
};

}  // namespace Tessark
