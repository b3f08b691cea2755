/*
 * Passes the content and position that the cell receives on to its view, together with the
 * selected index and its own, and shows the animation frame that matches the position. A click
 * goes through the shared context, whose callback the view has set to select the item.
 */
#include "ui/scroll/my_scroll_ui_item.h"

#include "ui/scroll/my_scroll_view.h"

namespace Tessark {

void MyScrollUiItem::UpdateContent(std::string item) {
  if (context) View().UpdateContentShow(&object(), item, context->SelectedIndex, Index);
}

void MyScrollUiItem::UpdatePosition(float position) {
  // Stored before the view is told, because the view may sort its cells by this value during the
  // call.
  currentPosition = position;
  if (context) View().UpdatePositionShow(&object(), position, context->SelectedIndex, Index);
  Scrub();
}

void MyScrollUiItem::OnStart() {
  if (animator) Scroll = Animator::StateHash(anim_str);
  if (button && context) {
    button->on_click->listeners.Add(*this, [this](const Value&) {
      if (context->OnCellClicked) context->OnCellClicked->Invoke(Index);
    });
  }
  // Joins the list before the ordering below, which covers only the cells in that list.
  View().myScrollUiItems.Add(this);
  // The first layout came before the start, and a list at rest has no other.
  Scrub();
  View().CheckAndSetOrder();
}

MyScrollView& MyScrollUiItem::View() {
  if (!my_scroll_view) my_scroll_view = object().GetComponentInParent<MyScrollView>();
  return *my_scroll_view;
}

void MyScrollUiItem::Scrub() {
  if (!animator) return;
  // Stops the animator from advancing by itself; the position alone picks the frame.
  animator->speed = 0;
  // The cell can be enabled, and so positioned, before its start has computed the hash.
  if (Scroll != 0 && animator->IsRunning()) animator->PlayAt(Scroll, currentPosition);
}

void MyScrollUiItem::Declare(Class<MyScrollUiItem>& c) {
  using T = MyScrollUiItem;
  c.Name("Tessark.MyScrollUiItem").Base<UI::ScrollCell>().MembersWithoutClassTable();
  c.Field<&T::my_scroll_view>("my_scroll_view", kAuthored);
  c.Field<&T::button>("button", kAuthored);
  c.Field<&T::animator>("animator", kAuthored);
  c.Field<&T::anim_str>("anim_str", kAuthored);
  c.Property("currentPosition", [](T& self) { return self.currentPosition; });
}

}  // namespace Tessark
