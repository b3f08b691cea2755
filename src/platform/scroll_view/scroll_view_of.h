#pragma once

#include <vector>

#include "platform/scroll_view/virtual_scroll_view.h"

namespace Engine::UI {

/// A cell of a `ScrollViewOf` with the same parameters.
template <class Item, class Context>
class ScrollCellOf : public ScrollCell {
 public:
  /// The view's; none until the view has taken the cell in.
  Shared<Context> context;

  virtual void UpdateContent(Item item) = 0;
};

/// A virtualised view of items of one type, with a context that it shares with its cells.
template <class Item, class Context>
class ScrollViewOf : public VirtualScrollView {
 protected:
  const Shared<Context> context = Make<Context>();

  int item_count() const final { return static_cast<int>(items_.size()); }

  void SetItems(std::vector<Item> items) {
    items_ = std::move(items);
    Refresh();
  }

 private:
  static ScrollCellOf<Item, Context>& Typed(ScrollCell& cell) {
    return dynamic_cast<ScrollCellOf<Item, Context>&>(cell);
  }

  Shared<HostObject> shared_context() const final { return context; }
  void Adopt(ScrollCell& cell) final { Typed(cell).context = context; }
  void ShowItem(ScrollCell& cell) final { Typed(cell).UpdateContent(items_.at(cell.Index)); }

  std::vector<Item> items_;
};

}  // namespace Engine::UI
