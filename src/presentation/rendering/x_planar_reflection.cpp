/*
 * Renders the scene as mirrored in a flat surface and hands the picture to the surface's material.
 * OnWillDraw drives it: it sets up a hidden camera from the one about to draw, renders that camera
 * into a temporary texture and sets the texture on the material. The mirror's view is the drawing
 * camera's view applied after a reflection, and its projection is clipped at the surface. The
 * camera, texture and material are obtained at the first draw and reused until OnDestroy.
 */
#include "presentation/rendering/x_planar_reflection.h"

#include "platform/render/renderers/renderer.h"

namespace Tessark {
namespace {

constexpr int kTextureSide = 2048;

const PropertyId kReflectionTex = "_ReflectionTex";

}  // namespace

// The plane is (n, -n·p), which gives 0 for points on the surface. One that faces up at height 2
// gives (0, 1, 0, -2).
Vector4 XPlanarReflection::SurfacePlane() const {
  const Vector3 normal = transform().up();
  return {normal, -Dot(normal, transform().position())};
}

Matrix4 XPlanarReflection::CaculateReflectMatrix() const {
  const Vector4 plane = SurfacePlane();
  // The identity less twice the distance along the normal. With the plane (0, 1, 0, -2), a point
  // at height 5 lies 3 above it and goes to 5 - 2 * 3 = -1. The first vector has 0 as its last
  // part so that w stays 1.
  return Matrix4() - 2.0f * glm::outerProduct(Vector4(Vector3(plane), 0), plane);
}

void XPlanarReflection::UpdateCamearaParams(Ref<Camera> srcCamera, Ref<Camera> destCamera) {
  if (!srcCamera || !destCamera) return;
  destCamera->clear_flags = srcCamera->clear_flags;
  destCamera->background_color = srcCamera->background_color;
  destCamera->far_clip_plane = srcCamera->far_clip_plane;
  destCamera->near_clip_plane = srcCamera->near_clip_plane;
  destCamera->orthographic = srcCamera->orthographic;
  destCamera->field_of_view = srcCamera->field_of_view;
  destCamera->set_aspect(srcCamera->aspect());
  destCamera->orthographic_size = srcCamera->orthographic_size;
}

Matrix4 XPlanarReflection::CaculateObliqueViewFrustumMatrix(const Vector4& plane,
                                                            const Camera& camera) {
  // Planes transform by the inverse transpose of the matrix that moves points, which brings this
  // one from the world into the camera's space. The camera's view matrix must therefore be set
  // already.
  return camera.CalculateObliqueMatrix(glm::transpose(Inverse(camera.world_to_camera())) * plane);
}

void XPlanarReflection::OnWillDraw(Camera& camera) {
  // Rendering the mirror camera can bring the same surface here again; without this return it
  // would start another render inside its own.
  if (isReflectionCameraRendering) return;
  if (!current_cam) throw Error("the reflection of {} has no current_cam", name());
  // Set back when the scope ends, also when something below throws, so that one failure does not
  // switch the reflection off for good.
  const ScopedValue rendering(isReflectionCameraRendering, true);
  SetUpMirrorCamera(camera);
  {
    // A mirror seen in a mirror turns the triangles back.
    bool& inverted = Use<Graphics>().invert_culling;
    // A reflection reverses the winding of triangles, so without this the mirror would show back
    // faces.
    const ScopedValue mirrored(inverted, !inverted);
    reflectionCamera->Render();
  }
  if (!reflectionMaterial)
    reflectionMaterial = object().GetComponent<Renderer>()->shared_material();
  if (reflectionMaterial) reflectionMaterial->SetTexture(kReflectionTex, reflectionRT.get());
}

void XPlanarReflection::SetUpMirrorCamera(Camera& rendering) {
  if (!reflectionCamera) {
    reflectionCamera = SceneObject::New("Reflection Camera")->AddComponent<Camera>();
  }
  if (!reflectionRT.get()) reflectionRT = {kTextureSide, kTextureSide, 24};
  Camera& mirror = *reflectionCamera;
  // Disabled, so that it draws just when OnWillDraw calls Render and not as a camera of its own.
  mirror.set_enabled(false);
  // The order counts: this copies the general settings, the next line puts the drawing camera's
  // lens over them, and the lines after that replace the clearing and the target.
  mirror.CopyFrom(*current_cam);
  UpdateCamearaParams(&rendering, &mirror);
  mirror.clear_flags = ClearFlags::kSolidColor;
  mirror.background_color = {};
  mirror.target_texture = reflectionRT.get();
  // The mask to the low five bits keeps the shift between 0 and 31, so a layer of 33 counts as 1.
  for (const int layer : no_reflection_layer) mirror.culling_mask &= ~(1 << (layer & 31));
  // Points are mirrored first and then seen from the drawing camera. This has to precede the
  // projection, which reads the view matrix set here.
  mirror.set_world_to_camera(rendering.world_to_camera() * CaculateReflectMatrix());
  mirror.set_projection(CaculateObliqueViewFrustumMatrix(SurfacePlane(), mirror));
}

void XPlanarReflection::OnDestroy() {
  if (reflectionCamera) reflectionCamera->object().Destroy();
  // The material may have been given another texture since, which is left in place. The comparison
  // needs reflectionRT, so its release comes last.
  if (reflectionMaterial && reflectionMaterial->GetTexture(kReflectionTex) == reflectionRT.get()) {
    reflectionMaterial->SetTexture(kReflectionTex, nullptr);
  }
  reflectionRT = {};
}

void XPlanarReflection::Declare(Class<XPlanarReflection>& c) {
  c.Name("Tessark.XPlanarReflection").Base<ScriptComponent>().WithoutClassTable();
  c.Field<&XPlanarReflection::current_cam>("current_cam", kAuthored);
  c.Field<&XPlanarReflection::no_reflection_layer>("no_reflection_layer", kAuthored);
}

}  // namespace Tessark
