/*
 * Builds a flat ring sector as a grid mesh and shows progress by shifting its texture. SetParam
 * rebuilds the mesh and SetProgress the texture transform, both at once, while OnUpdate does both
 * when need_update_ is set. ReCalMesh checks the authored values before CalCircleMesh divides by
 * them or converts them to whole numbers.
 */
#include "presentation/effects/helpers/effect_alert_area.h"

#include "platform/render/renderers/mesh_filter.h"
#include "platform/render/renderers/renderer.h"
#include "presentation/effects/helpers/grid_mesh.h"

namespace Tessark {
namespace {

// Two triangles that share the diagonal from (0, 1) to (1, 0).
constexpr GridCell kCell{{{1, 1}, {1, 0}, {0, 1}, {0, 1}, {1, 0}, {0, 0}}};
constexpr float kMaxCells = 1 << 16;

}  // namespace

void Declare(Enum<EffectAlertArea::Shape>& e) {
  e.Name("EffectAlertArea.Shape");
  e.Value("circle", EffectAlertArea::Shape::circle);
}

void EffectAlertArea::OnUpdate() {
  // The exchange clears the flag, so one request leads to one rebuild.
  if (!std::exchange(need_update_, false)) return;
  ReCalMesh();
  ReCalMaterial();
}

void EffectAlertArea::SetParam(float angle, float hole) {
  angle_ = angle;
  hole_ = hole;
  ReCalMesh();
}

void EffectAlertArea::SetProgress(float progress, bool progress_inverse) {
  progress_ = progress;
  progress_inverse_ = progress_inverse;
  ReCalMaterial();
}

float EffectAlertArea::ColumnCount() const {
  // Halves go to the even neighbour.
  return std::nearbyint(angle_ * static_cast<float>(vertex_count_horizontal_));
}

float EffectAlertArea::RowCount() const {
  return std::ceil((1 - hole_) * static_cast<float>(vertex_count_vertical_));
}

const char* EffectAlertArea::UnmetNeed() const {
  if (const char* unmet = GridMesh::UnmetNeed(object())) return unmet;
  // This test and the next are negated so that NaN fails them. An infinite count passes the next
  // one but exceeds kMaxCells.
  if (!(hole_ < 1)) return "a hole_ below 1";
  if (!(ColumnCount() >= 1 && RowCount() >= 1)) return "at least one column and one row";
  if (ColumnCount() * RowCount() > kMaxCells) return "fewer columns and rows";
  return border_.x + border_.z < 1 && border_.y + border_.w < 1 ? nullptr : "border sums below 1";
}

void EffectAlertArea::ReCalMesh() {
  if (!mesh_) {
    mesh_ = Make<Mesh>();
    mesh_->set_name("EffectAlertAreaMesh");
  }
  // Cleared before the check, so that unmet needs leave an empty mesh and not the previous shape.
  mesh_->Clear();
  if (!needs_.AreMet(*this, UnmetNeed())) return;
  object().GetComponent<MeshFilter>()->shared_mesh = mesh_;
  needs_.AreMet(*this, CalCircleMesh() ? nullptr : "finite values");
}

bool EffectAlertArea::CalCircleMesh() {
  // The borders lie outside the sector proper. With angle_ 0.25 and side borders of 0.1, the
  // widening is 2.5 and the sweep 112.5 degrees, from 56.25 to -56.25; the part between the
  // borders covers exactly 45 to -45.
  const float widening = 2 / (1 - border_.x - border_.z);
  const float depth = (1 - hole_) / (1 - border_.y - border_.w);
  const float sweep = angle_ * kPi * widening;
  const float first_angle = angle_ * kPi * (1 + border_.x * widening);
  // With hole_ 0.5, border_.w 0.2 and border_.y 0, depth is 0.625 and the outer radius 1.125. A
  // share of 0.2 then lies at radius 1, and a share of 1 at 0.5.
  const float outer_radius = 1 + border_.w * depth;
  const GridSize size{ToInt(ColumnCount()), ToInt(RowCount())};
  return Use<GridMesh>().Build(*mesh_, size, kCell, [&](Vector2 share) {
    const float angle = first_angle - share.x * sweep;
    const float radius = outer_radius - share.y * depth;
    return GridVertex{radius * Vector3(std::sin(angle), 0, std::cos(angle)),
                      {share.x, 1 - share.y}};
  });
}

void EffectAlertArea::ReCalMaterial() {
  static const PropertyId kTextureTransform = "_MainTex_ST";
  // Progress 0.25 gives a shift of 0.75, so v becomes v + 0.75, or 1.75 - v when inverse. At
  // progress 1 the texture lies unshifted, or mirrored in v.
  const float shift = Clamp01(1 - progress_);
  prop_block_.SetVector(kTextureTransform,
                        progress_inverse_ ? Vector4(1, -1, 0, shift + 1) : Vector4(1, 1, 0, shift));
  if (const auto renderer = object().GetComponent<Renderer>())
    renderer->SetPropertyBlock(prop_block_);
}

void EffectAlertArea::Declare(Class<EffectAlertArea>& c) {
  c.Name("EffectAlertArea").Base<ScriptComponent>().WithoutClassTable();
  c.Field<&EffectAlertArea::shape_>("shape_", kAuthored);
  c.Field<&EffectAlertArea::vertex_count_horizontal_>("vertex_count_horizontal_", kAuthored);
  c.Field<&EffectAlertArea::vertex_count_vertical_>("vertex_count_vertical_", kAuthored);
  c.Field<&EffectAlertArea::angle_>("angle_", kAuthored);
  c.Field<&EffectAlertArea::hole_>("hole_", kAuthored);
  c.Field<&EffectAlertArea::progress_>("progress_", kAuthored);
  c.Field<&EffectAlertArea::progress_inverse_>("progress_inverse_", kAuthored);
  c.Field<&EffectAlertArea::border_>("border_", kAuthored);
  c.Method<&EffectAlertArea::SetParam>("SetParam", kHidden);
  c.Method<&EffectAlertArea::SetProgress>("SetProgress", kHidden);
}

}  // namespace Tessark
