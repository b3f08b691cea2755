/*
 * Runs a fade as a component that exists only while it is needed. The static calls find or add it,
 * SetFadeIn or SetFadeOut records the renderers with their shared materials and starts the fade,
 * and OnUpdate moves the dither level until it leaves the range 0 to 15. OnFadeEnd then applies
 * the end state, and DoDestroy hands the recorded materials back and removes the component.
 * OnDisable also leads to DoDestroy, so a deactivation in mid-fade restores the materials too.
 */
#include "presentation/rendering/game_dither_fade_control.h"

namespace Tessark {
namespace {

const PropertyId kDitherValue = "_GameDitherValue";

}  // namespace

void GameDitherFadeControl::SetGoFadeIn(SceneObject& renderer_go, float time) {
  if (time <= 0 && !renderer_go.FindComponent<GameDitherFadeControl>()) {
    renderer_go.SetActive(true);
  } else if (!IsGoFadeIn(renderer_go)) {
    renderer_go.GetOrAddComponent<GameDitherFadeControl>()->SetFadeIn(time);
  }
}

void GameDitherFadeControl::SetGoFadeOut(SceneObject& renderer_go, float time,
                                         bool is_deactivate_go, bool is_destroy_go) {
  if (time <= 0 && !renderer_go.FindComponent<GameDitherFadeControl>()) {
    if (is_destroy_go) {
      renderer_go.Destroy();
    } else if (is_deactivate_go) {
      renderer_go.SetActive(false);
    }
  } else if (!IsGoFadeOut(renderer_go)) {
    // A fade-out that is already running keeps its own time and end action.
    CheckControl(renderer_go)->SetFadeOut(time, is_deactivate_go, is_destroy_go);
  }
}

Ref<GameDitherFadeControl> GameDitherFadeControl::CheckControl(SceneObject& go) {
  go.SetActive(true);
  return go.GetOrAddComponent<GameDitherFadeControl>();
}

bool GameDitherFadeControl::IsIn(const SceneObject& go, FadeState state) {
  const auto* control = go.FindComponent<GameDitherFadeControl>();
  return control && control->m_fade_state == state;
}

void GameDitherFadeControl::SetFadeIn(float time) {
  CheckInit();
  object().SetActive(true);
  SetRenderersEnabled(true);
  StartFade(time, FadeState::In);
}

void GameDitherFadeControl::SetFadeOut(float time, bool is_auto_deactivate, bool is_auto_destroy) {
  CheckInit();
  // Stored before StartFade, because a time of 0 ends the fade inside that call and OnFadeEnd
  // reads both flags.
  m_auto_deactivate = is_auto_deactivate;
  m_auto_destroy = is_auto_destroy;
  StartFade(time, FadeState::Out);
}

void GameDitherFadeControl::CheckInit() {
  // A filled array means that a fade has begun; recording again would take the dithered materials
  // for the originals.
  if (!m_renderer_array.empty()) return;
  m_renderer_array = object().GetComponentsInChildren<Renderer>();
  for (const Ref<Renderer>& renderer : m_renderer_array) {
    const Shared<Material>& recorded = m_mat_list.emplace_back(renderer->shared_material());
    // A material that is the renderer's own already must come back without the dither too.
    if (recorded && recorded->owner == renderer.handle())
      renderer->set_shared_material(recorded->Copy());
  }
  m_is_destroy = false;
  m_fade_state = FadeState::None;
}

void GameDitherFadeControl::StartFade(float fade_time, FadeState fade_state) {
  if (m_is_destroy || fade_state == m_fade_state) return;
  const FadeState before = std::exchange(m_fade_state, fade_state);
  // The new state is already stored, as OnFadeEnd needs it. The negated test also sends NaN here.
  if (!(fade_time > 0)) return OnFadeEnd();
  // A reversed fade keeps its level: a fade-out turned round at level 6 climbs from 6, not from 0.
  if (before == FadeState::None)
    m_dither_level = fade_state == FadeState::Out ? kDitherLevelCount : 0;
  m_pass_time = 0;
  m_dither_level_time = fade_time / kDitherLevelCount;
  SetMatsKeywordEnabled(true);
  SetMatsDitherLevel(m_dither_level);
}

void GameDitherFadeControl::OnUpdate() {
  if (m_fade_state == FadeState::None || m_is_destroy) return;
  m_pass_time += Time::delta_time();
  if (m_pass_time < m_dither_level_time) return;
  // At 0.1 seconds a level, a frame of 0.22 seconds takes 2 levels and the rest is dropped. The
  // cap of 16 is enough to leave the range from either end, and it keeps the conversion to int in
  // range.
  const int steps = ToInt(std::fmin(m_pass_time / m_dither_level_time, kDitherLevelCount + 1));
  m_dither_level += m_fade_state == FadeState::Out ? -steps : steps;
  m_pass_time = 0;
  if (m_dither_level < 0 || m_dither_level > kDitherLevelCount) return OnFadeEnd();
  SetMatsDitherLevel(m_dither_level);
}

void GameDitherFadeControl::OnFadeEnd() {
  if (m_fade_state == FadeState::Out) {
    if (m_auto_destroy) return object().Destroy();
    if (m_auto_deactivate) {
      object().SetActive(false);
    } else {
      // The original materials come back next, so without this the faded object would show whole
      // again.
      SetRenderersEnabled(false);
    }
  }
  m_fade_state = FadeState::None;
  DoDestroy();
}

void GameDitherFadeControl::DoDestroy() {
  // Deactivation can lead here through OnDisable as well; the flag lets the restoring run only
  // once.
  if (std::exchange(m_is_destroy, true)) return;
  for (size_t i = 0; i < m_renderer_array.size(); ++i) {
    if (m_renderer_array[i]) m_renderer_array[i]->set_shared_material(m_mat_list[i]);
  }
  // At once, so that a fade asked for later in this frame gets a fresh component.
  DestroyNow();
}

void GameDitherFadeControl::SetRenderersEnabled(bool is_enabled) {
  for (const Ref<Renderer>& renderer : m_renderer_array) {
    if (renderer) renderer->set_enabled(is_enabled);
  }
}

void GameDitherFadeControl::SetMatsKeywordEnabled(bool is_enabled) {
  for (const Ref<Renderer>& renderer : m_renderer_array) {
    if (renderer && renderer->material())
      renderer->material()->SetKeyword("GAME_DITHER_FADE", is_enabled);
  }
}

void GameDitherFadeControl::SetMatsDitherLevel(int level) {
  // Level 15 gives 0.9375 and level 0 gives 0, so the value stays below 1.
  const float value = static_cast<float>(level) / (kDitherLevelCount + 1);
  for (const Ref<Renderer>& renderer : m_renderer_array) {
    if (renderer && renderer->material()) renderer->material()->SetFloat(kDitherValue, value);
  }
}

void GameDitherFadeControl::Declare(Class<GameDitherFadeControl>& c) {
  c.Name("GameDitherFadeControl").Base<ScriptComponent>().WithoutClassTable();
  c.Method<&GameDitherFadeControl::SetFadeIn>("SetFadeIn", kHidden);
  c.Method<&GameDitherFadeControl::SetFadeOut>("SetFadeOut", kHidden);
}

}  // namespace Tessark
