/*
 * Builds a flat grid in the object's local x-y plane and drops each vertex onto the ground with a
 * ray. Enabling only raises a flag and the next update does the build, while a direct call of
 * `ReCalMesh` builds at once. The scale decides how fine the grid is, so the needs are checked
 * before any vertex is computed.
 */
#include "presentation/effects/helpers/effect_ground_decal.h"

#include "platform/physics/space/physics.h"
#include "platform/render/renderers/mesh_filter.h"

namespace Tessark {
namespace {

// Both triangles run the same way round and share the diagonal from (0, 1) to (1, 0).
constexpr GridCell kCell{{{0, 0}, {0, 1}, {1, 0}, {0, 1}, {1, 1}, {1, 0}}};

}  // namespace

void Declare(Enum<EffectGroundDecal::Shape>& e) {
  e.Name("EffectGroundDecal.Shape");
  e.Value("quad", EffectGroundDecal::Shape::quad);
  e.Value("circle", EffectGroundDecal::Shape::circle);
}

void EffectGroundDecal::OnEnable() {
  need_update = true;
  if (ground_mesh) return;
  ground_mesh = Make<Mesh>();
  ground_mesh->set_name("AttachMesh");
  const int land = Application::FindLayer("Land");
  // A layer that is not found has a negative index, which must not be shifted by; the mask then
  // names no layer.
  layer_mask = land < 0 ? 0 : 1 << land;
}

void EffectGroundDecal::OnUpdate() {
  // The flag drops before the build, so a build that fails is not repeated in every frame.
  if (std::exchange(need_update, false)) ReCalMesh();
}

const char* EffectGroundDecal::UnmetNeed() const {
  if (const char* unmet = GridMesh::UnmetNeed(object())) return unmet;
  const Vector3 scale = transform().world_scale();
  if (!(scale.x > 0 && scale.y > 0 && IsFinite(scale))) return "a positive scale";
  return model_shape == Shape::quad || inner_circle_ratio <= 1 ? nullptr
                                                               : "an inner_circle_ratio up to 1";
}

void EffectGroundDecal::ReCalMesh() {
  if (!ground_mesh) return;
  // Cleared before the check, so unmet needs leave an empty mesh instead of the old drape; the
  // grid builder also expects an empty one.
  ground_mesh->Clear();
  if (!needs_.AreMet(*this, UnmetNeed())) return;
  object().GetComponent<MeshFilter>()->shared_mesh = ground_mesh;
  const bool built = model_shape == Shape::quad ? CalQuadMesh() : CalCircleMesh();
  needs_.AreMet(*this, built ? nullptr : "finite values");
}

GridSize EffectGroundDecal::GetQuadMeshCount() const {
  const auto cells = [](float scale) {
    // One cell for every 4 units of scale, from 1 to 20: a scale of 10 gives ceil(2.5) = 3.
    return ToInt(std::clamp(std::ceil(scale * 0.25f), 1.0f, 20.0f));
  };
  const Vector3 scale = transform().world_scale();
  return {cells(scale.x), cells(scale.y)};
}

GridSize EffectGroundDecal::GetCircleMeshCount() const {
  const Vector3 scale = transform().world_scale();
  const float size = std::max(scale.x, scale.y);
  const float spokes = std::min(std::floor(size) + 18, 60.0f);
  // For a size of 10 and a hole of 0.5 there are 28 spokes and 3 + 2 = 5 rings, so 4 gaps. A ratio
  // of 1 still leaves one gap.
  const float rings = std::min(std::floor(size * 0.7f * (1 - inner_circle_ratio)) + 2, 25.0f);
  return {ToInt(spokes), ToInt(rings) - 1};
}

bool EffectGroundDecal::CalQuadMesh() {
  return Use<GridMesh>().Build(*ground_mesh, GetQuadMeshCount(), kCell, [this](Vector2 uv) {
    return GridVertex{ToGroundMeshPos({uv - 0.5f, 0}), uv};
  });
}

bool EffectGroundDecal::CalCircleMesh() {
  return Use<GridMesh>().Build(*ground_mesh, GetCircleMeshCount(), kCell, [this](Vector2 uv) {
    // The first and last columns meet at the same angle but keep their own vertices, so u can run
    // from 0 to 1 without jumping back.
    const float angle = uv.x * 2 * kPi;
    const float radius = Lerp(inner_circle_ratio, 1.0f, uv.y);
    return GridVertex{ToGroundMeshPos(radius * Vector3(std::cos(angle), std::sin(angle), 0)), uv};
  });
}

Vector3 EffectGroundDecal::ToGroundMeshPos(const Vector3& point) const {
  // The ray starts 10 above the point and ends 10 below it, along the world's vertical. A point
  // that finds no ground within that stays in the flat plane.
  const Vector3 origin = transform().TransformPoint(point) + kUp * (kCheckDist / 2);
  const auto hit = Physics::Raycast({origin, -kUp}, kCheckDist, layer_mask);
  return hit ? transform().InverseTransformPoint(hit->point + kUp * ground_offset) : point;
}

void EffectGroundDecal::Declare(Class<EffectGroundDecal>& c) {
  c.Name("EffectGroundDecal").Base<ScriptComponent>().WithoutClassTable();
  c.Field<&EffectGroundDecal::ground_offset>("ground_offset", kAuthored);
  c.Field<&EffectGroundDecal::model_shape>("model_shape", kAuthored);
  c.Field<&EffectGroundDecal::inner_circle_ratio>("inner_circle_ratio", kAuthored);
  c.Method<&EffectGroundDecal::ReCalMesh>("ReCalMesh", kHidden);
}

}  // namespace Tessark
