/*
 * Sets a flag when a collider tagged "Player" enters the trigger and clears it when one leaves;
 * other tags change nothing.
 */
#include "navigation/movers/map_3d_check_is_wall.h"

namespace Tessark {

void Map3dCheckIsWall::OnTriggerEnter(Collider& other) {
  if (other.object().tag == "Player") is_wall = true;
}

void Map3dCheckIsWall::OnTriggerExit(Collider& other) {
  if (other.object().tag == "Player") is_wall = false;
}

void Map3dCheckIsWall::Declare(Class<Map3dCheckIsWall>& c) {
  c.Name("Map3dCheckIsWall").Base<ScriptComponent>();
  c.Field<&Map3dCheckIsWall::is_wall>("is_wall");
}

}  // namespace Tessark
