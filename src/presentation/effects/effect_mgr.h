#pragma once

#include <string>
#include <vector>

#include "platform/animation/animator.h"
#include "platform/render/effects/particle_system.h"
#include "platform/render/effects/trail_renderer.h"
#include "platform/render/renderers/mesh_renderer.h"
#include "platform/render/renderers/skinned_mesh_renderer.h"
#include "presentation/lines/x_line_renderer.h"

namespace Tessark {

/// Spawns effects from their templates, shows them for a time, lets them fade and keeps the
/// finished instances for reuse.
class EffectMgr : public ScriptComponent {
 public:
  /// One instance, live or pooled.
  struct EffectInfo : HostObject {
    Ref<SceneObject> effect;
    Ref<SceneObject> template_;

    // The parts that were active when the instance was made.
    std::vector<Ref<ParticleSystem>> particle;
    std::vector<Ref<SkinnedMeshRenderer>> skin;
    std::vector<Ref<MeshRenderer>> mesh;
    std::vector<Ref<XLineRenderer>> line;
    std::vector<Ref<TrailRenderer>> trail;
    std::vector<Ref<Animator>> animator;

    /// False while it fades.
    bool is_active = true;
    /// It was live when the pool was cleaned, and is destroyed when it ends.
    bool wait_remove = false;
    float duration = 0;
    float destroy_delay = 0;
    /// When the show and the fade end, in game time.
    float deactive_time = 0;
    float destroy_time = 0;

    /// Switches the renderers that do not run out by themselves, and `is_active`.
    void Show(bool shown);

    static void Declare(Class<EffectInfo>& c);
  };

  /// Effects are in the UI's space. Only its value at the start places the container.
  bool is_2d_mode = false;
  /// The live instances, showing or fading.
  Dictionary<Ref<SceneObject>, Shared<EffectInfo>> effects;
  /// By template; the last in is the first out.
  Dictionary<Ref<SceneObject>, List<Shared<EffectInfo>>> effect_pool;
  float pool_count = 0;
  float time_scale = 1;
  /// The parent of every instance.
  Ref<Transform> pool_container;

  /// With a `duration` of 0 or less the instance shows until it is stopped.
  Ref<SceneObject> CreateEffect(SceneObject& template_, const Vector3& pos, const Quaternion& rot,
                                float duration, float destroy_delay);

  /// Ends the show and starts the fade. Like the next, it ignores what is not a live instance.
  void DeactiveEffect(Ref<SceneObject> effect);
  /// Returns the instance to the pool now.
  void DestroyEffect(Ref<SceneObject> effect);

  /// Sets the speed of the particles and animators of live and later effects.
  void OnSpeedChange(float speed);

  /// Destroys the pooled instances.
  void CleanPool();

  /// "live/all/templates".
  std::string DebugInfo() const;

  static void Declare(Class<EffectMgr>& c);

 private:
  void OnStart() override;
  void OnUpdate() override;

  Shared<EffectInfo> Reuse(SceneObject& template_, const Vector3& pos, const Quaternion& rot);
  Shared<EffectInfo> Instantiate(SceneObject& template_, const Vector3& pos, const Quaternion& rot);
  Shared<EffectInfo> FindLive(Ref<SceneObject> effect) const;
  static void __OnSpeedChange(const EffectInfo& entry, float speed);

  std::vector<Ref<SceneObject>> deactive_cache;
  std::vector<Ref<SceneObject>> destroy_cache;
};

}  // namespace Tessark
