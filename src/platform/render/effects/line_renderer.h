#pragma once

#include "platform/reflect/list.h"
#include "platform/render/effects/ribbon_renderer.h"

namespace Engine {

/// A ribbon through given points.
class LineRenderer : public RibbonRenderer {
 public:
  /// The points that the ribbon passes through, in order: a host list, which a script reads with
  /// `Count` and `Get(i)` and changes with `Add`, `Set` and `Clear`.
  List<Vector3> points;
  /// Otherwise the points are in the object's own space.
  bool world_space = false;

  static void Declare(Class<LineRenderer>& c);

 private:
  void ListPoints(std::vector<Vector3>& listed) const override;
};

}  // namespace Engine
