/*
 * Holds the curve and the mesh settings as authored data, with no work per frame. Reset only adds
 * to the curve and leaves the other settings as they are.
 */
#include "presentation/rendering/game_water_edge.h"

namespace Tessark {

void GameWaterEdge::Reset() {
  curve_.AddNode(0);
  curve_.AddNode(1);
}

void GameWaterEdge::Declare(Class<GameWaterEdge>& c) {
  c.Name("GameWaterEdge").Base<ScriptComponent>().WithoutClassTable();
  c.Field<&GameWaterEdge::curve_>("curve_", kAuthored);
  c.Field<&GameWaterEdge::step>("step", kAuthored);
  c.Field<&GameWaterEdge::error>("error", kAuthored);
  c.Field<&GameWaterEdge::width>("width", kAuthored);
  c.Field<&GameWaterEdge::uv_tile>("uv_tile", kAuthored);
  c.Method<&GameWaterEdge::Reset>("Reset", kHidden);
}

}  // namespace Tessark
