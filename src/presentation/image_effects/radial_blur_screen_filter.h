#pragma once

#include "presentation/image_effects/screen_filter.h"

namespace Tessark {

/// The filter for a material that smears the image toward a point.
class RadialBlurScreenFilter : public TimedScreenFilter {
 public:
  float Intensity = 0.125f;
  /// The point, as fractions of the image.
  float MovX = 0.5f;
  float MovY = 0.5f;
  float blurWidth = 1;

  static void Declare(Class<RadialBlurScreenFilter>& c);

 private:
  void Feed(const Texture& source) override;
};

}  // namespace Tessark
