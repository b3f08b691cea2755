/*
 * Draws a line as a quad that is rebuilt for each camera, since its sides turn toward that
 * camera's eye. OnUpdate only moves the clock; OnAfterCamera checks that the line is still running
 * and its authored values are usable, then builds and draws. The phase within the current
 * life_time drives both width and colour. Release gives up the mesh and the target, and without
 * them OnAfterCamera returns at once.
 */
#include "presentation/lines/x_line_renderer.h"

#include "platform/render/effects/effect_renderer.h"
#include "platform/render/render_loop.h"

namespace Tessark {

void XLineRenderer::OnCreate() {
  mesh = Make<Mesh>();
  original_max_width = max_width;
  if (!mat) mat = EffectRenderer::NewDefaultMaterial();
  if (!target) target = transform().Find("target");
  if (!target) {
    target = &SceneObject::New("target")->transform();
    target->SetParent(&transform(), false);
    target->set_local_position({0, 0, 5});
  }
  Use<RenderLoop>().Listen(*this);
}

void XLineRenderer::OnUpdate() {
  // Reading the flag also clears it, so setting it once restarts the clock once.
  time = std::exchange(test_replay, false) ? 0 : time + Time::delta_time();
}

void XLineRenderer::OnAfterCamera(Camera& camera) {
  if (!mat || !target || !mesh || !camera.SeesLayer(object().layer())) return;
  // A life_time of 2 with a loop_count of 3 ends the line after 6 seconds.
  const float total = life_time * static_cast<float>(loop_count);
  if (total > 0 && time > total) return;
  const char* unmet = UnmetNeed();
  // BuildQuad reads the curve and divides by sheet_y and tile_size, so it runs only after
  // UnmetNeed has passed them.
  if (!unmet && !BuildQuad(camera.transform().position())) unmet = "finite values";
  if (needs_.AreMet(*this, unmet)) Graphics::Draw({.mesh = mesh, .material = mat, .pass = 0});
}

const char* XLineRenderer::UnmetNeed() const {
  if (!width) return "a width curve";
  if (sheet_y < 1) return "a sheet_y of 1 or more";
  // The negated comparison also refuses a tile_size that is not a number.
  return use_tile && !(tile_size > 0) ? "a tile_size above 0" : nullptr;
}

bool XLineRenderer::BuildQuad(const Vector3& eye) {
  // At 2.5 seconds with a life_time of 2, 1.25 phases have passed and the phase is 0.25.
  const float phase = life_time > 0 ? Clamp01(std::fmod(time / life_time, 1.0f)) : 0;
  const Vector3 start = transform().position();
  const Vector3 end = target->position();
  const float half = width->Evaluate(phase) * (use_max_width ? max_width : 1) / 2;
  // The cross product is at right angles to both the line and the view, which turns the quad's
  // flat side to the eye. Each end uses its own direction to the eye.
  const Vector3 side0 = Normalized(Cross(end - start, eye - start)) * half;
  const Vector3 side1 = Normalized(Cross(end - start, eye - end)) * half;
  const std::array vertices{start + side0, start - side0, end + side1, end - side1};

  const auto rows = static_cast<float>(sheet_y);
  // With 4 rows at 24 a second, 0.25 seconds make 6 steps, which wraps to row 2 and a v from 0.5
  // to 0.75.
  sheet = std::floor(std::fmod(time * sheet_fps, rows));
  const Vector2 low(0, sheet / rows);
  const Vector2 high(use_tile ? Distance(start, end) / tile_size : 1, (sheet + 1) / rows);

  const Color color = ColorAt(phase);
  const auto is_finite = [](const Vector3& vertex) { return IsFinite(vertex); };
  if (!std::ranges::all_of(vertices, is_finite) || !IsFinite(high) ||
      !IsFinite(Vector4(color.r, color.g, color.b, color.a))) {
    return false;
  }
  mesh->SetVertices(vertices);
  mesh->SetUvs(std::array<Vector2, 4>{low, {low.x, high.y}, {high.x, low.y}, high});
  mesh->SetColors(std::array{color, color, color, color});
  // Vertices 0 and 1 lie at the start, 2 and 3 at the target; the two triangles share the edge
  // from 1 to 2.
  mesh->SetTriangles(std::array{0, 1, 2, 2, 1, 3});
  return true;
}

Color XLineRenderer::ColorAt(float phase) const {
  if (colors.size() < 2) return colors.empty() ? kWhite : colors[0];
  const float x = phase * static_cast<float>(colors.size() - 1);
  // With three colours, a phase of 0.75 gives x = 1.5, halfway from colors[1] to colors[2]. At
  // phase 1 the limit keeps i + 1 inside the array, and the blend lands on the last colour.
  const int i = std::min(ToInt(x), colors.size() - 2);
  return Lerp(colors[i], colors[i + 1], x - static_cast<float>(i));
}

void XLineRenderer::Release() {
  if (!mesh) throw Error("the line of {} has no mesh to release", name());
  std::exchange(mesh, nullptr)->Clear();
  target = nullptr;
}

void XLineRenderer::OnDestroy() {
  // A script may have called Release already, through its registered name "OnDestroy", and a
  // second call would throw.
  if (mesh) Release();
}

void XLineRenderer::Declare(Class<XLineRenderer>& c) {
  using T = XLineRenderer;
  c.Name("XLineRenderer").Base<ScriptComponent>();
  c.Method<&T::Release>("OnDestroy");
  c.Field<&T::mat>("mat");
  c.Field<&T::width>("width");
  c.Field<&T::use_max_width>("use_max_width");
  c.Field<&T::max_width>("max_width");
  c.Field<&T::original_max_width>("original_max_width");
  c.Field<&T::life_time>("life_time");
  c.Field<&T::loop_count>("loop_count");
  c.Field<&T::use_tile>("use_tile");
  c.Field<&T::tile_size>("tile_size");
  c.Field<&T::sheet_y>("sheet_y");
  c.Field<&T::sheet_fps>("sheet_fps");
  c.Field<&T::colors>("colors");
  c.Field<&T::test_replay>("test_replay");
  c.Field<&T::target>("target");
}

}  // namespace Tessark
