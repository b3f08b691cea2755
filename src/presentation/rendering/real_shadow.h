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

  /// The object whose shadow is cast.
  Ref<SceneObject> target;
  /// The shadow camera's transform, which follows the target.
  Ref<Transform> cam_trans;
  /// The camera that renders the target's depth.
  Ref<Camera> cam;
  /// The plane under the target that shows the shadow.
  Ref<Transform> plane_trans;
  /// The plane's material, which projects `tex`.
  Shared<Material> mat;
  /// The depth texture that the camera renders into.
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
  /// Sets how dark the shadow is, 0 … 1.
  void SetAlpha(float a) { mat->SetFloat("_Alpha", a); }

  static void Declare(Class<RealShadow>& c);

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

  void AddCamera();
};

}  // namespace Tessark
