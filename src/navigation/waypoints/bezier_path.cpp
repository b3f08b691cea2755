/*
 * Splits control points into cubic curves that share their end nodes, and samples the curves in
 * order into one list of points.
 */
#include "navigation/waypoints/bezier_path.h"

#include "core/containers/bezier_curve.h"

namespace Tessark {

void BezierPath::SetControlPoints(std::vector<Vector3> points, std::map<int, int> counts) {
  controlPoints = std::move(points);
  curve_dic = std::move(counts);
  // Seven points make (7 - 1) / 3 = 2 curves, and points left over are ignored. The cast comes
  // before the subtraction, so that an empty list gives 0 curves instead of wrapping round.
  curveCount = (static_cast<int>(controlPoints.size()) - 1) / 3;
}

int BezierPath::SamplesOf(int curve) const {
  const auto own = curve_dic.find(curve);
  return own == curve_dic.end() ? SEGMENTS_PER_CURVE : own->second;
}

std::vector<Vector3> BezierPath::Sample() const {
  std::vector<Vector3> samples;
  for (int curve = 0; curve < curveCount; ++curve) {
    const Vector3* p = &controlPoints[3 * static_cast<size_t>(curve)];
    // Later curves start on the last sample of the one before, at t = 1.
    if (curve == 0) samples.push_back(p[0]);
    const int count = SamplesOf(curve);
    // Subtracting keeps a huge count from overflowing the sum.
    if (count > kMaxSamples - std::ssize(samples)) {
      throw Error("a path cannot have more than {} samples", kMaxSamples);
    }
    for (int j = 1; j <= count; ++j) {
      const float t = static_cast<float>(j) / static_cast<float>(count);
      samples.push_back(BezierCurve::CalculateBezier(t, p[0], p[1], p[2], p[3]));
    }
  }
  return samples;
}

void BezierPath::Declare(Class<BezierPath>& c) {
  c.Name("BezierPath").Base<HostObject>().MembersWithoutClassTable();
  c.Field<&BezierPath::SEGMENTS_PER_CURVE>("SEGMENTS_PER_CURVE", kScripted);
}

}  // namespace Tessark
