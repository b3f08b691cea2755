#pragma once

#include "core/engine.h"

namespace Tessark {

/// Moves the map's background camera in depth as its height changes, along the straight line
/// through a start and an end.
class SetMapSceneBgCameraPosition : public ScriptComponent {
 public:
  float start_y = -37.15915f;
  float start_z = -107.7f;
  float end_y = 93.81501f;
  float end_z = -22.1f;
  /// Height per unit of depth; while it is 0 it is computed from the two points.
  float bl = 0;

  static void Declare(Class<SetMapSceneBgCameraPosition>& c);

 private:
  void OnLateUpdate() override;
};

}  // namespace Tessark
