#pragma once

#include "presentation/ordering/sibling_sorter.h"

namespace Tessark {

/// Orders its children by height when it is asked to.
class UpdateChildSiblingIndex : public SiblingSorter {
 public:
  /// Orders the children by height, the highest first.
  void UpdateSiblingIndex() { SortChildren(); }

  static void Declare(Class<UpdateChildSiblingIndex>& c);
};

}  // namespace Tessark
