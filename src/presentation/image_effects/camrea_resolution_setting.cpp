/*
 * Installs this component as the callback that gives the dynamic resolution its scale, and answers
 * with `current_scale` held within the limits. There is one place for a scaler, so the last
 * component to install itself has it; `start_update` claims the place again in each update.
 */
#include "presentation/image_effects/camrea_resolution_setting.h"

#include "platform/render/effects/dynamic_resolution.h"

namespace Tessark {

void CamreaResolutionSetting::InitSetting() {
  BecomeScaler();
  Use<DynamicResolution>().requested = true;
  enable_dynamic_resolution = true;
}

void CamreaResolutionSetting::SetScalableBuffer(float wh_scale) const {
  // Sets the buffers' scale directly, the same on both axes, and leaves `current_scale` as it was.
  Use<DynamicResolution>().buffer_scale = Vector2(Limit(wh_scale));
}

void CamreaResolutionSetting::OnStart() {
  if (enable_dynamic_resolution) InitSetting();
}

void CamreaResolutionSetting::OnUpdate() {
  if (start_update && enable_dynamic_resolution) BecomeScaler();
}

void CamreaResolutionSetting::BecomeScaler() {
  // The callback can outlive this component, so it holds a reference it can test and falls back to
  // the full scale of 1.
  Use<DynamicResolution>().scaler = [self = Ref(this)] {
    return self ? self->PerformDynamicRes() : 1;
  };
}

void CamreaResolutionSetting::Declare(Class<CamreaResolutionSetting>& c) {
  c.Name("Tessark.CamreaResolutionSetting").Base<ScriptComponent>();
  c.Field<&CamreaResolutionSetting::camera>("camera");
  c.Field<&CamreaResolutionSetting::min_scale>("min_scale");
  c.Field<&CamreaResolutionSetting::max_scale>("max_scale");
  c.Field<&CamreaResolutionSetting::enable_dynamic_resolution>("enable_dynamic_resolution");
  c.Field<&CamreaResolutionSetting::current_scale>("current_scale");
  c.Field<&CamreaResolutionSetting::start_update>("start_update");
  c.Method<&CamreaResolutionSetting::InitSetting>("InitSetting");
  c.Method<&CamreaResolutionSetting::GetCurrentScale>("GetCurrentScale");
  c.Method<&CamreaResolutionSetting::SetScalableBuffer>("SetScalableBuffer");
}

}  // namespace Tessark
