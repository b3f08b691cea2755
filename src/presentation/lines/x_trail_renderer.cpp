/*
 * Builds a ribbon mesh from the paths of moving nodes. Each late update drops expired rows, works
 * out how many new ones the fps clock has made due, and if there are some, samples the nodes into
 * the curves and cuts the rows from them. Changes to the rows set need_update, and UpdateSegment
 * then uploads or hides the mesh once. OnCreate sizes the buffers for a fixed number of nodes and
 * rows, so UnmetNeed is asked again in each update before they are used.
 */
#include "presentation/lines/x_trail_renderer.h"

#include "platform/render/effects/effect_renderer.h"
#include "platform/render/renderers/mesh_filter.h"
#include "platform/render/renderers/mesh_renderer.h"

namespace Tessark {
namespace {

constexpr float kMaxVertices = 1 << 18;
// Keeps the row count within an int, and low enough for a float to hold it exactly when NewSegment
// works out shares.
constexpr double kMaxRowsPerFrame = 1 << 24;

}  // namespace

const char* XTrailRenderer::UnmetNeed() const {
  const auto is_there = [](Ref<Transform> node) { return node && IsFinite(node->position()); };
  if (nodes.size() < 2 || !std::ranges::all_of(nodes, is_there))
    return "two or more nodes, all there";
  // The buffers are laid out for node_num nodes, so another count would index them wrongly.
  if (mesh && std::ssize(nodes) != node_num) return "the nodes that it was created with";
  // More than 1 here rounds up to at least two rows, the fewest that span a strip.
  if (!(fps > 0 && time * fps > 1)) return "time and fps for two or more rows";
  return time * fps * static_cast<float>(nodes.size()) > kMaxVertices ? "fewer rows" : nullptr;
}

void XTrailRenderer::OnCreate() {
  if (!mat) mat = EffectRenderer::NewDefaultMaterial();
  // If this fails, trail_obj stays null and OnLateUpdate does nothing from then on.
  if (!needs_.AreMet(*this, UnmetNeed())) return;
  node_num = static_cast<int>(nodes.size());
  segment_num = ToInt(std::ceil(time * fps));
  start_time.resize(segment_num);
  curve_node.resize(segment_num);
  vertices.resize(node_num * segment_num);
  uvs.resize(vertices.size());
  // Two triangles for each cell between neighbouring nodes and rows: 3 nodes and 60 rows need 6 *
  // 2 * 59 = 708 indices.
  indices.resize(6 * (node_num - 1) * (segment_num - 1));
  across_.resize(node_num);
  curves = std::vector<Curve>(3 * node_num);
  // The held keys belong to at most segment_num samples, and Sample adds the next key before an
  // old row makes way, hence one more.
  for (Curve& curve : curves) curve.Reserve(segment_num + 1);

  mesh = Make<Mesh>();
  trail_obj = SceneObject::New("");
  trail_obj->SetActive(false);
  // It goes with this component, and not with the scene.
  trail_obj->KeepAlive();
  trail_obj->AddComponent<MeshFilter>()->shared_mesh = mesh;
  trail_obj->AddComponent<MeshRenderer>()->set_shared_material(mat);
}

void XTrailRenderer::OnLateUpdate() {
  if (!trail_obj) return;
  // OnDisable also resets is_active, so a fresh ribbon starts once the needs are met again.
  if (!needs_.AreMet(*this, UnmetNeed())) return OnDisable();
  // Clears only on the change from off to on. After a switch to off, the remaining rows live out
  // their time.
  if (std::exchange(is_active, active) != active && active) Clean();
  DeleteSegment();
  if (is_active) {
    const double before = std::exchange(current_time, current_time + Time::delta_time());
    // Counting whole steps on the running clock carries fractions over between frames: at 60 fps,
    // going from 1.01 to 1.04 seconds passes from 60.6 to 62.4 and makes 2 rows.
    const double rows = std::trunc(current_time * fps) - std::trunc(before * fps);
    if (rows > 0) NewSegment(ToInt(std::min(rows, kMaxRowsPerFrame)));
  }
  if (need_update) UpdateSegment();
}

// Nothing would age the ribbon any more, so it would hang in the air while its effect is pooled.
void XTrailRenderer::OnDisable() {
  is_active = false;
  Clean();
  if (trail_obj) trail_obj->SetActive(false);
}

void XTrailRenderer::OnDestroy() {
  if (trail_obj) trail_obj->Destroy();
}

void XTrailRenderer::Clean() {
  segment_index = segment_len = last_curve_frame = 0;
  curve_head = curve_tail = 0;
  for (Curve& curve : curves) curve.Clear();
  // Lets UpdateSegment hide the emptied ribbon.
  need_update = true;
}

void XTrailRenderer::DeleteSegment() {
  while (segment_len > 0 && start_time[segment_index] <= Time::time() - time) DropOldestRow();
}

void XTrailRenderer::DropOldestRow() {
  // Several rows can come from one sample. The first of them to go takes the key along, and as
  // curve_tail then moves past that sample, the others no longer match.
  if (curve_node[segment_index] == curve_tail) {
    for (Curve& curve : curves) {
      curve.RemoveKey(0);
      // Key times count from curve_tail, so they move down by one as it moves up.
      curve.Shift(-1);
    }
    ++curve_tail;
  }
  segment_index = SlotOf(1);
  --segment_len;
  need_update = true;
}

void XTrailRenderer::Sample() {
  Vector3 last = nodes[0]->position();
  float width = 0;
  for (int k = 0; k < node_num; ++k) {
    const Vector3 position = nodes[k]->position();
    for (int axis = 0; axis < 3; ++axis) {
      curves[3 * k + axis].AddKey(static_cast<float>(curve_head - curve_tail), position[axis]);
    }
    across_[k] = width += Distance(std::exchange(last, position), position);
  }
  // Nodes at 0, 1 and 3 units across get u values of 0, 1/3 and 1.
  for (float& u : across_) u = Clamp01(u / width);
}

void XTrailRenderer::NewSegment(int count) {
  Sample();
  const auto share = [](int j, int of) { return static_cast<float>(j) / static_cast<float>(of); };

  // The newest rows are cut again, now that the curves go on beyond their sample.
  for (int back = 0; back < std::min(last_curve_frame, segment_len); ++back) {
    // The previous sample is curve_head - 1, as curve_head already stands for the new one. If it
    // made 3 rows, they get their old shares again, newest first: 1, 2/3 and 1/3.
    CutRow(SlotOf(segment_len - 1 - back), curve_head - 1,
           share(last_curve_frame - back, last_curve_frame));
  }
  last_curve_frame = count;

  // Of more rows than the ring holds, the first would only be overwritten.
  for (int j = std::max(count - segment_num, 0) + 1; j <= count; ++j) {
    // In a full ring the next slot is the oldest row's, so that row has to be dropped first.
    if (segment_len == segment_num) DropOldestRow();
    const int slot = SlotOf(segment_len++);
    // Births are spread over the frame: of two rows, the first is dated half a frame back and the
    // second now, so they also expire one after the other.
    start_time[slot] = Time::time() - Time::delta_time() * (1 - share(j, count));
    curve_node[slot] = curve_head;
    CutRow(slot, curve_head, share(j, count));
  }
  need_update = true;
  ++curve_head;
}

void XTrailRenderer::CutRow(int slot, int64_t sample, float share) {
  // For sample 12 with curve_tail at 10, a share of 0.5 gives 1.5, halfway between the keys of
  // samples 11 and 12. The subtraction is done in integers, before precision could be lost.
  const float t = static_cast<float>(sample - 1 - curve_tail) + share;
  for (int k = 0; k < node_num; ++k) {
    const int at = slot * node_num + k;
    for (int axis = 0; axis < 3; ++axis) vertices[at][axis] = curves[3 * k + axis].Evaluate(t);
    uvs[at].x = across_[k];
  }
}

void XTrailRenderer::UpdateSegment() {
  need_update = false;
  // Fewer than two rows, or a uv_pct of 0, would also make the divisions below fail.
  const bool shows = segment_len >= 2 && uv_pct > 0;
  trail_obj->SetActive(shows);
  if (!shows) return;

  auto next = indices.begin();
  for (int i = 0; i < segment_len; ++i) {
    // Runs from 1 at the oldest row to 0 at the newest. Five rows with a uv_pct of 0.5 get a v of
    // 1, 1, 1, 0.5 and 0.
    const float age = 1 - static_cast<float>(i) / static_cast<float>(segment_len - 1);
    const int row = SlotOf(i) * node_num;
    for (int k = 0; k < node_num; ++k) uvs[row + k].y = std::min(age / uv_pct, 1.0f);
    for (int k = 1; i > 0 && k < node_num; ++k) {
      // e is this row's vertex at node k and f the one in the row before; with their neighbours at
      // k - 1 they form the cell's two triangles.
      const int e = row + k;
      const int f = SlotOf(i - 1) * node_num + k;
      next = std::ranges::copy(std::array{e, e - 1, f - 1, e, f - 1, f}, next).out;
    }
  }
  // The index buffer keeps its full size, so the rest repeats the last index and yields triangles
  // without area. Two rows of two nodes have written at least six indices by now, so next[-1]
  // exists.
  std::fill(next, indices.end(), int{next[-1]});
  mesh->SetVertices(vertices);
  mesh->SetUvs(uvs);
  mesh->SetTriangles(indices);
}

void XTrailRenderer::Declare(Class<XTrailRenderer>& c) {
  using T = XTrailRenderer;
  c.Name("Tessark.XTrailRenderer").Base<ScriptComponent>().WithoutClassTable();
  c.Field<&T::active>("active", kAuthored);
  c.Field<&T::mat>("mat", kAuthored);
  c.Field<&T::time>("time", kAuthored);
  c.Field<&T::fps>("fps", kAuthored);
  c.Field<&T::nodes>("nodes", kAuthored);
  c.Field<&T::uv_pct>("uv_pct", kAuthored);
}

}  // namespace Tessark
