#pragma once

#include <vector>

#include "platform/render/effects/effect_renderer.h"

namespace Engine {

/// A band through a row of points that faces the camera. Its texture is stretched along it.
class RibbonRenderer : public EffectRenderer {
 public:
  /// The width at the first point, in world units; the width changes evenly along the ribbon to
  /// `end_width` at the last.
  float start_width = 1;
  /// The width at the last point, in world units.
  float end_width = 1;
  /// The colour at the first point, blended along the ribbon into `end_color`.
  Color start_color = kWhite;
  /// The colour at the last point.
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
