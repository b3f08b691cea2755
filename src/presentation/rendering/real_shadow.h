#pragma once

#include <string>

#include "core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/materials/material.h"

namespace Tessark {

/// A projected shadow. A small camera renders the skinned meshes of one target into a depth
/// texture, which a plane under the target projects back.
class RealShadow : public ScriptComponent {
 public:
  using ByTag = Dictionary<std::string, Ref<RealShadow>>;

  /// The layer that the shadow camera sees.
  static constexpr int layer_id = 10;
  static constexpr char layer_name[] = "RealShadow";

  Ref<SceneObject> target;
  Ref<Transform> cam_trans;
  Ref<Camera> cam;
  Ref<Transform> plane_trans;
  Shared<Material> mat;
  Shared<RenderTexture> tex;
  /// Only kept for the scripts.
  Vector3 offset;

  /// One rig per tag.
  static ByTag shadows();
  static void set_shadows(const ByTag& shadows);

  /// Points the tag's rig at `obj`. `alpha` counts only when the rig has to be made.
  static Ref<RealShadow> SetRealShadow(SceneObject& obj, const std::string& tag, float alpha);

  /// Lays a quad of `mat` flat under `obj`, two radii across whatever the object's scale.
  static Ref<SceneObject> SetFakeShadow(SceneObject& obj, Shared<Material> mat, float radius);

  /// The skinned meshes of the former target go to layer 0.
  void SetTarget(SceneObject& obj);
  void SetAlpha(float a) { mat->SetFloat("_Alpha", a); }

  static void Declare(Class<RealShadow>& c);

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

  void AddCamera();
};

}  // namespace Tessark
