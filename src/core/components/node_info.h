#pragma once

#include "core/engine.h"

namespace Tessark {

/// On a node of a waypoint path: the number of samples of the curve that leaves it.
class NodeInfo : public ScriptComponent {
 public:
  /// How many samples the curve that leaves this node is taken in.
  int segmentsForCurve = 10;

  static void Declare(Class<NodeInfo>& c);
};

}  // namespace Tessark
