#pragma once

#include "core/engine.h"

namespace Tessark {

/// On a node of a waypoint path: the number of samples of the curve that leaves it.
class NodeInfo : public ScriptComponent {
 public:
  int segmentsForCurve = 10;

  static void Declare(Class<NodeInfo>& c);
};

}  // namespace Tessark
