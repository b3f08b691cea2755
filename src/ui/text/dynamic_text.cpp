/*
 * Compares the widths of text and mask after each frame's updates and, while the text is wider,
 * takes it through a cycle: slide left, pause, slide right, pause. The local x swings around 0, by
 * `reach` to either side.
 */
#include "ui/text/dynamic_text.h"

namespace Tessark {

void DynamicText::OnStart() {
  mask_transform = &UI::RectTransform::Of(object());
  text_transform = &UI::RectTransform::Of(transform().GetChild(0).object());
}

void DynamicText::OnLateUpdate() {
  const float text_width = text_transform->rect().width;
  const float excess = text_width - mask_transform->rect().width;
  const bool can_move = excess > 0;
  // A text of 300 in a mask of 200 with an offset of 5 gives 55, so x runs from 55 to -55.
  const float reach = std::abs(excess * 0.5f) + offset;
  const bool need_change_init_pos = last_text_width == 0 || last_text_width != text_width;
  last_text_width = text_width;
  // Only the position starts over; the state and its timer carry on.
  if (need_change_init_pos)
    text_transform->transform().set_local_position({can_move ? reach : 0, 0, 0});
  if (can_move) Step(reach);
}

void DynamicText::Step(float reach) {
  if (state == kMovingLeft) {
    if (Slide(-move_speed, reach) <= -reach) Enter(kPausingForRight);
  } else if (state == kMovingRight) {
    if (Slide(move_speed, reach) >= reach) Enter(kPausingForLeft);
  } else if (HasWaited()) {
    Enter(state == kPausingForRight ? kMovingRight : kMovingLeft);
  }
}

float DynamicText::Slide(float distance, float reach) {
  Vector3 position = text_transform->transform().local_position();
  // The clamp lands exactly on the limit, which the comparisons in `Step` rely on to end a slide.
  position.x = std::min(std::max(position.x + distance, -reach), reach);
  text_transform->transform().set_local_position(position);
  return position.x;
}

bool DynamicText::HasWaited() {
  tick_timer += Time::delta_time();
  return tick_timer >= wait_time;
}

void DynamicText::Enter(std::string_view next) {
  state = next;
  tick_timer = 0;
}

void DynamicText::Declare(Class<DynamicText>& c) {
  c.Name("DynamicText").Base<ScriptComponent>().WithoutClassTable();
  c.Field<&DynamicText::move_speed>("move_speed", kAuthored);
  c.Field<&DynamicText::wait_time>("wait_time", kAuthored);
  c.Field<&DynamicText::offset>("offset", kAuthored);
}

}  // namespace Tessark
