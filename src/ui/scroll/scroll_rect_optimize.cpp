/*
 * Follows the scroll rect's position and, once that has moved far enough, compares each item of
 * the content with the view's area. An item's children are switched rather than the item, which
 * keeps its own active state. Both areas are brought into the same units through the UI camera, so
 * `OnStart` has to find the camera and the scale before it measures the view.
 */
#include "ui/scroll/scroll_rect_optimize.h"

#include "platform/system/screen.h"
#include "platform/ui/controls/layout_element.h"
#include "ui/placement/ui_util.h"

namespace Tessark {
namespace {

constexpr double kFrameHeight = 1080;

std::vector<Ref<SceneObject>> ChildrenOf(const Transform& parent) {
  std::vector<Ref<SceneObject>> children;
  for (const Transform* child : parent.children()) children.push_back(&child->object());
  return children;
}

}  // namespace

void ScrollRectOptimize::OnStart() {
  scrollRect = object().GetComponent<UI::ScrollRect>();
  if (!scrollRect) throw Error("{} has no scroll rect", name());
  camera_ui = UIUtil::FindUiCamera();
  // Pixels per unit: 2 on a screen 2160 pixels high.
  scale = Screen::height() / kFrameHeight;
  view_ = AreaOf(object());
  scrollRect->on_value_changed->listeners.Add(
      *this, [this](const Value& position) { onValueChanged(position.Get<Vector2>()); });
}

void ScrollRectOptimize::onValueChanged(const Vector2& v) {
  const bool is_first = !std::exchange(is_record_last_value, true);
  const auto record = [&](bool scrolls, double now, double& last) {
    // The last value moves only when the threshold is passed, so slow scrolling adds up: with
    // 0.01, steps of 0.004 count at the third, at 0.012.
    const bool has_moved = is_first || (scrolls && std::abs(now - last) > optimize_sensitive);
    if (has_moved) last = now;
    return has_moved;
  };
  // Both axes are recorded before the test below, which would otherwise skip y whenever x has
  // moved.
  const bool moved_in_x = record(scrollRect->horizontal, v.x, last_x);
  const bool moved_in_y = record(scrollRect->vertical, v.y, last_y);
  if (moved_in_x || moved_in_y) ChangeChildActive();
}

bool ScrollRectOptimize::IsGameobjIgnoreLayout(SceneObject& gameobj) const {
  const auto* element = gameobj.FindComponent<UI::LayoutElement>();
  return element && element->ignore_layout;
}

void ScrollRectOptimize::ChangeChildActive() {
  // With no scrolling axis `IsOutOfView` is true for every item, and all would be hidden.
  if (!scrollRect->horizontal && !scrollRect->vertical) return;
  for (const Ref<SceneObject>& item : ChildrenOf(scrollRect->content->transform())) {
    if (!item || IsGameobjIgnoreLayout(*item)) continue;
    const bool shown = !IsOutOfView(*item);
    for (const Ref<SceneObject>& child : ChildrenOf(item->transform())) {
      if (child && child->active() != shown) child->SetActive(shown);
    }
  }
}

ScrollRectOptimize::Area ScrollRectOptimize::AreaOf(SceneObject& element) const {
  const glm::dvec2 viewport = camera_ui->WorldToViewportPoint(element.transform().position());
  // The viewport runs from 0 to 1, so the middle of a 1920 by 1080 screen becomes (960, 540). The
  // rectangle's corners are relative to this position.
  const glm::dvec2 position = viewport * glm::dvec2(Screen::width(), Screen::height()) / scale;
  const Rect& rect = UI::RectTransform::Of(element).rect();
  return {position + glm::dvec2(rect.min()), position + glm::dvec2(rect.max())};
}

bool ScrollRectOptimize::IsOutOfView(SceneObject& item) const {
  const Area area = AreaOf(item);
  // For a view from y 100 to 500 and a share of 0.5 the margin is 200: an item is out when its top
  // is below -100 or its bottom above 700.
  const glm::dvec2 margin = (view_.max - view_.min) * vertical_optimize_range;
  const auto is_out = [&](int axis) {
    return view_.min[axis] - margin[axis] > area.max[axis] ||
           view_.max[axis] + margin[axis] < area.min[axis];
  };
  // An axis that does not scroll has no say, so in a vertical list the height alone decides.
  return (!scrollRect->horizontal || is_out(0)) && (!scrollRect->vertical || is_out(1));
}

void ScrollRectOptimize::Declare(Class<ScrollRectOptimize>& c) {
  using T = ScrollRectOptimize;
  c.Name("ScrollRectOptimize").Base<ScriptComponent>();
  c.Field<&T::vertical_optimize_range>("vertical_optimize_range");
  c.Field<&T::horizontal_optimize_range>("horizontal_optimize_range");
  c.Field<&T::optimize_sensitive>("optimize_sensitive");
  c.Method<&T::onValueChanged>("onValueChanged");
  c.Method<&T::IsGameobjIgnoreLayout>("IsGameobjIgnoreLayout");
  c.Method<&T::ChangeChildActive>("ChangeChildActive");
}

}  // namespace Tessark
