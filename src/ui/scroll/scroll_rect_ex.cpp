/*
 * Lets the scroll rect handle each drag event itself, then sends the same event to the linked
 * objects, which may have links of their own and send it further. The nested calls share one
 * record of the objects reached, so links that form a ring come to an end. The links come from the
 * parameter component at start, or later from a script.
 */
#include "ui/scroll/scroll_rect_ex.h"

#include <unordered_set>

#include "platform/ui/events/event_system.h"

namespace Tessark {
namespace {

/// An event on its way through linked scroll rects.
struct Round {
  UI::EventKind kind;
  const UI::EventData* data;
  std::unordered_set<Ref<SceneObject>> reached;
};

// Null except while a `PassOn` is sending.
Round* current_round = nullptr;

}  // namespace

void ScrollViewExParam::Declare(Class<ScrollViewExParam>& c) {
  c.Name("ScrollViewExParam").Base<ScriptComponent>().WithoutClassTable();
  c.Field<&ScrollViewExParam::scroll_together_array>("scroll_together_array", kAuthored);
}

void ScrollRectEx::OnBeginDrag(UI::PointerEventData& data) {
  ScrollRect::OnBeginDrag(data);
  PassOn(UI::EventKind::kBeginDrag, data);
}

void ScrollRectEx::OnDrag(UI::PointerEventData& data) {
  ScrollRect::OnDrag(data);
  PassOn(UI::EventKind::kDrag, data);
}

void ScrollRectEx::OnEndDrag(UI::PointerEventData& data) {
  ScrollRect::OnEndDrag(data);
  PassOn(UI::EventKind::kEndDrag, data);
}

void ScrollRectEx::SetScrollTogetherArrayItem(int index, Ref<SceneObject> object) {
  // A call that comes before `OnStart` finds this still empty.
  if (!ex_param_comp) ex_param_comp = this->object().GetComponent<ScrollViewExParam>();
  if (!ex_param_comp || !ex_param_comp->scroll_together_array) {
    throw Error("{} has no ScrollViewExParam with an array", name());
  }
  (*ex_param_comp->scroll_together_array)[index] = object;
  scroll_together_array = ex_param_comp->scroll_together_array;
}

void ScrollRectEx::OnStart() {
  ex_param_comp = object().GetComponent<ScrollViewExParam>();
  if (ex_param_comp) scroll_together_array = ex_param_comp->scroll_together_array;
}

void ScrollRectEx::PassOn(UI::EventKind kind, UI::PointerEventData& data) {
  if (!scroll_together_array) return;
  // The sender counts as reached, so a link back to it sends nothing.
  Round own{kind, &data, {&object()}};
  // The same kind and data object mean that this call is nested in the sending of that event. If A
  // links to B, and B to A and C, B joins A's round, skips A and sends to C.
  const bool goes_on = current_round && current_round->kind == kind && current_round->data == &data;
  const ScopedValue round(current_round, goes_on ? current_round : &own);
  for (const Ref<SceneObject> linked : *scroll_together_array) {
    // The insertion comes last, so only objects with a scroll rect are recorded; it fails for one
    // already reached.
    if (linked && linked->FindComponent<UI::ScrollRect>() &&
        current_round->reached.insert(linked).second) {
      UI::EventSystem::Send(linked, kind, data);
    }
  }
}

void ScrollRectEx::Declare(Class<ScrollRectEx>& c) {
  using T = ScrollRectEx;
  c.Name("ScrollRectEx").Base<UI::ScrollRect>();
  c.Field<&T::scroll_together_array>("scroll_together_array");
  c.Method<&T::OnBeginDrag>("OnBeginDrag");
  c.Method<&T::OnDrag>("OnDrag");
  c.Method<&T::OnEndDrag>("OnEndDrag");
  c.Method<&T::SetScrollTogetherArrayItem>("SetScrollTogetherArrayItem");
}

}  // namespace Tessark
