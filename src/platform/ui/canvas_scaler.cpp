#include "platform/ui/canvas_scaler.h"

namespace Engine::UI {

void Declare(Enum<ScreenMatchMode>& e) {
  e.Name("Engine.UI.ScreenMatchMode");
  e.Value("MatchWidthOrHeight", ScreenMatchMode::kMatchWidthOrHeight);
  e.Value("Expand", ScreenMatchMode::kExpand);
  e.Value("Shrink", ScreenMatchMode::kShrink);
}

void CanvasScaler::Declare(Class<CanvasScaler>& c) {
  c.Name("Engine.UI.CanvasScaler").Base<ScriptComponent>();
  c.Field<&CanvasScaler::reference_resolution>("reference_resolution");
  c.Field<&CanvasScaler::screen_match_mode>("screen_match_mode");
  c.Field<&CanvasScaler::match>("match");
}

}  // namespace Engine::UI
