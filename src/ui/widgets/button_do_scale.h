#pragma once

#include "core/engine.h"
#include "platform/tween/tween.h"
#include "platform/ui/controls/button.h"

namespace Tessark {

/// Shrinks the button on its object while that is pressed.
class ButtonDoScale : public ScriptComponent, public UI::EventHandler {
 public:
  /// The scale while pressed, as a fraction of the scale at rest.
  float pressed_scale = 0.9f;
  /// How long the shrinking and the growing back take, in seconds.
  float anim_time = 0.1f;

  ButtonDoScale() : EventHandler({UI::EventKind::kPointerDown, UI::EventKind::kPointerUp}) {}

  void OnPointerDown(UI::PointerEventData& data) override;
  void OnPointerUp(UI::PointerEventData& data) override;

  static void Declare(Class<ButtonDoScale>& c);

 private:
  void OnCreate() override;

  Ref<UI::Button> btn;
  Shared<Tween> cur_tween;
  /// The scale at rest.
  Vector3 last_scale;
  bool shrunk_ = false;
};

}  // namespace Tessark
