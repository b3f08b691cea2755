#pragma once

#include "presentation/image_effects/screen_filter.h"

namespace Tessark {

/// The filter for a material that lets it rain on the image.
class RainScreenFilter : public TimedScreenFilter {
 public:
  /// The texture of the drops.
  Shared<Texture> Texture2;
  /// Whether it rains; when not, the image is copied.
  bool effectEnable = false;
  /// These are the shader's values, in its own units: how much of the rain shows, 0 … 1; how
  /// dense it is; its slant; the drops' size; their speed; how much they bend the image; and
  /// whether lightning flashes and drops run down the screen, each 1 or 0.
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
