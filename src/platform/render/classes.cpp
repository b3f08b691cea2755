/*
 * Registers the rendering types with the reflection system in one call: enums, textures and other
 * assets, components and effect settings. A type that another one refers to is listed ahead of it,
 * as ClearFlags and RenderTexture are ahead of Camera, which has fields of both.
 */
#include "platform/render/classes.h"

#include "platform/render/effects/debug_lines.h"
#include "platform/render/effects/highlight.h"
#include "platform/render/effects/line_renderer.h"
#include "platform/render/effects/particle_renderer.h"
#include "platform/render/effects/particle_system.h"
#include "platform/render/effects/post_process_volume.h"
#include "platform/render/effects/trail_renderer.h"
#include "platform/render/primitives.h"
#include "platform/render/renderers/lod_group.h"
#include "platform/render/renderers/mesh_filter.h"
#include "platform/render/renderers/mesh_renderer.h"
#include "platform/render/renderers/skinned_mesh_renderer.h"
#include "platform/render/renderers/sprite_renderer.h"

namespace Engine {

void RegisterRenderClasses() {
  Register<FilterMode>();
  Register<TextureWrap>();
  Register<TextureFormat>();
  Register<RenderTextureFormat>();
  Register<Texture>();
  Register<Texture2D>();
  Register<RenderTexture>();
  Register<Sprite>();
  Register<Shader>();
  Register<PropertyBlock>();
  Register<Material>();
  Register<Mesh>();
  Register<Graphics>();
  Register<ClearFlags>();
  Register<Camera>();
  Register<Renderer>();
  Register<MeshFilter>();
  Register<MeshRenderer>();
  Register<SkinnedMeshRenderer>();
  Register<SpriteRenderer>();
  Register<Lod>();
  Register<LodGroup>();
  Register<DebugLines>();
  Register<Highlight>();
  // Each instantiation of the template is a separate type, so a parameter with another kind of
  // value needs a line of its own.
  Register<ProfileParameter<float>>();
  Register<ProfileParameter<Color>>();
  Register<BloomSetting>();
  Register<ColorGradingSetting>();
  Register<PostProcessProfile>();
  Register<PostProcessVolume>();
  Register<EffectRenderer>();
  Register<RibbonRenderer>();
  Register<LineRenderer>();
  Register<TrailRenderer>();
  Register<ParticleSystem>();
  Register<ParticleRenderer>();
  // SceneObject is not registered here. Its class is extended with a free function as one more
  // method.
  Class<SceneObject>::Extend().Method<&CreatePrimitive>("CreatePrimitive");
}

}  // namespace Engine
