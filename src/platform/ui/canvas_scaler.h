#pragma once

#include "platform/scene/component.h"

namespace Engine::UI {

/// How a canvas scaler fits the reference resolution to the screen.
enum class ScreenMatchMode { kMatchWidthOrHeight, kExpand, kShrink };
void Declare(Enum<ScreenMatchMode>& e);

/// Scales its canvas from a design size to the screen.
class CanvasScaler : public ScriptComponent {
 public:
  /// The screen size, in pixels, that the interface was laid out for.
  Vector2 reference_resolution{1080, 1920};
  /// How it fits that size to the screen: between width and height by `match`, or by the side
  /// that expands or shrinks it the least.
  ScreenMatchMode screen_match_mode = ScreenMatchMode::kMatchWidthOrHeight;
  /// 0 matches the width and 1 the height.
  float match = 0;

  /// Pixels per unit on a screen of this size; 1 while the settings give no usable number.
  float FactorFor(const Vector2& screen) const;

  static void Declare(Class<CanvasScaler>& c);
};

}  // namespace Engine::UI
