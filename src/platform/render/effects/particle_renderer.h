#pragma once

#include "platform/render/effects/effect_renderer.h"

namespace Engine {

/// Draws each particle of the system beside it as a square that faces the camera.
class ParticleRenderer : public EffectRenderer {
 public:
  static void Declare(Class<ParticleRenderer>& c);

 private:
  void Build(const Camera& camera) override;
};

}  // namespace Engine
