#pragma once

#include "presentation/image_effects/screen_filter.h"

namespace Tessark {

/// Draws its camera's image through a material as it is.
class PostProcess : public ScreenFilter {
 public:
  /// Only kept for the scripts.
  float intensity = 0;

  static void Declare(Class<PostProcess>& c);
};

}  // namespace Tessark
