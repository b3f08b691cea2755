#pragma once

#include <vector>

#include "core/engine.h"

namespace Tessark {

/// A point of a `BezierCurve`, with the measurements of the segment that leaves it.
struct BezierNode {
  Vector3 pos;
  /// The handles are absolute positions.
  Vector3 in_pos{-1, 0, 0};
  Vector3 out_pos{1, 0, 0};
  float length = 0;
  /// The curve parameter at each twentieth of `length`; empty until the segment is measured.
  std::vector<float> length_map;

  static void Declare(Class<BezierNode>& c);
};

/// A cubic spline that can be asked for positions by the fraction of its length.
class BezierCurve {
 public:
  static constexpr int calc_count = 10000;
  static constexpr int length_count = 20;

  std::vector<BezierNode> nodes_;
  float length_ = 0;

  static Vector3 CalculateBezier(float t, const Vector3& p, const Vector3& a, const Vector3& b,
                                 const Vector3& q);
  static Vector3 CalculateBezier(float t, const BezierNode& a, const BezierNode& b);

  /// Measures the segment from `a` to `b` into `a`.
  static void GenNodeLength(BezierNode& a, const BezierNode& b);
  void GenTotalLength();

  /// Measures the segments on both sides of node `i`.
  void OnNodeChange(int i);

  /// Inserts a node after node `i`, placed by its neighbours.
  void AddNode(int i);

  /// Never leaves fewer than two nodes.
  void RemoveNode(int i);

  /// Sets the handles of node `i` from its neighbours.
  void RelaxNode(int i);

  /// The position at `percent` (0 … 1) of the length, with its segment and the fraction of that.
  /// Throws for a curve without nodes.
  Vector3 GetInfo(float percent, int& node_index, float& node_process) const;
  Vector3 GetPos(float percent) const;

  static void Declare(Class<BezierCurve>& c);

 private:
  int Count() const { return static_cast<int>(nodes_.size()); }
  Vector3 DirectionAt(int i) const;
};

}  // namespace Tessark
