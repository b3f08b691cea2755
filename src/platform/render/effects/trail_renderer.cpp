/*
 * Records where an object has been and hands those places to the ribbon as its points. While
 * enabled, the trail is on the roster of the simulation phase; `Step` drops expired marks and may
 * leave a new one, and `ListPoints` later reads what is left.
 */
#include "platform/render/effects/trail_renderer.h"

#include "platform/scene/phase_roster.h"
#include "platform/scene/transform.h"
#include "platform/system/time.h"

namespace Engine {
namespace {

using Trails = PhaseRoster<TrailRenderer, Phase::kSimulation>;

constexpr size_t kMaxMarks = 4096;

}  // namespace

void TrailRenderer::Step() {
  const float now = Time::time();
  const auto is_young = [&](const Mark& mark) { return now - mark.birth < time; };
  // Births never decrease along the list, so everything before the first young mark has expired.
  // With a `time` of 1, at 5 seconds a mark born at 4 goes and one born at 4.25 stays. This comes
  // before the test of `emitting`, so that a stopped trail still fades.
  marks_.erase(marks_.begin(), std::ranges::find_if(marks_, is_young));
  const Vector3 position = transform().position();
  if (!emitting) return;
  // The first mark needs no distance. A later one must be more than `min_distance` from the last,
  // so even at 0 a resting object adds nothing.
  if (!marks_.empty() && !(Distance(marks_.back().position, position) > min_distance)) return;
  // At the limit the oldest mark makes room, which shortens the trail instead of stopping it.
  if (marks_.size() == kMaxMarks) marks_.erase(marks_.begin());
  marks_.push_back({position, now});
}

void TrailRenderer::ListPoints(std::vector<Vector3>& points) const {
  // The list starts at the object and runs back to the oldest mark, so the ribbon's start width
  // and colour belong to the object's end.
  if (emitting) points.push_back(transform().position());
  for (auto mark = marks_.rbegin(); mark != marks_.rend(); ++mark) points.push_back(mark->position);
}

void TrailRenderer::OnEnable() {
  Renderer::OnEnable();
  Trails::Add(*this);
}

void TrailRenderer::OnDisable() {
  Renderer::OnDisable();
  Trails::Remove(*this);
}

void TrailRenderer::Declare(Class<TrailRenderer>& c) {
  c.Name("Engine.TrailRenderer").Base<RibbonRenderer>();
  c.Field<&TrailRenderer::time>("time");
  c.Field<&TrailRenderer::min_distance>("min_distance");
  c.Field<&TrailRenderer::emitting>("emitting");
  c.Property<&TrailRenderer::point_count>("point_count");
  c.Method<&TrailRenderer::Clear>("Clear");
}

}  // namespace Engine
