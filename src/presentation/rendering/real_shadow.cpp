/*
 * Draws shadows in two ways. A rig renders the skinned meshes of its target through its own
 * orthographic camera into a depth texture, which a plane under the target shows through mat; a
 * fake shadow is a plain quad with the caller's material. Rigs are kept by tag in a service, so a
 * tag's rig moves from target to target. OnCreate has to run before SetAlpha and the first
 * SetTarget, since both need mat.
 */
#include "presentation/rendering/real_shadow.h"

#include "platform/render/primitives.h"
#include "platform/render/renderers/skinned_mesh_renderer.h"

namespace Tessark {
namespace {

constexpr char kShaderName[] = "Tessark/Special/RealShadow";
constexpr int kTextureSide = 512;
constexpr float kPitch = 65.79601f;
constexpr Vector3 kFromTarget{0, 5, -2};

const PropertyId kCamMatrix = "_CamMatrix";

struct Rigs : Service {
  RealShadow::ByTag by_tag;
};

void MoveSkinnedMeshes(SceneObject& root, int layer) {
  for (const auto& renderer : root.GetComponentsInChildren<SkinnedMeshRenderer>()) {
    renderer->object().set_layer(layer);
  }
}

Transform& NewSurface(const char* mesh, const char* name, Shared<Material> material) {
  const Ref<SceneObject> surface = CreatePrimitive(mesh);
  surface->set_name(name);
  // The material is shared with the surface, so what SetAlpha and OnUpdate later write to mat
  // shows on the plane.
  surface->GetComponent<Renderer>()->set_shared_material(std::move(material));
  return surface->transform();
}

void PlaceUnder(SceneObject& parent, Transform& child, const Vector3& angles,
                const Vector3& scale) {
  child.SetParent(&parent.transform(), false);
  child.set_local_position({});
  child.set_local_euler_angles(angles);
  child.set_local_scale(scale);
}

}  // namespace

RealShadow::ByTag RealShadow::shadows() { return Use<Rigs>().by_tag; }
void RealShadow::set_shadows(const ByTag& shadows) { Use<Rigs>().by_tag = shadows; }

Ref<RealShadow> RealShadow::SetRealShadow(SceneObject& obj, const std::string& tag, float alpha) {
  Ref<RealShadow> rig = shadows()[tag];
  if (!rig) {
    rig = SceneObject::New("RealShadow_" + tag)->AddComponent<RealShadow>();
    // This writes to mat, which OnCreate makes, so the component has to be created first.
    rig->SetAlpha(alpha);
    // The result of shadows() is returned by value, so this relies on copies of ByTag sharing
    // their entries.
    shadows()[tag] = rig;
  }
  rig->SetTarget(obj);
  return rig;
}

Ref<SceneObject> RealShadow::SetFakeShadow(SceneObject& obj, Shared<Material> mat, float radius) {
  // Dividing by the object's scale cancels what the quad inherits as its child: with a radius of
  // 0.5 and a scale of 2, the quad gets 0.5 and ends up 1 unit across.
  const Vector3 scale = 1.0f / obj.transform().local_scale() * (radius + radius);
  // A scale of 0 on some axis makes the division infinite or undefined. The check stands before
  // NewSurface, so a failure leaves no stray quad behind.
  if (!IsFinite(scale)) throw Error("a shadow of radius {} does not fit {}", radius, obj.name());
  Transform& quad = NewSurface("quad", "FakeShadowPlane", std::move(mat));
  PlaceUnder(obj, quad, {90, 0, 0}, scale);
  return &quad.object();
}

void RealShadow::SetTarget(SceneObject& obj) {
  // The former target is reset before the new one is marked. The other way round, passing the
  // current target again would leave its meshes on layer 0, out of the camera's sight.
  if (target) MoveSkinnedMeshes(*target, 0);
  target = &obj;
  // A plane that exists is kept and just moved under the new target.
  if (!plane_trans) plane_trans = &NewSurface("plane", "RealShadowPlane", mat);
  PlaceUnder(obj, *plane_trans, {}, kOne);
  MoveSkinnedMeshes(obj, layer_id);
}

void RealShadow::OnCreate() {
  tex = Make<RenderTexture>(kTextureSide, kTextureSide, 16, RenderTextureFormat::kDepth);
  tex->filter_mode = FilterMode::kPoint;
  mat = Make<Material>(Shader::Find(kShaderName));
  // A missing shader is logged, and the setup goes on.
  if (!mat->shader()) Log::Error("{}: no shader is named {}", name(), kShaderName);
  mat->set_main_texture(tex);

  object().set_layer(layer_id);
  cam_trans = &transform();
  AddCamera();
  transform().set_euler_angles({kPitch, 0, 0});
  // Without a device the texture stays uncreated here, and OnUpdate makes up for it.
  if (Device::IsAvailable()) tex->Create();
}

void RealShadow::AddCamera() {
  const int named_layer = Application::FindLayer(layer_name);
  cam = object().AddComponent<Camera>();
  cam->orthographic = true;
  cam->orthographic_size = 5;
  cam->near_clip_plane = 1;
  cam->far_clip_plane = 20;
  cam->clear_flags = ClearFlags::kDepth;
  cam->set_aspect(1);
  // When the project has no layer of that name, the mask falls back to layer_id, so 1 << 10. The
  // remainder keeps the shift within the camera's layers.
  cam->culling_mask = 1 << (named_layer < 0 ? layer_id : named_layer % Camera::kLayerCount);
  cam->target_texture = tex;
}

void RealShadow::OnUpdate() {
  if (target) {
    // The camera moves first, so that the matrix below belongs to this frame's view. It takes a
    // world point into the camera's view and then into its projection.
    cam_trans->set_position(target->transform().position() + kFromTarget);
    mat->SetMatrix(kCamMatrix, cam->projection() * cam->world_to_camera());
  }
  // Tried in each frame until a device is there, and again if the texture is no longer created.
  if (tex && tex->IsAlive() && !tex->IsCreated() && Device::IsAvailable()) {
    tex->Create();
    cam->target_texture = tex;
  }
}

void RealShadow::OnDestroy() {
  if (cam) cam->object().Destroy();
  // The plane hangs under the target and not under the rig, so it would outlive the rig if it were
  // not destroyed here.
  if (plane_trans) plane_trans->object().Destroy();
  if (tex) tex->Release();
}

void RealShadow::Declare(Class<RealShadow>& c) {
  c.Name("Tessark.RealShadow").Base<ScriptComponent>();
  c.Property<&RealShadow::shadows, &RealShadow::set_shadows>("shadows", kScripted);
  c.Field<&RealShadow::target>("target", kScripted);
  c.Field<&RealShadow::cam_trans>("cam_trans", kScripted);
  c.Field<&RealShadow::cam>("cam", kScripted);
  c.Field<&RealShadow::plane_trans>("plane_trans", kScripted);
  c.Field<&RealShadow::mat>("mat", kScripted);
  c.Field<&RealShadow::tex>("tex", kScripted);
  c.Field<&RealShadow::offset>("offset");
  c.Method<&RealShadow::SetRealShadow>("SetRealShadow");
  c.Method<&RealShadow::SetAlpha>("SetAlpha");
  c.Method<&RealShadow::SetFakeShadow>("SetFakeShadow");
}

}  // namespace Tessark
