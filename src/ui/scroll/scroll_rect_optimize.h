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

  void onValueChanged(const Vector2& v);
  bool IsGameobjIgnoreLayout(SceneObject& gameobj) const;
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
