#pragma once

#include "presentation/image_effects/screen_filter.h"

namespace Tessark {

/// The filter for a material that smears the image toward a point.
class RadialBlurScreenFilter : public TimedScreenFilter {
 public:
  /// How strongly the image is smeared, 0 … 1.
  float Intensity = 0.125f;
  /// These place the point, as fractions of the image's width and height.
  float MovX = 0.5f;
  float MovY = 0.5f;
  /// How far the smear reaches, as a fraction of the distance to the point.
  float blurWidth = 1;

  static void Declare(Class<RadialBlurScreenFilter>& c);

 private:
  void Feed(const Texture& source) override;
};

}  // namespace Tessark
