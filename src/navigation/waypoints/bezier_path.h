#pragma once

#include <map>
#include <vector>

#include "core/engine.h"

namespace Tessark {

/// Cubic curves end to end, from control points laid out as node, out-handle, in-handle, node.
class BezierPath : public HostObject {
 public:
  static constexpr int kMaxSamples = 1'000'000;

  /// The samples of a curve that has no count of its own.
  int SEGMENTS_PER_CURVE = 10;

  /// `counts` holds the sample counts of single curves, by their index.
  void SetControlPoints(std::vector<Vector3> points, std::map<int, int> counts);

  /// The first node, then each curve's samples. Throws rather than give more than `kMaxSamples`.
  std::vector<Vector3> Sample() const;

  static void Declare(Class<BezierPath>& c);

 private:
  int SamplesOf(int curve) const;

  std::vector<Vector3> controlPoints;
  int curveCount = 0;
  std::map<int, int> curve_dic;
};

}  // namespace Tessark
