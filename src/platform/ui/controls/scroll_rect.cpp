/*
 * Moves a content rectangle within its parent. Drag and wheel handlers place the content directly;
 * the late update measures its speed while a grip is held, and otherwise lets it glide or spring
 * back with that speed. The limits are worked out anew from the current rectangles at each use, so
 * a resized content or view needs no notification. Listeners hear of changes from the late update,
 * which compares normalized positions.
 */
#include "platform/ui/controls/scroll_rect.h"

#include "platform/system/time.h"

namespace Engine::UI {

using enum EventKind;

ScrollRect::ScrollRect() : EventHandler({kPrepareDrag, kBeginDrag, kDrag, kEndDrag, kScroll}) {}

Vector2 ScrollRect::normalized_position() const {
  Vector2 position;
  for (int axis = 0; content && axis < 2; ++axis) {
    const ScrollMotion motion = Motion(axis);
    // An axis without room to move stays at 0, which also avoids a division by zero.
    if (!(motion.high > motion.low)) continue;
    // The axis is reversed, because content at its highest position shows its left or lower edge.
    // In a range of -300 to 0, a position of -75 gives 0.25.
    position[axis] =
        (motion.high - content->anchored_position()[axis]) / (motion.high - motion.low);
  }
  return position;
}

void ScrollRect::set_normalized_position(const Vector2& position) {
  const auto along = [&](int axis) {
    const ScrollMotion motion = Motion(axis);
    return LerpUnclamped(motion.high, motion.low, position[axis]);
  };
  content->set_anchored_position({along(0), along(1)});
  // Speed left from an earlier drag would carry the content away from the place just set.
  velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
  if (!content) return;
  const std::optional<Vector2> point = View().ScreenToLocal(data.position, data.camera);
  // Both positions are in the view's space, so their difference stays valid while the content
  // moves. Without a point there is no new grip.
  if (point) grip_ = content->anchored_position() - *point;
}

void ScrollRect::OnDrag(PointerEventData& data) {
  if (!content || !grip_) return;
  const std::optional<Vector2> point = View().ScreenToLocal(data.position, data.camera);
  Vector2 position = content->anchored_position();
  for (int axis = 0; point && axis < 2; ++axis) {
    // The request comes from the pointer and the grip, not from the position already stretched, so
    // the stretch does not build up from event to event.
    if (Scrolls(axis)) position[axis] = Motion(axis).Drag((*grip_ + *point)[axis]);
  }
  content->set_anchored_position(position);
}

void ScrollRect::OnScroll(PointerEventData& data) {
  if (!content) return;
  Vector2 step = -data.scroll_delta * scroll_sensitivity;
  // Lets an ordinary wheel scroll content that only moves sideways: at a sensitivity of 60, one
  // notch of (0, 1) becomes a step of 60 along x.
  if (!vertical && step.x == 0) step.x = -step.y;
  Vector2 position = content->anchored_position();
  for (int axis = 0; axis < 2; ++axis) {
    // Uses Limit rather than Drag, so the wheel does not stretch the content beyond an end.
    if (Scrolls(axis)) position[axis] = Motion(axis).Limit(position[axis] + step[axis]);
  }
  content->set_anchored_position(position);
}

void ScrollRect::OnDisable() {
  grip_.reset();
  velocity_ = {};
}

void ScrollRect::OnLateUpdate() {
  if (!content) return;
  const float seconds = Time::unscaled_delta_time();
  Vector2 position = content->anchored_position();
  for (int axis = 0; axis < 2; ++axis) {
    if (!Scrolls(axis)) continue;
    if (grip_) {
      // Measured against the previous late update, so several drag events in one frame count as
      // one step.
      const float step = position[axis] - last_position_[axis];
      // Without inertia there is no speed to glide with, but an elastic content still springs back
      // from beyond an end.
      velocity_[axis] = inertia ? ScrollMotion::Follow(velocity_[axis], step, seconds) : 0;
    } else {
      position[axis] = Motion(axis).Glide(position[axis], velocity_[axis], seconds);
    }
  }
  content->set_anchored_position(position);
  last_position_ = position;
  const Vector2 normalized = normalized_position();
  // The new value is stored before listeners run. Since `reported_` starts empty, the first update
  // with content always reports.
  if (std::exchange(reported_, normalized) != normalized) {
    on_value_changed->Raise(ToValue(normalized));
  }
}

RectTransform& ScrollRect::View() const {
  const Ref<Transform> parent = content->transform().parent();
  return RectTransform::Of(parent ? parent->object() : object());
}

// Derives the range from sizes, pivot and anchors. A content 500 wide in a view of 200, with pivot
// and anchors at 0, may move from -300 to 0. If it is only 100 wide, it is padded to 200, and both
// ends fall together. The view's size also serves as the stretch.
ScrollMotion ScrollRect::Motion(int axis) const {
  const Rect view = View().rect();
  const float size = content->rect().size()[axis] * content->transform().local_scale()[axis];
  // Content that is smaller than the view rests where its pivot puts it.
  const float padded = std::max(size, view.size()[axis]);
  const float pivot = content->pivot()[axis];
  const float anchor =
      LerpUnclamped(content->anchor_min()[axis], content->anchor_max()[axis], pivot);
  const float high = padded * pivot - view.size()[axis] * anchor;
  const float low = high - (padded - view.size()[axis]);
  return {movement, low, high, view.size()[axis], elasticity, inertia ? deceleration_rate : 0};
}

void ScrollRect::Declare(Class<ScrollRect>& c) {
  using T = ScrollRect;
  c.Name("Engine.UI.ScrollRect").Base<ScriptComponent>();
  c.Field<&T::content>("content");
  c.Field<&T::horizontal>("horizontal");
  c.Field<&T::vertical>("vertical");
  c.Field<&T::movement>("movement");
  c.Field<&T::elasticity>("elasticity");
  c.Field<&T::inertia>("inertia");
  c.Field<&T::deceleration_rate>("deceleration_rate");
  c.Field<&T::scroll_sensitivity>("scroll_sensitivity");
  c.Field<&T::on_value_changed>("on_value_changed");
  c.Property<&T::normalized_position, &T::set_normalized_position>("normalized_position",
                                                                   kScripted);
}

}  // namespace Engine::UI
