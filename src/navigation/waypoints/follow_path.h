#pragma once

#include <string>
#include <vector>

#include "navigation/waypoints/bezier_path.h"
#include "navigation/waypoints/path_nodes.h"

namespace Tessark {

/// A waypoint path whose nodes are its object's children, as positions for the scripts.
class FollowPath : public ScriptComponent {
 public:
  List<Ref<Transform>> points;
  List<Ref<NodeBehaviour>> nodesBehaviour;
  bool _loop = false;
  bool _pathReturn = false;

  /// Sample curves between the nodes, instead of giving the nodes themselves.
  bool berzierPath = false;
  /// Built when it is first needed; nodes that move later do not change it.
  Shared<BezierPath> path;

  // For an authoring editor's drawing.
  std::string nodeIcon = "icon_app.png";
  std::string handlerIcon = "triangle.png";
  std::string gizmosPath;
  List<Ref<Transform>> handlerPoints;
  int segmentsForCurve = 10;
  float arrowSize = 0.8f;

  /// Switching one of these on switches the other off.
  bool loop() const { return _loop; }
  void set_loop(bool loop);
  bool pathReturn() const { return _pathReturn; }
  void set_pathReturn(bool path_return);

  List<Vector3> GetBerzierPoints(int _pathSegments) { return GetBerzierPointsArray(_pathSegments); }
  std::vector<Vector3> GetBerzierPointsArray(int _pathSegments);

  Ref<NodeBehaviour> GetNodeBehaviour(int node) const;

  /// Whether the children differ from those that `CheckInitPoints` last took as the nodes.
  bool HaveChange() const;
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
