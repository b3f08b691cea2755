#pragma once

#include <string>
#include <vector>

#include "core/lua/lua_function.h"
#include "platform/scroll_view/scroller.h"
#include "ui/scroll/my_scroll_ui_item.h"

namespace Tessark {

/// A snapping list of texts whose cells the scripts fill in and place.
class MyScrollView : public UI::ScrollViewOf<std::string, Context> {
 public:
  /// Without one, the scroller on the same object.
  Ref<UI::Scroller> scroller;
  /// Keeps the cell nearest the selection drawn on top.
  bool need_set_order = false;
  /// Every cell that has started.
  List<Ref<MyScrollUiItem>> myScrollUiItems;

  /// Replaces the items, and tells the scroller their count.
  void UpdateData(std::vector<std::string> items);

  /// These do nothing for an index outside the items, or the selected one.
  void SelectCell(int index);
  void SelectCellDontNeedAnim(int index);
  /// These select the cell after or before the selected one, as `SelectCell` does.
  void SelectNextCell() { SelectNeighbour(1); }
  void SelectPrevCell() { SelectNeighbour(-1); }

  /// The callback takes the new index.
  void OnSelectionChanged(Shared<EventAction> callback) {
    onSelectionChanged = std::move(callback);
  }

  /// They take (cell object, item or position, selected index, item index).
  void RegisteLorvexEvent(Shared<LuaFunction> content_event, Shared<LuaFunction> position_event);
  /// Removes both functions, which a script cannot pass as nil.
  void UnRegisteLorvexEvent() { RegisteLorvexEvent(nullptr, nullptr); }

  /// Passes a cell's new item to the content function, and keeps the selected cell on top.
  void UpdateContentShow(Ref<SceneObject> cell, const std::string& itemData, int selectIndex,
                         int itemIndex);
  /// Passes a cell's new position to the position function, and keeps the cell nearest the
  /// selection on top.
  void UpdatePositionShow(Ref<SceneObject> cell, float position, int selectIndex, int itemIndex);
  /// With `need_set_order`, draws the cell nearest the selection on top of the others.
  void CheckAndSetOrder();

  static void Declare(Class<MyScrollView>& c);

 private:
  void Initialize() override;

  void Select(int index, float seconds);
  void SelectNeighbour(int step);
  void UpdateSelection(int index);

  Shared<EventAction> onSelectionChanged;
  Shared<LuaFunction> lua_update_content_event;
  Shared<LuaFunction> lua_update_position_event;
};

}  // namespace Tessark
