/*
 * Hands the rain settings and the drop texture to the material before each filtered image, by way
 * of the timed filter's numbered values.
 */
#include "presentation/image_effects/rain_screen_filter.h"

namespace Tessark {

void RainScreenFilter::Feed(const Texture& source) {
  // The order here is not that of the fields: Speed comes before Size, so Speed becomes "_Value4"
  // and Size "_Value5", and the list ends with DropOnOff as "_Value8".
  FeedValues(source,
             {Fade, Intensity, DirectionX, Speed, Size, Distortion, StormFlashOnOff, DropOnOff});
  material->SetTexture("Texture2", Texture2);
}

void RainScreenFilter::Declare(Class<RainScreenFilter>& c) {
  c.Name("Tessark.RainScreenFilter").Base<ScriptComponent>();
  c.Field<&RainScreenFilter::material>("material");
  c.Field<&RainScreenFilter::Texture2>("Texture2");
  c.Field<&RainScreenFilter::effectEnable>("effectEnable");
  c.Field<&RainScreenFilter::TimeX>("TimeX", kAuthored);
  c.Field<&RainScreenFilter::Fade>("Fade");
  c.Field<&RainScreenFilter::Intensity>("Intensity");
  c.Field<&RainScreenFilter::DirectionX>("DirectionX");
  c.Field<&RainScreenFilter::Size>("Size");
  c.Field<&RainScreenFilter::Speed>("Speed");
  c.Field<&RainScreenFilter::Distortion>("Distortion");
  c.Field<&RainScreenFilter::StormFlashOnOff>("StormFlashOnOff");
  c.Field<&RainScreenFilter::DropOnOff>("DropOnOff");
}

}  // namespace Tessark
