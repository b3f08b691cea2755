/*
 * Makes what stands between this object and the target see-through, and puts it back afterwards.
 * Each update casts two rays towards the target, collects the objects to change, gives newcomers
 * see-through copies of their materials and restores those that no longer block. save_materials
 * holds the originals of the objects changed now, and update_objs holds those whose copies are
 * moved one fade step per update.
 */
#include "presentation/rendering/map_player_check_collider.h"

#include <unordered_set>

#include "platform/physics/space/physics.h"
#include "platform/render/effects/debug_lines.h"

namespace Tessark {
namespace {

constexpr float kFadeStep = 0.05f;
constexpr float kLeafFadeEnd = 3;

const PropertyId kLeafFade = "_test_x";
const PropertyId kInnerAlphaBase = "_InnerAlphaBase";

bool HasShader(const Material& material, std::string_view name) {
  return material.shader() && material.shader()->name() == name;
}

/// What turns see-through when `hit` is hit: its whole group, unless that is a mere folder.
std::vector<Ref<MeshRenderer>> RenderersHitWith(SceneObject& hit) {
  // A group counts only if its parent is not named "other" and is not on layer 0; otherwise the
  // hit object's own renderer alone is taken.
  const Ref<Transform> parent = hit.transform().parent();
  if (parent && parent->name() != "other" && parent->object().layer() != 0) {
    return parent->object().GetComponentsInChildren<MeshRenderer>();
  }
  return {hit.GetComponent<MeshRenderer>()};
}

MeshRenderer* RendererOf(Ref<SceneObject> object) {
  return object ? object->FindComponent<MeshRenderer>() : nullptr;
}

}  // namespace

void MapPlayerCheckCollider::OnUpdate() {
  // Goes first, so that restored objects have left update_objs before the fade walks it.
  UpdateMaterials();
  UpdateObjChange();
}

void MapPlayerCheckCollider::UpdateMaterials() {
  if (!target) return;
  last_objs.items() = cur_objs.items();
  cur_objs.items() = FindOccluders();

  // Splits old from new by moving entries. If A and B were changed and B and C are hit now, B's
  // entry moves over with its originals, C is saved and changed, and A, left in before, is
  // restored.
  SavedMaterials before = std::exchange(save_materials, {});
  for (const Ref<SceneObject>& occluder : cur_objs.items()) {
    // Extracting an unknown object gives an empty node, whose insertion reports false. This relies
    // on each object being listed once, since a second turn would save the see-through copies as
    // originals.
    if (save_materials.insert(before.extract(occluder)).inserted) continue;
    MeshRenderer& renderer = *RendererOf(occluder);
    save_materials[occluder] = renderer.shared_materials();
    SetColliderObjColor(renderer);
    AddUpdateObj(occluder, 1);
  }
  Restore(std::move(before));
}

std::vector<Ref<SceneObject>> MapPlayerCheckCollider::FindOccluders() const {
  const Vector3 goal = target->position();
  const auto cast = [&](const Vector3& origin, const Color& color) {
    if (is_show_line) DebugLines::Draw(origin, goal, color);
    return Physics::RaycastAll({origin, Normalized(goal - origin)}, length, Physics::kAllLayers);
  };
  const Vector3 origin = transform().position() + down_diff;
  std::vector<RaycastHit> hits = cast(origin, kRed);
  const std::vector<RaycastHit> second_hits = cast(origin + diff, {0, 0, 1, 1});
  // Both rays must hit something; if only one does, nothing counts as blocking.
  if (hits.empty() || second_hits.empty()) return {};
  hits.insert(hits.end(), second_hits.begin(), second_hits.end());

  std::vector<Ref<SceneObject>> occluders;
  std::unordered_set<SceneObject*> collected;
  for (const RaycastHit& hit : hits) {
    if (collected.contains(&hit.collider->object())) continue;
    for (const Ref<MeshRenderer>& renderer : RenderersHitWith(hit.collider->object())) {
      // Two hits in one group yield the same renderers, and the set keeps each object to one
      // entry.
      if (renderer && collected.insert(&renderer->object()).second) {
        occluders.push_back(&renderer->object());
      }
    }
  }
  return occluders;
}

void MapPlayerCheckCollider::Restore(SavedMaterials saved) {
  for (auto& [occluder, materials] : saved) {
    // Removed even when the occluder is gone, in which case there is no renderer to restore.
    update_objs.erase(occluder);
    if (Renderer* renderer = RendererOf(occluder))
      renderer->set_shared_materials(std::move(materials));
  }
}

void MapPlayerCheckCollider::SetColliderObjColor(Renderer& renderer) const {
  std::vector<Shared<Material>> materials = renderer.shared_materials();
  for (Shared<Material>& material : materials) {
    // An empty slot stays, so that the other materials keep their places.
    if (!material) continue;
    material = SeeThroughCopy(*material);
    material->owner = renderer.handle();
  }
  renderer.set_shared_materials(std::move(materials));
}

Shared<Material> MapPlayerCheckCollider::SeeThroughCopy(const Material& own) const {
  const Shared<Material> copy = own.Copy();
  if (HasShader(own, "scene/leaf")) {
    copy->set_shader(shader);
    copy->set_main_texture(own.GetTexture("_TextureSample0"));
    copy->SetFloat(kLeafFade, 0);
    copy->SetColor("_light", {0.3347499f, 0.4811321f, 0.1883677f, 0});
  } else {
    copy->set_shader(shader1);
    copy->SetFloat("_InnerColorPower", 0);
    copy->SetFloat("_RimPower", 5);
    copy->SetFloat("_AlphaPower", 8);
    copy->SetFloat("_AllPower", 0);
    copy->SetFloat(kInnerAlphaBase, 0.747f);
  }
  return copy;
}

void MapPlayerCheckCollider::UpdateObjChange() {
  for (const auto& [occluder, value] : update_objs) {
    Renderer* renderer = RendererOf(occluder);
    if (!renderer || value != 1) continue;
    for (const Shared<Material>& material : renderer->materials()) {
      if (material) FadeOneStep(*material);
    }
  }
}

void MapPlayerCheckCollider::FadeOneStep(Material& material) const {
  // Leaf copies take this branch only if the shader held in the field shader goes by this name.
  if (HasShader(material, "Custom/leaf_dither")) {
    // Climbs from 0 in steps per update, not per second, and stops just below 3 after about 60 of
    // them.
    const float next = material.GetFloat(kLeafFade) + kFadeStep;
    if (next < kLeafFadeEnd) material.SetFloat(kLeafFade, next);
  } else {
    const float next = material.GetFloat(kInnerAlphaBase) - kFadeStep;
    // From 0.747 with a base of 0.5, the values run 0.697, 0.647, 0.597 and 0.547 and then stay,
    // as 0.497 would fall below the base.
    if (next > inner_alpha_base) material.SetFloat(kInnerAlphaBase, next);
  }
}

void MapPlayerCheckCollider::Declare(Class<MapPlayerCheckCollider>& c) {
  c.Name("MapPlayerCheckCollider").Base<ScriptComponent>();
  using T = MapPlayerCheckCollider;
  c.Field<&T::target>("target");
  c.Field<&T::length>("length");
  c.Field<&T::last_objs>("last_objs", kScripted);
  c.Field<&T::cur_objs>("cur_objs", kScripted);
  c.Field<&T::down_diff>("down_diff");
  c.Field<&T::diff>("diff");
  c.Field<&T::color_a>("color_a");
  c.Field<&T::inner_color_power>("inner_color_power");
  c.Field<&T::rim_power>("rim_power");
  c.Field<&T::alpha_rim_power>("alpha_rim_power");
  c.Field<&T::all_power>("all_power");
  c.Field<&T::inner_alpha_base>("inner_alpha_base");
  c.Field<&T::outline_width>("outline_width");
  c.Field<&T::alpha_blend>("alpha_blend");
  c.Field<&T::alpha_test>("alpha_test");
  c.Field<&T::mate>("mate");
  c.Field<&T::shader>("shader");
  c.Field<&T::shader1>("shader1");
  c.Field<&T::shader2>("shader2");
  c.Field<&T::is_show_line>("is_show_line");
  c.Method<&T::SetTargetObj>("SetTargetObj");
}

}  // namespace Tessark
