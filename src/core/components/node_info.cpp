/*
 * Declares the node component and its one authored number for reflection.
 */
#include "core/components/node_info.h"

namespace Tessark {

void NodeInfo::Declare(Class<NodeInfo>& c) {
  c.Name("Tessark.NodeInfo").Base<ScriptComponent>();
  c.Field<&NodeInfo::segmentsForCurve>("segmentsForCurve");
}

}  // namespace Tessark
