/*
 * Connects a scroller, a list of strings and script callbacks. A click or a script's call goes
 * through Select, which updates the shared selection, refreshes the cells, notifies the listener
 * and then scrolls; the scroller's own selection changes enter at UpdateSelection. As cells report
 * new positions near the selection point, their sibling order is rebuilt so that the nearest one
 * is drawn on top.
 */
#include "ui/scroll/my_scroll_view.h"

namespace Tessark {
namespace {

constexpr float kSelectSeconds = 0.35f;
constexpr int kLastPlace = -1;

}  // namespace

void MyScrollView::Initialize() {
  if (!scroller) scroller = object().GetComponent<UI::Scroller>();
  if (!scroller) throw Error("the scroll view {} has no scroller", name());
  // The callback holds a reference to the view that it tests first, so a click after the view is
  // gone does nothing.
  context->OnCellClicked =
      Delegate::Of<EventAction>([view = Ref(this)](std::span<const Value> arguments) {
        if (view && !arguments.empty()) view->SelectCell(FromValue<int>(arguments[0]));
      });
  scroller->position_changed.Add(*this, [this](double position) { UpdatePosition(position); });
  scroller->selection_changed.Add(*this, [this](int index) { UpdateSelection(index); });
}

void MyScrollView::UpdateData(std::vector<std::string> items) {
  SetItems(std::move(items));
  // Without a scroller yet, only the items are stored; Select passes the count on again before it
  // scrolls.
  if (scroller) scroller->SetTotalCount(item_count());
}

void MyScrollView::SelectCell(int index) { Select(index, kSelectSeconds); }

void MyScrollView::SelectCellDontNeedAnim(int index) { Select(index, 0); }

void MyScrollView::Select(int index, float seconds) {
  // Selecting the current item again neither notifies nor scrolls.
  if (index < 0 || index >= item_count() || index == context->SelectedIndex) return;
  UpdateSelection(index);
  // The callbacks may have selected another item, or replaced them all.
  if (!scroller || index != context->SelectedIndex || index >= item_count()) return;
  scroller->SetTotalCount(item_count());
  scroller->ScrollTo(index, seconds, Ease::kOutCubic);
}

void MyScrollView::SelectNeighbour(int step) {
  // Added in 64 bits so that a large step cannot overflow. From -1, before any selection, a step
  // of 1 gives 0; a step of -1 gives -2, which Select rejects.
  const int64_t index = int64_t{context->SelectedIndex} + step;
  if (std::in_range<int>(index)) SelectCell(static_cast<int>(index));
}

void MyScrollView::UpdateSelection(int index) {
  // The index is stored before the refresh, so the cells already see the new selection. When the
  // scroller later reports the index that Select has set, this returns early and the listener is
  // not called twice.
  if (std::exchange(context->SelectedIndex, index) == index) return;
  Refresh();
  if (onSelectionChanged) onSelectionChanged->Invoke(index);
}

// Replaces both callbacks together; a null one is simply not called.
void MyScrollView::RegisteLorvexEvent(Shared<LuaFunction> content_event,
                                      Shared<LuaFunction> position_event) {
  lua_update_content_event = std::move(content_event);
  lua_update_position_event = std::move(position_event);
}

void MyScrollView::UpdateContentShow(Ref<SceneObject> cell, const std::string& itemData,
                                     int selectIndex, int itemIndex) {
  if (lua_update_content_event)
    lua_update_content_event->CallWith(cell, itemData, selectIndex, itemIndex);
  if (selectIndex == itemIndex) CheckAndSetOrder();
}

void MyScrollView::UpdatePositionShow(Ref<SceneObject> cell, float position, int selectIndex,
                                      int itemIndex) {
  if (lua_update_position_event)
    lua_update_position_event->CallWith(cell, position, selectIndex, itemIndex);
  // Both ends are excluded: with the selection at 0.5 and a spacing of 0.2, a cell at 0.4 triggers
  // a reordering and one at 0.8 does not.
  if (selection_position - cell_spacing < position &&
      position < selection_position + cell_spacing) {
    CheckAndSetOrder();
  }
}

void MyScrollView::CheckAndSetOrder() {
  if (!need_set_order) return;
  std::vector<Ref<MyScrollUiItem>>& all = myScrollUiItems.items();
  const auto exists = [](Ref<MyScrollUiItem> cell) { return static_cast<bool>(cell); };
  // Moves cells that no longer exist to the back of the list and leaves them out of the span,
  // since the sort and the search below dereference each cell.
  const std::span cells(all.begin(), std::stable_partition(all.begin(), all.end(), exists));
  if (cells.empty()) return;
  std::ranges::stable_sort(cells, MyScrollUiItemComparper());
  // Of two cells equally near, the first wins, which is the one with the higher position.
  const auto nearest = std::ranges::min_element(cells, {}, [this](Ref<MyScrollUiItem> cell) {
    return std::abs(cell->currentPosition - selection_position);
  });
  for (auto cell = cells.begin(); cell != cells.end(); ++cell) {
    // Cells before the nearest go last in turn, and those after it go first in turn, so on both
    // sides a nearer cell covers a farther one. For A 0.9, B 0.7, C 0.5, D 0.3, E 0.1 and a
    // selection at 0.5, this and the final move of C give the order E, D, A, B, C.
    if (cell != nearest) (*cell)->transform().set_sibling_index(cell < nearest ? kLastPlace : 0);
  }
  (*nearest)->transform().set_sibling_index(kLastPlace);
}

void MyScrollView::Declare(Class<MyScrollView>& c) {
  using T = MyScrollView;
  c.Name("Tessark.MyScrollView").Base<UI::VirtualScrollView>();
  c.Field<&T::scroller>("scroller", kAuthored);
  c.Field<&T::need_set_order>("need_set_order");
  c.Field<&T::myScrollUiItems>("myScrollUiItems", kScripted);
  c.Method<&T::UpdateData>("UpdateData");
  c.Method<&T::SelectCell>("SelectCell");
  c.Method<&T::SelectCellDontNeedAnim>("SelectCellDontNeedAnim");
  c.Method<&T::SelectNextCell>("SelectNextCell");
  c.Method<&T::SelectPrevCell>("SelectPrevCell");
  c.Method<&T::OnSelectionChanged>("OnSelectionChanged");
  c.Method<&T::RegisteLorvexEvent>("RegisteLorvexEvent");
  c.Method<&T::UnRegisteLorvexEvent>("UnRegisteLorvexEvent");
  c.Method<&T::UpdateContentShow>("UpdateContentShow");
  c.Method<&T::UpdatePositionShow>("UpdatePositionShow");
  c.Method<&T::CheckAndSetOrder>("CheckAndSetOrder");
}

}  // namespace Tessark
