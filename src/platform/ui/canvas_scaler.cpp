/*
 * Computes the scale from a design resolution to the actual screen.
 */
#include "platform/ui/canvas_scaler.h"

namespace Engine::UI {

void Declare(Enum<ScreenMatchMode>& e) {
  e.Name("Engine.UI.ScreenMatchMode");
  e.Value("MatchWidthOrHeight", ScreenMatchMode::kMatchWidthOrHeight);
  e.Value("Expand", ScreenMatchMode::kExpand);
  e.Value("Shrink", ScreenMatchMode::kShrink);
}

float CanvasScaler::FactorFor(const Vector2& screen) const {
  const Vector2 ratio = screen / reference_resolution;
  // A weighted geometric mean: with ratios 2 and 1, a match of 0.5 gives about 1.41, while expand
  // gives 1 and shrink 2.
  float factor = std::pow(ratio.x, 1 - Clamp01(match)) * std::pow(ratio.y, Clamp01(match));
  if (screen_match_mode == ScreenMatchMode::kExpand) factor = std::min(ratio.x, ratio.y);
  if (screen_match_mode == ScreenMatchMode::kShrink) factor = std::max(ratio.x, ratio.y);
  // Infinity and NaN fail these comparisons as well, so the result is finite and positive.
  return factor > 1e-4f && factor < 1e4f ? factor : 1;
}

void CanvasScaler::Declare(Class<CanvasScaler>& c) {
  c.Name("Engine.UI.CanvasScaler").Base<ScriptComponent>();
  c.Field<&CanvasScaler::reference_resolution>("reference_resolution");
  c.Field<&CanvasScaler::screen_match_mode>("screen_match_mode");
  c.Field<&CanvasScaler::match>("match");
}

}  // namespace Engine::UI
