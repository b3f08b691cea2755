/*
 * Turns a row of points into a band that faces the camera. A subclass supplies the points through
 * `ListPoints`; `Build` drops repeated ones, measures the row and adds one edge across the band at
 * each point that is left. `points_` is refilled on every build and is a member so that its memory
 * can be reused.
 */
#include "platform/render/effects/ribbon_renderer.h"

#include "platform/scene/transform.h"

namespace Engine {

void RibbonRenderer::Build(const Camera& camera) {
  points_.clear();
  ListPoints(points_);
  const auto same = [](const Vector3& a, const Vector3& b) { return NearlyEqual(a, b); };
  // Dropping repeated neighbours and then asking for two points keeps `length` above 0, which the
  // division below needs.
  points_.erase(std::unique(points_.begin(), points_.end(), same), points_.end());
  if (points_.size() < 2) return;

  float length = 0;
  for (size_t i = 1; i < points_.size(); ++i) length += Distance(points_[i - 1], points_[i]);

  const Transform& eye = camera.transform();
  float covered = 0;
  for (size_t i = 0; i < points_.size(); ++i) {
    const Vector3& point = points_[i];
    const Vector3& before = points_[i > 0 ? i - 1 : i];
    const Vector3& after = points_[std::min(i + 1, points_.size() - 1)];
    covered += Distance(before, point);
    // Progress goes by distance, not by the number of points: points at 0, 1 and 4 on a line get
    // 0, 0.25 and 1. With widths from 1 to 3 the second is 1.5 wide, so its edge reaches 0.75 to
    // each side.
    const float t = covered / length;
    // An orthographic camera looks the same way at every point; otherwise the line of sight runs
    // from the eye to the point. The cross product is at right angles to both sight and ribbon,
    // which turns the band's flat side to the viewer.
    const Vector3 sight = camera.orthographic ? eye.forward() : point - eye.position();
    const Vector3 side = Normalized(Cross(sight, Normalized(after - before)));
    AddEdge(point, side * (Lerp(start_width, end_width, t) / 2), Lerp(start_color, end_color, t), t,
            i > 0);
  }
}

void RibbonRenderer::Declare(Class<RibbonRenderer>& c) {
  c.Name("Engine.RibbonRenderer").Base<EffectRenderer>();
  c.Field<&RibbonRenderer::start_width>("start_width");
  c.Field<&RibbonRenderer::end_width>("end_width");
  c.Field<&RibbonRenderer::start_color>("start_color");
  c.Field<&RibbonRenderer::end_color>("end_color");
}

}  // namespace Engine
