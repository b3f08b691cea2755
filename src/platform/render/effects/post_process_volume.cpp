/*
 * Draws a glow and colour grading over a camera's finished picture. On creation a volume makes its
 * material and hooks into the render loop, which asks for effects camera by camera. `OnImage` then
 * turns the profile into shader values, lets `Glow` make a small blurred picture of the bright
 * parts, and composes both into the destination. The material keeps its values between calls, so
 * `OnImage` sets what the composing pass needs each time.
 */
#include "platform/render/effects/post_process_volume.h"

#include "platform/scene/scene_object.h"

namespace Engine {
namespace {

// These are indices into the shader's passes, so they must keep the order of the `@pass` blocks in
// the text below.
enum Pass { kBrightParts, kBlur, kCompose };

constexpr std::string_view kShaderText = R"(
@shader PostProcessVolume
@property _Glow black
@common
uniform sampler2D _MainTex, _Glow;
uniform vec4 _MainTex_TexelSize, _GlowColor, _Filter;
uniform float _Threshold, _Saturation, _Contrast;
vec3 Around(vec2 uv, float reach) {
  vec4 d = _MainTex_TexelSize.xyxy * vec4(reach, reach, -reach, -reach);
  return (texture(_MainTex, uv + d.xy) + texture(_MainTex, uv + d.xw) +
          texture(_MainTex, uv + d.zy) + texture(_MainTex, uv + d.zw)).rgb / 4.0;
}
@pass BrightParts
@fragment
void main() { o_color = vec4(max(Around(v_uv, 1.0) - _Threshold, 0.0), 1.0); }
@pass Blur
@fragment
void main() { o_color = vec4((Around(v_uv, 0.5) + Around(v_uv, 1.5)) / 2.0, 1.0); }
@pass Compose
@fragment
void main() {
  vec4 base = texture(_MainTex, v_uv);
  vec3 color = (base.rgb + texture(_Glow, v_uv).rgb * _GlowColor.rgb) * _Filter.rgb;
  color = mix(vec3(dot(color, vec3(0.2126, 0.7152, 0.0722))), color, _Saturation);
  o_color = vec4(mix(vec3(0.5), color, _Contrast), base.a);
}
)";

// Stands in when the profile doesn't override the threshold; the parameter's own default of 0
// would make nearly the whole picture glow.
constexpr float kUsualThreshold = 0.8f;

struct VolumeShader : Service {
  Shared<Shader> shader = Make<Shader>(kShaderText, "the post-processing shader");
};

}  // namespace

// Returns the asset itself and not a copy, so a change made through it reaches every volume that
// shares the profile.
PostProcessProfile& PostProcessVolume::ProfileOf(const SceneObject& object) {
  const PostProcessVolume* volume = object.FindComponent<PostProcessVolume>();
  if (!volume || !volume->profile) {
    throw Error("{} has no post-processing volume with a profile", object.name());
  }
  return *volume->profile;
}

void PostProcessVolume::OnCreate() {
  material_ = Make<Material>(Use<VolumeShader>().shader);
  // The main camera is looked up anew for each camera that is drawn, so the effect follows a
  // change of main camera. A volume with a camera on its own object is never added here.
  Use<RenderLoop>().collecting_effects.Add(*this, [this](Camera& camera, auto& effects) {
    const bool has_own_camera = object().FindComponent<Camera>();
    if (IsRunning() && !has_own_camera && Camera::main().get() == &camera) effects.push_back(this);
  });
}

void PostProcessVolume::OnImage(const Shared<RenderTexture>& source,
                                const Shared<RenderTexture>& destination) {
  // The picture must reach the destination even when there is nothing to apply.
  if (!profile) return Graphics::Blit(source, destination);

  // Declared outside the branch because the composing pass at the end still samples it.
  TemporaryTexture glow;
  const BloomSetting* bloom = profile->bloom.get();
  if (bloom && bloom->active && bloom->intensity.Or(0) > 0) {
    material_->SetFloat("_Threshold", bloom->threshold.Or(kUsualThreshold));
    // `value` can be read directly here, since `Or(0)` above 0 means that the intensity is
    // overridden.
    material_->SetColor("_GlowColor", bloom->color.Or(kWhite) * bloom->intensity.value);
    glow = Glow(source);
  }
  // Set even when there is no glow, so that the texture of an earlier call doesn't stay in the
  // material.
  material_->SetTexture("_Glow", glow.get());

  const ColorGradingSetting* grading = profile->color_grading.get();
  const bool graded = grading && grading->active;
  material_->SetFloat("_Saturation", graded ? grading->saturation.Or(1) : 1);
  material_->SetFloat("_Contrast", graded ? grading->contrast.Or(1) : 1);
  material_->SetColor("_Filter", graded ? grading->color_filter.Or(kWhite) : kWhite);
  Graphics::Blit(source, destination, material_, kCompose);
}

TemporaryTexture PostProcessVolume::Glow(const Shared<RenderTexture>& source) {
  // Going down in size and back up spreads the light far at little cost.
  TemporaryTexture glow;
  // Each number halves the source's size that many times: 1920x1080 goes through 480x270, 240x135,
  // 120x67, 240x135 and 480x270. The first step reads the source and keeps its bright parts; the
  // later ones blur the step before. `std::max` keeps a tiny source from giving a size of 0.
  for (const int shift : {2, 3, 4, 3, 2}) {
    TemporaryTexture next(std::max(source->width() >> shift, 1),
                          std::max(source->height() >> shift, 1), 0, RenderTextureFormat::kHdr);
    const bool first = !glow.get();
    Graphics::Blit(first ? source : glow.get(), next.get(), material_,
                   first ? kBrightParts : kBlur);
    glow = std::move(next);
  }
  return glow;
}

void PostProcessVolume::Declare(Class<PostProcessVolume>& c) {
  c.Name("Engine.PostProcessVolume").Base<ScriptComponent>();
  c.Field<&PostProcessVolume::profile>("profile");
}

}  // namespace Engine
