#pragma once

#include "presentation/image_effects/screen_filter.h"

namespace Tessark {

/// The filter for a material that lets it rain on the image.
class RainScreenFilter : public TimedScreenFilter {
 public:
  Shared<Texture> Texture2;
  bool effectEnable = false;
  float Fade = 1;
  float Intensity = 0.5f;
  float DirectionX = 0.12f;
  float Size = 1.5f;
  float Speed = 0.275f;
  float Distortion = 0.025f;
  float StormFlashOnOff = 1;
  float DropOnOff = 1;

  static void Declare(Class<RainScreenFilter>& c);

 private:
  bool IsOn() const override { return effectEnable; }
  void Feed(const Texture& source) override;
};

}  // namespace Tessark
