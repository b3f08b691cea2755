#pragma once

#include <vector>

#include "core/engine.h"
#include "platform/render/renderers/renderer.h"

namespace Tessark {

/// Fades the renderers on and below its object in or out through 16 dither levels, and then
/// removes itself. Shaders follow it by the keyword "GAME_DITHER_FADE" and "_GameDitherValue".
class GameDitherFadeControl : public ScriptComponent {
 public:
  enum class FadeState { None, Out, In };

  static constexpr int kDitherLevelCount = 15;

  /// A fade that reverses a running one goes on from the level reached.
  static void SetGoFadeIn(SceneObject& renderer_go, float time);
  /// At the end the object is destroyed or deactivated if asked; else its renderers are disabled.
  static void SetGoFadeOut(SceneObject& renderer_go, float time, bool is_deactivate_go,
                           bool is_destroy_go);
  static bool IsGoFadeIn(const SceneObject& renderer_go) {
    return IsIn(renderer_go, FadeState::In);
  }
  static bool IsGoFadeOut(const SceneObject& renderer_go) {
    return IsIn(renderer_go, FadeState::Out);
  }

  /// Activates the object, and gives its fade component, a new one if need be.
  static Ref<GameDitherFadeControl> CheckControl(SceneObject& go);

  void SetFadeIn(float time);
  void SetFadeOut(float time, bool is_auto_deactivate, bool is_auto_destroy);

  static void Declare(Class<GameDitherFadeControl>& c);

 private:
  static bool IsIn(const SceneObject& go, FadeState state);

  void OnUpdate() override;
  void OnDisable() override { DoDestroy(); }

  void CheckInit();
  void StartFade(float fade_time, FadeState fade_state);
  void OnFadeEnd();
  void DoDestroy();
  void SetRenderersEnabled(bool is_enabled);
  void SetMatsKeywordEnabled(bool is_enabled);
  void SetMatsDitherLevel(int level);

  std::vector<Ref<Renderer>> m_renderer_array;
  /// The shared material that each renderer gets back.
  std::vector<Shared<Material>> m_mat_list;
  int m_dither_level = -1;
  float m_pass_time = 0;
  float m_dither_level_time = 0;
  bool m_auto_deactivate = false;
  bool m_auto_destroy = false;
  bool m_is_destroy = false;
  FadeState m_fade_state = FadeState::None;
};

}  // namespace Tessark
