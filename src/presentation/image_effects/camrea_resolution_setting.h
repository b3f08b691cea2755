#pragma once

#include "core/engine.h"
#include "platform/render/camera.h"

namespace Tessark {

/// Lets the scripts steer the dynamic resolution through `current_scale`.
class CamreaResolutionSetting : public ScriptComponent {
 public:
  /// Only kept for the scripts.
  Ref<Camera> camera;
  /// The smallest scale of the resolution, as a fraction of the screen.
  float min_scale = 0.5f;
  /// The largest scale of the resolution, as a fraction of the screen.
  float max_scale = 1;
  /// Whether the start asks for dynamic resolution; `InitSetting` sets it.
  bool enable_dynamic_resolution = true;
  /// The scale that the scripts want, kept within `min_scale` … `max_scale`.
  float current_scale = 1;
  /// Whether it takes the scaler's place again in every frame.
  bool start_update = false;

  /// Becomes the scaler, and asks for dynamic resolution.
  void InitSetting();

  /// The factor between the handler's smallest and largest fraction of the screen.
  float PerformDynamicRes() const { return Limit(current_scale); }
  /// The scale that the scripts want, as they set it.
  float GetCurrentScale() const { return current_scale; }

  /// Scales the render buffers to `wh_scale` of the screen, kept within `min_scale` … `max_scale`.
  void SetScalableBuffer(float wh_scale) const;

  static void Declare(Class<CamreaResolutionSetting>& c);

 private:
  void OnStart() override;
  void OnUpdate() override;

  void BecomeScaler();
  float Limit(float scale) const {
    return scale < min_scale ? min_scale : std::min(scale, max_scale);
  }
};

}  // namespace Tessark
