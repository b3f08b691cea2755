#pragma once

#include <string>
#include <vector>

#include "navigation/waypoints/bezier_path.h"
#include "navigation/waypoints/path_nodes.h"

namespace Tessark {

/// A waypoint path whose nodes are its object's children, as positions for the scripts.
class FollowPath : public ScriptComponent {
 public:
  /// The nodes: the object's children, as `CheckInitPoints` last took them.
  List<Ref<Transform>> points;
  /// The markers that belong to nodes; `GetNodeBehaviour` finds one by its node's index.
  List<Ref<NodeBehaviour>> nodesBehaviour;
  /// Whether the path goes on from its last node back to its first; see `loop`.
  bool _loop = false;
  /// Whether the path goes back from its last node to its first, the way it came; see `pathReturn`.
  bool _pathReturn = false;

  /// Sample curves between the nodes, instead of giving the nodes themselves.
  bool berzierPath = false;
  /// Built when it is first needed; nodes that move later do not change it.
  Shared<BezierPath> path;

  // For an authoring editor's drawing.
  /// The icon that an editor draws at a node.
  std::string nodeIcon = "icon_app.png";
  /// The icon that an editor draws at a handle.
  std::string handlerIcon = "triangle.png";
  std::string gizmosPath;
  /// The handles of the curves, for drawing in an editor.
  List<Ref<Transform>> handlerPoints;
  /// How many pieces an editor draws each curve in.
  int segmentsForCurve = 10;
  /// The size of an editor's arrows along the path, in world units.
  float arrowSize = 0.8f;

  /// Switching one of these on switches the other off.
  bool loop() const { return _loop; }
  void set_loop(bool loop);
  /// Whether the path goes back the way it came after its last node; switching it on switches
  /// `loop` off.
  bool pathReturn() const { return _pathReturn; }
  void set_pathReturn(bool path_return);

  /// The points of the path in world space as a host list: with `berzierPath` the curves sampled in
  /// `_pathSegments` pieces each, otherwise the nodes' positions.
  List<Vector3> GetBerzierPoints(int _pathSegments) { return GetBerzierPointsArray(_pathSegments); }
  /// The same as an array.
  std::vector<Vector3> GetBerzierPointsArray(int _pathSegments);

  /// The marker of the node at this index, or nil.
  Ref<NodeBehaviour> GetNodeBehaviour(int node) const;

  /// Whether the children differ from those that `CheckInitPoints` last took as the nodes.
  bool HaveChange() const;
  /// Takes the object's children as the nodes when they have changed.
  void CheckInitPoints();

  /// `berzierPath`, except for the two handles that an open path does not use.
  bool IsBerzier(Ref<Transform> tran) const;

  /// Takes the nodes and their handles anew, as an editor does before it draws the path.
  void OnDrawGizmos();

  static void Declare(Class<FollowPath>& c);

 private:
  void BuildControlPoints();
  Vector3 HandleOf(const Transform& node, int index) const;

  List<Ref<Transform>> last_points;
};

}  // namespace Tessark
