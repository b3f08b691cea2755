#pragma once

#include <string_view>

#include "core/engine.h"
#include "platform/ui/rect_transform.h"

namespace Tessark {

/// On a mask: slides its first child back and forth while that is wider than the mask.
class DynamicText : public ScriptComponent {
 public:
  /// Units per frame, not per second.
  float move_speed = 0.5f;
  float wait_time = 1;
  /// How far the text slides beyond each of its ends.
  float offset = 5;

  static void Declare(Class<DynamicText>& c);

 private:
  static constexpr std::string_view kMovingLeft = "向左移动";
  static constexpr std::string_view kPausingForRight = "准备向右移动";
  static constexpr std::string_view kMovingRight = "向右移动";
  static constexpr std::string_view kPausingForLeft = "准备向左移动";

  void OnStart() override;
  void OnLateUpdate() override;

  void Step(float reach);
  /// Returns the new x.
  float Slide(float distance, float reach);
  bool HasWaited();
  void Enter(std::string_view next);

  Ref<UI::RectTransform> mask_transform;
  Ref<UI::RectTransform> text_transform;
  std::string_view state = kMovingLeft;
  float tick_timer = 0;
  float last_text_width = 0;
};

}  // namespace Tessark
