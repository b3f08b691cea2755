#pragma once

#include "presentation/ordering/sibling_sorter.h"

namespace Tessark {

/// Orders its children by height in every frame; meant for small groups.
class SiblingMgr : public SiblingSorter {
 public:
  static void Declare(Class<SiblingMgr>& c);

 private:
  void OnUpdate() override { SortChildren(); }
};

}  // namespace Tessark
