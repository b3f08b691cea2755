#pragma once

#include "presentation/image_effects/screen_filter.h"

namespace Tessark {

/// The filter for a material that inverts the colours.
class ReverseColor : public ScreenFilter {
 public:
  /// Whether the colours are inverted; when not, the image is copied.
  bool effectEnable = true;

  static void Declare(Class<ReverseColor>& c);

 private:
  bool IsOn() const override { return effectEnable; }
};

}  // namespace Tessark
