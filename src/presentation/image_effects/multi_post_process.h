#pragma once

#include "presentation/image_effects/bloom_effect.h"

namespace Tessark {

/// Adjusts the brightness, saturation and contrast of its camera's image and then adds the bloom.
/// Either step can be switched off.
class MultiPostProcess : public BloomEffect {
 public:
  class Params : public BloomParams {
   public:
    bool _EnableBSC = false;
    float _Brightness = 1;
    float _Saturation = 1;
    float _Contrast = 1;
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
