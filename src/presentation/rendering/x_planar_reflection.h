#pragma once

#include <vector>

#include "core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/camera_callbacks.h"
#include "platform/render/materials/material.h"

namespace Tessark {

/// Sits on a reflecting surface whose normal is its up direction. For each camera that is about to
/// draw the surface, it renders the mirrored scene into the material's "_ReflectionTex".
class XPlanarReflection : public ScriptComponent, public WillDrawListener {
 public:
  /// The mirror camera starts from this camera's settings.
  Ref<Camera> current_cam;
  std::vector<int> no_reflection_layer;

  /// Maps a point to its mirror image in the surface.
  Matrix4 CaculateReflectMatrix() const;

  /// Copies the lens and the clearing; does nothing unless both cameras exist.
  static void UpdateCamearaParams(Ref<Camera> srcCamera, Ref<Camera> destCamera);

  /// The camera's projection, clipped at a plane (a, b, c, d) of the world.
  static Matrix4 CaculateObliqueViewFrustumMatrix(const Vector4& plane, const Camera& camera);

  void OnWillDraw(Camera& camera) override;

  static void Declare(Class<XPlanarReflection>& c);

 private:
  void OnDestroy() override;

  Vector4 SurfacePlane() const;
  void SetUpMirrorCamera(Camera& rendering);

  Ref<Camera> reflectionCamera;
  TemporaryTexture reflectionRT;
  bool isReflectionCameraRendering = false;
  Shared<Material> reflectionMaterial;
};

}  // namespace Tessark
