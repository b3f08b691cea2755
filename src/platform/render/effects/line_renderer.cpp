/*
 * Supplies the ribbon's points in world space; points in the object's own space pass through its
 * transform at each call, so the ribbon follows the object.
 */
#include "platform/render/effects/line_renderer.h"

#include "platform/scene/transform.h"

namespace Engine {

void LineRenderer::ListPoints(std::vector<Vector3>& listed) const {
  for (const Vector3& point : points.items()) {
    listed.push_back(world_space ? point : transform().TransformPoint(point));
  }
}

void LineRenderer::Declare(Class<LineRenderer>& c) {
  c.Name("Engine.LineRenderer").Base<RibbonRenderer>();
  c.Field<&LineRenderer::points>("points");
  c.Field<&LineRenderer::world_space>("world_space");
}

}  // namespace Engine
