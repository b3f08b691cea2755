#pragma once

#include "presentation/image_effects/bloom_effect.h"

namespace Tessark {

/// Adjusts the brightness, saturation and contrast of its camera's image and then adds the bloom.
/// Either step can be switched off.
class MultiPostProcess : public BloomEffect {
 public:
  /// The settings of both steps, which scripts change through `parameters`.
  class Params : public BloomParams {
   public:
    /// Whether the brightness, saturation and contrast step runs.
    bool _EnableBSC = false;
    /// The brightness of that step: 1 leaves the image as it is.
    float _Brightness = 1;
    /// The saturation of that step: 1 leaves the image as it is, 0 makes it grey.
    float _Saturation = 1;
    /// The contrast of that step: 1 leaves the image as it is.
    float _Contrast = 1;
    /// Whether the bloom step runs.
    bool _EnableBloom = false;

    static void Declare(Class<Params>& c);
  };

  Shared<Params> parameters = Make<Params>();

  /// Draws `source` into `destination` with the brightness, saturation and contrast of
  /// `parameters`.
  void BSCRenderImage(const Shared<RenderTexture>& source,
                      const Shared<RenderTexture>& destination);

  static void Declare(Class<MultiPostProcess>& c);

 private:
  BloomParams& params() const override { return *parameters; }
  void Process(const Shared<RenderTexture>& source,
               const Shared<RenderTexture>& destination) override;
};

}  // namespace Tessark
