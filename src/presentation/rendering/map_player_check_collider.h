#pragma once

#include <unordered_map>
#include <vector>

#include "core/engine.h"
#include "platform/render/renderers/mesh_renderer.h"

namespace Tessark {

/// Keeps a target in sight. In every frame it casts two rays toward it; while both are blocked,
/// the meshes that they hit have see-through copies of their materials, which fade frame by frame.
class MapPlayerCheckCollider : public ScriptComponent {
 public:
  /// What is kept in sight.
  Ref<Transform> target;
  /// How far the rays reach, in world units.
  float length = 1000;
  /// These are the occluders of the last frame and of this one.
  List<Ref<SceneObject>> last_objs;
  List<Ref<SceneObject>> cur_objs;
  /// These are the offsets from the object to the first ray's origin, and from there to the
  /// second's, in world units.
  Vector3 down_diff;
  Vector3 diff;
  /// Where the fade of all but leaves stops.
  float inner_alpha_base = 0.1f;
  /// These are the see-through shaders for leaves and for everything else.
  Shared<Shader> shader;
  Shared<Shader> shader1;
  /// Whether the rays are drawn, for debugging.
  bool is_show_line = false;

  /// These are only kept for the scripts.
  float color_a = 0.1f;
  float inner_color_power = 0.5f;
  float rim_power = 2.5f;
  float alpha_rim_power = 4;
  float all_power = 0.8f;
  float outline_width = 0.02f;
  float alpha_blend = 0.45f;
  float alpha_test = 0.23f;
  Shared<Material> mate;
  Shared<Shader> shader2;

  /// Sets `target`.
  void SetTargetObj(Ref<Transform> target_obj) { target = target_obj; }

  /// Finds this frame's occluders, and swaps the materials of those that have come or gone.
  void UpdateMaterials();
  /// One step of every occluder's fade.
  void UpdateObjChange();

  void SetColliderObjColor(Renderer& renderer) const;
  void AddUpdateObj(Ref<SceneObject> obj, int value) { update_objs[obj] = value; }

  static void Declare(Class<MapPlayerCheckCollider>& c);

 private:
  using SavedMaterials = std::unordered_map<Ref<SceneObject>, std::vector<Shared<Material>>>;

  void OnUpdate() override;
  void OnDestroy() override { Restore(std::exchange(save_materials, {})); }

  /// The objects with a mesh renderer that stand in the way, each once.
  std::vector<Ref<SceneObject>> FindOccluders() const;
  Shared<Material> SeeThroughCopy(const Material& own) const;
  void FadeOneStep(Material& material) const;
  void Restore(SavedMaterials saved);

  /// By object and not by place in `cur_objs`, which the scripts can change.
  SavedMaterials save_materials;
  std::unordered_map<Ref<SceneObject>, int> update_objs;
};

}  // namespace Tessark
