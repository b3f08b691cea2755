/*
 * Stores the handle offsets of a node and links node markers to their path. `FollowPath` reads the
 * offsets by index as it builds its curves, and adds its own position to them. A marker enters the
 * path's list as it starts, and `GetNodeBehaviour` can find it from then on.
 */
#include "navigation/waypoints/path_nodes.h"

#include "navigation/waypoints/follow_path.h"

namespace Tessark {

Vector3 NodePath::getHandlerPositionByIndex(int index) const {
  if (index == 0) return handler1;
  return index == 1 ? handler2 : Vector3();
}

void NodePath::setHandlerByIndex(int index, const Vector3& position) {
  if (index == 0) handler1 = position;
  if (index == 1) handler2 = position;
}

void NodePath::Declare(Class<NodePath>& c) {
  c.Name("NodePath").Base<ScriptComponent>().WithoutClassTable();
  c.Field<&NodePath::handler1>("handler1");
  c.Field<&NodePath::handler2>("handler2");
  c.Method<&NodePath::getHandlerPositionByIndex>("getHandlerPositionByIndex");
  c.Method<&NodePath::setHandlerByIndex>("setHandlerByIndex");
}

void NodeBehaviour::OnStart() {
  // `path` must be set before the start, as a marker without one is never added here.
  if (path) path->nodesBehaviour.Add(this);
}

void NodeBehaviour::Declare(Class<NodeBehaviour>& c) {
  c.Name("NodeBehaviour").Base<ScriptComponent>().MembersWithoutClassTable();
  c.Field<&NodeBehaviour::path>("path");
  c.Field<&NodeBehaviour::node>("node");
  c.Field<&NodeBehaviour::waitTime>("waitTime");
  c.Field<&NodeBehaviour::speed>("speed");
}

}  // namespace Tessark
