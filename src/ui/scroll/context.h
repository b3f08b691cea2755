#pragma once

#include "core/engine.h"
#include "platform/reflect/delegate.h"

namespace Tessark {

/// What a `MyScrollView` shares with its cells.
class Context : public HostObject {
 public:
  /// The index of the selected item, from 0; -1 before the first selection.
  int SelectedIndex = -1;
  /// Takes the index of the cell's item.
  Shared<EventAction> OnCellClicked;

  static void Declare(Class<Context>& c);
};

}  // namespace Tessark
