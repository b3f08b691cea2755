/*
 * Hands the settings to the material before each filtered image. Their place in the list decides
 * the shader property: Intensity becomes "_Value", MovX "_Value2", MovY "_Value3" and blurWidth
 * "_Value4", so the order must not change.
 */
#include "presentation/image_effects/radial_blur_screen_filter.h"

namespace Tessark {

void RadialBlurScreenFilter::Feed(const Texture& source) {
  FeedValues(source, {Intensity, MovX, MovY, blurWidth});
}

void RadialBlurScreenFilter::Declare(Class<RadialBlurScreenFilter>& c) {
  c.Name("Tessark.RadialBlurScreenFilter").Base<ScriptComponent>();
  c.Field<&RadialBlurScreenFilter::material>("material");
  c.Field<&RadialBlurScreenFilter::TimeX>("TimeX", kAuthored);
  c.Field<&RadialBlurScreenFilter::Intensity>("Intensity");
  c.Field<&RadialBlurScreenFilter::MovX>("MovX");
  c.Field<&RadialBlurScreenFilter::MovY>("MovY");
  c.Field<&RadialBlurScreenFilter::blurWidth>("blurWidth");
}

}  // namespace Tessark
