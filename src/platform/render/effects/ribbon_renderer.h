#pragma once

#include <vector>

#include "platform/render/effects/effect_renderer.h"

namespace Engine {

/// A band through a row of points that faces the camera. Its texture is stretched along it.
class RibbonRenderer : public EffectRenderer {
 public:
  float start_width = 1;
  float end_width = 1;
  Color start_color = kWhite;
  Color end_color = kWhite;

  static void Declare(Class<RibbonRenderer>& c);

 protected:
  RibbonRenderer() = default;

  /// Appends the points in the world, from the start to the end.
  virtual void ListPoints(std::vector<Vector3>& points) const = 0;

 private:
  void Build(const Camera& camera) final;

  std::vector<Vector3> points_;
};

}  // namespace Engine
