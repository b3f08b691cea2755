#pragma once

#include "platform/scene/component.h"

namespace Engine::UI {

enum class ScreenMatchMode { kMatchWidthOrHeight, kExpand, kShrink };
void Declare(Enum<ScreenMatchMode>& e);

/// Scales its canvas from a design size to the screen.
class CanvasScaler : public ScriptComponent {
 public:
  Vector2 reference_resolution{1080, 1920};
  ScreenMatchMode screen_match_mode = ScreenMatchMode::kMatchWidthOrHeight;
  /// 0 matches the width and 1 the height.
  float match = 0;

  static void Declare(Class<CanvasScaler>& c);
};

}  // namespace Engine::UI
