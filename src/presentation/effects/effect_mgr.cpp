/*
 * Runs each effect instance through a cycle of show, fade and pool. CreateEffect takes an instance
 * from the template's pool or makes one, and enters it in `effects`. OnUpdate compares the times
 * in its record with the game clock and calls DeactiveEffect when the show is over and
 * DestroyEffect when the fade is. DestroyEffect moves the record from `effects` to `effect_pool`,
 * unless CleanPool has marked it for destruction.
 */
#include "presentation/effects/effect_mgr.h"

namespace Tessark {
namespace {

constexpr float kShortestFade = 0.01f;
constexpr const char* k2dLayerPath = "GameMgr/CanvasCombat/lv_effect";

/// Passes by the parts that have been destroyed since they were collected.
template <class T, class Visit>
void ForEach(const std::vector<Ref<T>>& parts, const Visit& visit) {
  for (const Ref<T> part : parts) {
    if (part) visit(*part);
  }
}

}  // namespace

void EffectMgr::EffectInfo::Show(bool shown) {
  is_active = shown;
  const auto show = [shown](SwitchableComponent& part) { part.set_enabled(shown); };
  // Particles, trails and animators are left out: DeactiveEffect stops the particles, which lets
  // those already in the air run out.
  ForEach(skin, show);
  ForEach(mesh, show);
  ForEach(line, show);
}

void EffectMgr::EffectInfo::Declare(Class<EffectInfo>& c) {
  c.Name("EffectMgr.EffectInfo").Base<HostObject>().MembersWithoutClassTable();
  c.Field<&EffectInfo::effect>("effect", kHidden);
  c.Field<&EffectInfo::template_>("template", kHidden);
  c.Field<&EffectInfo::is_active>("is_active", kHidden);
  c.Field<&EffectInfo::wait_remove>("wait_remove", kHidden);
  c.Field<&EffectInfo::duration>("duration", kHidden);
  c.Field<&EffectInfo::destroy_delay>("destroy_delay", kHidden);
  c.Field<&EffectInfo::deactive_time>("deactive_time", kHidden);
  c.Field<&EffectInfo::destroy_time>("destroy_time", kHidden);
}

void EffectMgr::OnStart() {
  pool_container = &SceneObject::New("EffectPool")->transform();
  // In 3D the container hangs under the manager itself; in 2D it goes under the combat canvas,
  // whose absence is an error.
  if (!is_2d_mode) return pool_container->SetParent(&transform());
  const Ref<SceneObject> layer = SceneObject::Find(k2dLayerPath);
  if (!layer) throw Error("there is no object {} for the 2D effects", k2dLayerPath);
  pool_container->SetParent(&layer->transform());
  pool_container->set_local_position({});
  pool_container->set_local_scale(kOne);
}

Ref<SceneObject> EffectMgr::CreateEffect(SceneObject& template_, const Vector3& pos,
                                         const Quaternion& rot, float duration,
                                         float destroy_delay) {
  Shared<EffectInfo> info = Reuse(template_, pos, rot);
  if (!info) info = Instantiate(template_, pos, rot);
  // Pooled instances miss speed changes, so the current speed is applied to a reused one as well
  // as to a new one.
  __OnSpeedChange(*info, time_scale);
  info->duration = duration;
  info->destroy_delay = destroy_delay;
  // destroy_time may still hold a value from an earlier use. OnUpdate reads it just for a fading
  // instance, and by then DeactiveEffect has set it.
  info->deactive_time = Time::time() + duration;
  // Until this line FindLive does not know the instance, so a request to stop it while it is being
  // switched on is ignored.
  effects[info->effect] = info;
  return info->effect;
}

Shared<EffectMgr::EffectInfo> EffectMgr::Reuse(SceneObject& template_, const Vector3& pos,
                                               const Quaternion& rot) {
  const auto* found = effect_pool.Find(&template_);
  if (!found) return nullptr;
  // The pool's own list (a copy is the same list), held so that it outlives a callback that
  // changes `effect_pool`.
  for (List<Shared<EffectInfo>> pooled = *found; !pooled.empty();) {
    const Shared<EffectInfo> info = pooled.items().back();
    const Ref<SceneObject> effect = info ? info->effect : nullptr;
    // Placed first, so that a pose that is refused leaves the instance in the pool.
    if (effect) {
      effect->transform().set_position(pos);
      effect->transform().set_rotation(rot);
    }
    pooled.items().pop_back();
    --pool_count;
    // The object was destroyed while pooled. Its record is dropped and the next one tried.
    if (!effect) continue;
    // An instance that faded was pooled with its renderers off; one that skipped the fade still
    // has them on.
    if (!info->is_active) info->Show(true);
    effect->SetActive(true);
    return info;
  }
  return nullptr;
}

Shared<EffectMgr::EffectInfo> EffectMgr::Instantiate(SceneObject& template_, const Vector3& pos,
                                                     const Quaternion& rot) {
  SceneObject& effect = *template_.Instantiate(pos, rot);
  effect.transform().SetParent(pool_container);
  // Set after the parenting, so that a 2D effect has local scale one whatever its template had.
  if (is_2d_mode) effect.transform().set_local_scale(kOne);

  const Shared<EffectInfo> info = Make<EffectInfo>();
  info->effect = &effect;
  info->template_ = &template_;
  info->particle = effect.GetComponentsInChildren<ParticleSystem>();
  info->skin = effect.GetComponentsInChildren<SkinnedMeshRenderer>();
  info->mesh = effect.GetComponentsInChildren<MeshRenderer>();
  info->line = effect.GetComponentsInChildren<XLineRenderer>();
  info->trail = effect.GetComponentsInChildren<TrailRenderer>();
  info->animator = effect.GetComponentsInChildren<Animator>();
  return info;
}

Shared<EffectMgr::EffectInfo> EffectMgr::FindLive(Ref<SceneObject> effect) const {
  const Shared<EffectInfo>* found = effects.Find(effect);
  return found ? *found : nullptr;
}

void EffectMgr::OnUpdate() {
  const float now = Time::time();
  deactive_cache.clear();
  destroy_cache.clear();
  // Both calls below can remove entries from `effects`, so this loop just collects. An effect
  // created at 10 with duration 2 and delay 0.5 is stopped in the first frame after 12, and pooled
  // in the first frame more than 0.5 after that.
  for (const auto& [effect, info] : effects) {
    if (!effect || !info || (!info->is_active && now > info->destroy_time)) {
      destroy_cache.push_back(effect);
    } else if (info->is_active && info->duration > 0 && now > info->deactive_time) {
      deactive_cache.push_back(effect);
    }
  }
  for (const Ref<SceneObject> effect : deactive_cache) DeactiveEffect(effect);
  for (const Ref<SceneObject> effect : destroy_cache) DestroyEffect(effect);
}

void EffectMgr::DeactiveEffect(Ref<SceneObject> effect) {
  const Shared<EffectInfo> info = FindLive(effect);
  // A second call during the fade returns here and does not prolong it.
  if (!info || !info->is_active) return;
  // Written as a negation so that a NaN delay also skips the fade. A delay of 0.005 goes straight
  // to the pool.
  if (!(info->destroy_delay >= kShortestFade)) return DestroyEffect(effect);
  info->destroy_time = Time::time() + info->destroy_delay;
  ForEach(info->particle, [](ParticleSystem& particles) { particles.Stop(); });
  info->Show(false);
}

void EffectMgr::DestroyEffect(Ref<SceneObject> effect) {
  const Shared<EffectInfo> info = FindLive(effect);
  // Removed before the checks, so that the entry of an object that no longer exists goes too.
  effects.Remove(effect);
  if (!info || !effect || effect->IsDying()) return;
  // Its pool was cleaned while it was live, so it is destroyed instead of pooled.
  if (info->wait_remove) {
    effect->Destroy();
    return effect->SetActive(false);
  }
  effect->transform().SetParent(pool_container);
  // Otherwise a reused instance could draw its old trail on to its new place.
  ForEach(info->trail, [](TrailRenderer& trail) { trail.Clear(); });
  effect->SetActive(false);
  // Last, so that a script which the deactivation calls cannot be handed this very instance.
  effect_pool[info->template_].Add(info);
  ++pool_count;
}

void EffectMgr::__OnSpeedChange(const EffectInfo& entry, float speed) {
  // An instance left over from a cleaned pool keeps the speed it had.
  if (entry.wait_remove) return;
  ForEach(entry.particle, [speed](ParticleSystem& each) { each.simulation_speed = speed; });
  ForEach(entry.animator, [speed](Animator& each) { each.speed = speed; });
}

void EffectMgr::OnSpeedChange(float speed) {
  for (const auto& entry : effects) {
    if (entry.second) __OnSpeedChange(*entry.second, speed);
  }
  time_scale = speed;
}

void EffectMgr::CleanPool() {
  for (const auto& entry : effect_pool) {
    for (const Shared<EffectInfo>& info : entry.second.items()) {
      if (info && info->effect) info->effect->Destroy();
    }
  }
  effect_pool.Clear();
  for (const auto& entry : effects) {
    // Live effects play on to their end; DestroyEffect reads this mark then. Effects made after
    // the cleaning are pooled as usual.
    if (entry.second) entry.second->wait_remove = true;
  }
  pool_count = 0;
}

std::string EffectMgr::DebugInfo() const {
  // With 3 live and 2 pooled instances the middle number is 5. The last one counts templates that
  // have a pool list, even an empty one.
  return fmt::format("{}/{}/{}", effects.size(), pool_count + static_cast<float>(effects.size()),
                     effect_pool.size());
}

void EffectMgr::Declare(Class<EffectMgr>& c) {
  c.Name("EffectMgr").Base<ScriptComponent>();
  c.Method<&EffectMgr::CreateEffect>("CreateEffect");
  c.Method<&EffectMgr::OnSpeedChange>("OnSpeedChange");
  c.Method<&EffectMgr::DeactiveEffect>("DeactiveEffect");
  c.Method<&EffectMgr::DestroyEffect>("DestroyEffect");
  c.Method<&EffectMgr::CleanPool>("CleanPool");
  c.Method<&EffectMgr::DebugInfo>("DebugInfo");
  c.Field<&EffectMgr::is_2d_mode>("is_2d_mode");
  c.Field<&EffectMgr::effects>("effects", kScripted);
  c.Field<&EffectMgr::effect_pool>("effect_pool", kScripted);
}

}  // namespace Tessark
