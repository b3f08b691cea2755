/*
 * Declares the sorter that runs only when UpdateSiblingIndex is called, not by itself each frame.
 */
#include "presentation/ordering/update_child_sibling_index.h"

namespace Tessark {

void UpdateChildSiblingIndex::Declare(Class<UpdateChildSiblingIndex>& c) {
  c.Name("Tessark.UpdateChildSiblingIndex").Base<ScriptComponent>();
  c.Method<&UpdateChildSiblingIndex::UpdateSiblingIndex>("UpdateSiblingIndex");
}

}  // namespace Tessark
