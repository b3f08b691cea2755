/*
 * Moves a transform along a path at an even pace. `Begin` turns the points into a table of
 * corners, each with its distance from the start. `Apply` maps progress to a distance, looks up
 * the piece that holds it and interpolates there, so long and short stretches pass at the same
 * speed. `Begin` has to run first, since `Apply` reads the last corner.
 */
#include "platform/tween/path_tween.h"

namespace Engine {
namespace {

constexpr int kMaxPieces = 100;

}  // namespace

PathTween::PathTween(Transform& target, std::vector<Vector3> points, float seconds, Space space,
                     PathMode mode, int pieces)
    : Tween(&target, seconds),
      target_(&target),
      points_(std::move(points)),
      space_(space),
      mode_(mode),
      pieces_(std::clamp(pieces, 1, kMaxPieces)) {}

void PathTween::Begin() {
  const Vector3 start = space_ == Space::kWorld ? target_->position() : target_->local_position();
  if (points_.size() == 1 || !NearlyEqual(start, points_.front())) {
    points_.insert(points_.begin(), start);
    added_points_ = 1;
  }
  corners_.push_back({points_.front(), 0});
  for (size_t from = 0; from + 1 < points_.size(); ++from) {
    for (size_t piece = 1; piece <= pieces_; ++piece) {
      const float t = static_cast<float>(piece) / static_cast<float>(pieces_);
      // The last piece takes the given point itself, free of rounding, so that `Apply` can report
      // a waypoint at its exact place.
      const Vector3 position = piece == pieces_ ? points_[from + 1] : SplinePoint(from, t);
      const Corner last = corners_.back();
      corners_.push_back({position, last.distance + Distance(last.position, position)});
    }
  }
  // Points that are finite one by one can still lie so far apart that the summed length overflows.
  if (!std::isfinite(corners_.back().distance)) {
    throw Error("the path of {} is too long", target_->name());
  }
}

Vector3 PathTween::SplinePoint(size_t from, float t) const {
  const Vector3& b = points_[from];
  const Vector3& c = points_[from + 1];
  // A missing neighbour at either end is mirrored from the two points at hand. With only two
  // points both are mirrored, the higher terms cancel out, and the curve is a straight line.
  const Vector3 a = from > 0 ? points_[from - 1] : b + (b - c);
  const Vector3 d = from + 2 < points_.size() ? points_[from + 2] : c + (c - b);
  const Vector3 square = 2.0f * a - 5.0f * b + 4.0f * c - d;
  const Vector3 cube = 3.0f * (b - c) + d - a;
  return b + 0.5f * t * (c - a + t * (square + t * cube));
}

void PathTween::Apply(float progress) {
  const float distance = Clamp01(progress) * corners_.back().distance;
  // One long step may pass several points, and each gets its own call. The target stands on the
  // point during the call, and the index counts the given points: with an added start, the first
  // arrival is 1 - 1 = 0.
  while (next_point_ < points_.size() && corners_[next_point_ * pieces_].distance <= distance) {
    Place(points_[next_point_]);
    TellWaypoint(static_cast<int>(next_point_++) - added_points_);
    // The callback may have killed the tween or destroyed the target.
    if (!IsActive() || !target_) return;
  }
  // The first corner strictly beyond the distance is never the first of all, and the piece before
  // it has a length above zero, so the division below holds even where points coincide.
  const auto next = std::ranges::upper_bound(corners_, distance, {}, &Corner::distance);
  if (next == corners_.end()) return Place(points_.back());
  const Corner& last = next[-1];
  Place(Lerp(last.position, next->position,
             (distance - last.distance) / (next->distance - last.distance)));
  if (mode_ != PathMode::kFaceAhead) return;
  const Quaternion ahead = LookRotation(next->position - last.position);
  space_ == Space::kWorld ? target_->set_rotation(ahead) : target_->set_local_rotation(ahead);
}

void PathTween::Place(const Vector3& position) const {
  space_ == Space::kWorld ? target_->set_position(position) : target_->set_local_position(position);
}

}  // namespace Engine
