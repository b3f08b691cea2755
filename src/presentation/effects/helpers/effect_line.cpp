/*
 * Turns two world points into the point lists of the line renderers that were found at creation,
 * then puts its own object at the begin, facing the end. All of this happens inside `SetPosition`,
 * so a line whose ends move needs a new call.
 */
#include "presentation/effects/helpers/effect_line.h"

namespace Tessark {
namespace {

constexpr int kMaxCurveCount = 10'000;

}  // namespace

void EffectLine::OnCreate() {
  line_comps_ = object().GetComponentsInChildren<LineRenderer>(true);
  // The points are written in world coordinates, so moving this object in `SetPosition` must not
  // carry them along.
  for (const Ref<LineRenderer> line : line_comps_) line->world_space = true;
}

const char* EffectLine::UnmetNeed() const {
  if (line_comps_.empty()) return "line renderers below it";
  if (curve_count_ > kMaxCurveCount) return "a smaller curve_count_";
  return scale_z_transform_ && scale_z_base_size_ == 0 ? "a scale_z_base_size_ other than 0"
                                                       : nullptr;
}

void EffectLine::SetPosition(const Vector3& begin, const Vector3& end) {
  const float length = Distance(begin, end);
  // A NaN or an infinity in either end also spoils the distance, so this one test covers both
  // points.
  if (!std::isfinite(length)) throw Error("the ends given to {} are not finite", name());
  if (!needs_.AreMet(*this, UnmetNeed())) return;
  for (const Ref<LineRenderer> line : line_comps_) {
    if (line) ListPoints(begin, end, line->points.items());
  }
  transform().set_position(begin);
  transform().LookAt(end);
  // A length of 25 over a base size of 10 stretches z to 2.5.
  if (scale_z_transform_) scale_z_transform_->set_local_scale({1, 1, length / scale_z_base_size_});
}

void EffectLine::ListPoints(const Vector3& begin, const Vector3& end,
                            std::vector<Vector3>& points) const {
  if (curve_count_ <= 0) return points.assign({begin, end});
  // For a line along z, `side` is (-1, 0, 0) and `lift` is (0, 1, 0): both stand at right angles
  // to the line.
  const Vector3 side = Normalized(Cross(end - begin, kUp));
  const Vector3 lift = Normalized(Cross(side, end - begin));
  points.clear();
  // A count of 3 gives five points, at 0, 0.25, 0.5, 0.75 and 1. The curves apply at the ends too,
  // so they must be 0 there for the line to meet its ends.
  for (int h = 0; h <= curve_count_ + 1; ++h) {
    const float t = static_cast<float>(h) / static_cast<float>(curve_count_ + 1);
    Vector3& point = points.emplace_back(Lerp(begin, end, t));
    if (curve_x_) point += side * curve_x_->Evaluate(t);
    if (curve_y_) point += lift * curve_y_->Evaluate(t);
  }
}

void EffectLine::Declare(Class<EffectLine>& c) {
  c.Name("EffectLine").Base<ScriptComponent>().WithoutClassTable();
  c.Field<&EffectLine::scale_z_transform_>("scale_z_transform_", kAuthored);
  c.Field<&EffectLine::scale_z_base_size_>("scale_z_base_size_", kAuthored);
  c.Field<&EffectLine::curve_count_>("curve_count_", kAuthored);
  c.Field<&EffectLine::curve_x_>("curve_x_", kAuthored);
  c.Field<&EffectLine::curve_y_>("curve_y_", kAuthored);
  c.Method<&EffectLine::SetPosition>("SetPosition", kHidden);
}

}  // namespace Tessark
