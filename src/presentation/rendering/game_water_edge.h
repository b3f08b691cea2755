#pragma once

#include "core/containers/bezier_curve.h"
#include "core/engine.h"

namespace Tessark {

/// An authored curve along a water edge, with the settings of the tool that builds its mesh.
class GameWaterEdge : public ScriptComponent {
 public:
  BezierCurve curve_;
  int step = 5;
  float error = 0.05f;
  float width = 1;
  float uv_tile = 1;

  /// For an authoring tool: gives the curve two nodes to start from.
  void Reset();

  static void Declare(Class<GameWaterEdge>& c);
};

}  // namespace Tessark
