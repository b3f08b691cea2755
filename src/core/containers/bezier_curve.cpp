/*
 * Joins nodes with cubic Bezier segments and turns a fraction of the whole length into a position.
 * Edits through `AddNode` and `RelaxNode` end in `OnNodeChange`, which measures the segments
 * beside the node and then the total. `GetInfo` reads only those stored measurements, so code that
 * moves a node or handle directly must call `OnNodeChange` afterwards.
 */
#include "core/containers/bezier_curve.h"

namespace Tessark {

Vector3 BezierCurve::CalculateBezier(float t, const Vector3& p, const Vector3& a, const Vector3& b,
                                     const Vector3& q) {
  const float u = 1 - t;
  // The four weights add up to 1; at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125.
  return p * (u * (u * u)) + a * ((u * u * 3) * t) + b * ((t * t) * (u * 3)) + q * (t * t * t);
}

Vector3 BezierCurve::CalculateBezier(float t, const BezierNode& a, const BezierNode& b) {
  return CalculateBezier(t, a.pos, a.out_pos, b.in_pos, b.pos);
}

void BezierCurve::GenNodeLength(BezierNode& a, const BezierNode& b) {
  const auto parameter = [](int sample) { return static_cast<float>(sample) / calc_count; };
  // Rounding would give a segment that stands still a length of its own.
  const bool is_point = a.pos == a.out_pos && a.pos == b.in_pos && a.pos == b.pos;
  std::vector<float> samples(calc_count);
  Vector3 previous = a.pos;
  // Sums the chords between neighbouring samples, so `samples[k]` is the length travelled up to
  // parameter k / 10000. For a point the loop is skipped and every sample stays 0.
  for (int k = 1; k < calc_count && !is_point; ++k) {
    const Vector3 point = CalculateBezier(parameter(k), a, b);
    samples[k] = samples[k - 1] + Distance(point, std::exchange(previous, point));
  }

  a.length = samples.back();
  a.length_map.assign(length_count + 1, 0);
  // A segment without length keeps a map of zeros, and the division below is never reached.
  if (!(a.length > 0)) return;
  a.length_map.back() = 1;
  for (int k = 1, j = 0; k < calc_count; ++k) {
    // Entry j takes the first free sample past j twentieths of the length; on an evenly travelled
    // line, entry 1 becomes 0.05. The scaled length peaks at 20, so the last entry keeps its 1.
    if (samples[k] / a.length * length_count > static_cast<float>(j))
      a.length_map[j++] = parameter(k);
  }
}

void BezierCurve::GenTotalLength() {
  length_ = 0;
  for (int i = 0; i + 1 < Count(); ++i) length_ += nodes_[i].length;
}

void BezierCurve::OnNodeChange(int i) {
  CheckIndex(i, nodes_.size());
  // A segment is stored in the node it leaves, so moving node i changes the measurements of i - 1
  // as well as its own.
  if (i > 0) GenNodeLength(nodes_[i - 1], nodes_[i]);
  if (i + 1 < Count()) GenNodeLength(nodes_[i], nodes_[i + 1]);
  GenTotalLength();
}

void BezierCurve::AddNode(int i) {
  // Any index is accepted: with three nodes, -5 inserts at the front (k = 0) and 9 appends (k =
  // 3).
  const int k = std::clamp(i, -1, Count() - 1) + 1;
  BezierNode& node = *nodes_.emplace(nodes_.begin() + k);
  const bool has_previous = k > 0;
  const bool has_next = k + 1 < Count();
  if (has_previous && has_next) {
    node.pos = (nodes_[k - 1].pos + nodes_[k + 1].pos) * 0.5f;
  } else if (has_next) {
    // An end node lands twice as far out as its neighbour's handle: a neighbour at 0 with its
    // handle at -1 puts it at -2.
    node.pos = 2.0f * nodes_[k + 1].in_pos - nodes_[k + 1].pos;
  } else if (has_previous) {
    node.pos = 2.0f * nodes_[k - 1].out_pos - nodes_[k - 1].pos;
  }
  RelaxNode(k);
}

void BezierCurve::RemoveNode(int i) {
  if (i < 0 || i >= Count() || Count() <= 2) return;
  nodes_.erase(nodes_.begin() + i);
  // After the erase, i is the node that followed, so this measures the segment that closes the
  // gap. Removing an end node opens no gap.
  if (i > 0 && i < Count()) GenNodeLength(nodes_[i - 1], nodes_[i]);
  GenTotalLength();
}

Vector3 BezierCurve::DirectionAt(int i) const {
  if (Count() == 1) return kForward * 10.0f;
  if (i == 0) return nodes_[1].pos - nodes_[0].pos;
  const Vector3 behind = nodes_[i].pos - nodes_[i - 1].pos;
  if (i == Count() - 1) return behind;
  const Vector3 ahead = nodes_[i + 1].pos - nodes_[i].pos;
  // The shorter side weighs more: with 1 behind and 3 ahead the factor is 0.25, giving three
  // quarters of `behind` and one quarter of `ahead`.
  return Lerp(behind, ahead, Magnitude(behind) / (Magnitude(behind) + Magnitude(ahead)));
}

void BezierCurve::RelaxNode(int i) {
  if (i < 0 || i >= Count()) return;
  const Vector3 direction = DirectionAt(i);
  // Both handles lie on one line through the node, each a third of the direction's length away,
  // which keeps the curve smooth there.
  const Vector3 reach = Normalized(direction) * Magnitude(direction) / 3.0f;
  nodes_[i].in_pos = nodes_[i].pos - reach;
  nodes_[i].out_pos = nodes_[i].pos + reach;
  OnNodeChange(i);
}

Vector3 BezierCurve::GetInfo(float percent, int& node_index, float& node_process) const {
  if (nodes_.empty()) throw Error("a curve without nodes has no position");
  node_index = 0;
  node_process = 0;
  // Written as a negation so that NaN also yields the start.
  if (!(percent > 0) || length_ == 0 || Count() == 1) return nodes_.front().pos;
  if (percent >= 1) {
    node_index = Count() - 2;
    node_process = 1;
    return nodes_.back().pos;
  }

  float distance = length_ * percent;
  // Stops at the last segment even if rounding leaves some distance over, so `node_index + 1`
  // stays a valid node.
  while (node_index < Count() - 2 && nodes_[node_index].length < distance) {
    distance -= nodes_[node_index++].length;
  }
  const BezierNode& node = nodes_[node_index];
  if (node.length == 0) return node.pos;
  node_process = distance / node.length;
  const float x = node_process * length_count;
  // The cap keeps k + 1 inside the 21 entries. A fraction of 0.33 gives x = 6.6, so t lies 0.6 of
  // the way from entry 6 to entry 7.
  const int k = std::min(ToInt(std::floor(x)), length_count - 1);
  const float t = Lerp(node.length_map.at(k), node.length_map.at(k + 1), x - static_cast<float>(k));
  return CalculateBezier(t, node, nodes_[node_index + 1]);
}

Vector3 BezierCurve::GetPos(float percent) const {
  int node_index = 0;
  float node_process = 0;
  return GetInfo(percent, node_index, node_process);
}

void BezierNode::Declare(Class<BezierNode>& c) {
  c.Name("BezierNode").WithoutClassTable();
  c.Field<&BezierNode::pos>("pos");
  c.Field<&BezierNode::in_pos>("in_pos");
  c.Field<&BezierNode::out_pos>("out_pos");
  c.Field<&BezierNode::length>("length");
  c.Field<&BezierNode::length_map>("length_map");
}

void BezierCurve::Declare(Class<BezierCurve>& c) {
  c.Name("BezierCurve").WithoutClassTable();
  c.Field<&BezierCurve::nodes_>("nodes_");
  c.Field<&BezierCurve::length_>("length_");
}

}  // namespace Tessark
