/*
 * Declares the sorter that runs every frame, without fields or methods.
 */
#include "presentation/ordering/sibling_mgr.h"

namespace Tessark {

void SiblingMgr::Declare(Class<SiblingMgr>& c) {
  c.Name("Tessark.SiblingMgr").Base<ScriptComponent>();
}

}  // namespace Tessark
