/*
 * Registers the two settings and the profile that holds them for reflection, each under its
 * "Engine." name with its base class; a member that isn't listed here is not registered by this
 * code.
 */
#include "platform/render/effects/post_process_profile.h"

namespace Engine {

void BloomSetting::Declare(Class<BloomSetting>& c) {
  c.Name("Engine.BloomSetting").Base<HostObject>();
  c.Field<&BloomSetting::active>("active");
  // The parameter is registered whole, so its number and its `overridden` flag are reached one
  // level further down.
  c.Field<&BloomSetting::intensity>("intensity");
  c.Field<&BloomSetting::threshold>("threshold");
  c.Field<&BloomSetting::color>("color");
}

void ColorGradingSetting::Declare(Class<ColorGradingSetting>& c) {
  c.Name("Engine.ColorGradingSetting").Base<HostObject>();
  c.Field<&ColorGradingSetting::active>("active");
  c.Field<&ColorGradingSetting::saturation>("saturation");
  c.Field<&ColorGradingSetting::contrast>("contrast");
  c.Field<&ColorGradingSetting::color_filter>("color_filter");
}

void PostProcessProfile::Declare(Class<PostProcessProfile>& c) {
  c.Name("Engine.PostProcessProfile").Base<Asset>();
  c.Field<&PostProcessProfile::bloom>("bloom");
  c.Field<&PostProcessProfile::color_grading>("color_grading");
}

}  // namespace Engine
