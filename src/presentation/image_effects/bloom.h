#pragma once

#include "presentation/image_effects/bloom_effect.h"

namespace Tessark {

/// Lays a four-level glow over its camera's image.
class Bloom : public BloomEffect {
 public:
  using Params = BloomParams;

  Shared<Params> parameters = Make<Params>();

  static void Declare(Class<Bloom>& c);

 private:
  BloomParams& params() const override { return *parameters; }
  void Process(const Shared<RenderTexture>& source,
               const Shared<RenderTexture>& destination) override;
};

}  // namespace Tessark
