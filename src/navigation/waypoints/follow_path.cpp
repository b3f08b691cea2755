/*
 * Turns the children of an object into a list of positions, either the nodes themselves or samples
 * of the curves through them. `CheckInitPoints` must have filled `points` first, since sampling
 * does not look at the children. `BuildControlPoints` then lays nodes and handles out for
 * `BezierPath`, which is kept in `path` and sampled again on later calls. `OnDrawGizmos` runs both
 * steps anew.
 */
#include "navigation/waypoints/follow_path.h"

#include <algorithm>

#include "core/components/node_info.h"

namespace Tessark {
namespace {

// These serve both as indices into a `NodePath` and as the places of the handles among a node's
// children.
constexpr int kInHandle = 0;
constexpr int kOutHandle = 1;

bool IsHandle(Ref<Transform> tran, Ref<Transform> node, int index) {
  return tran && node && tran->parent() == node && tran->sibling_index() == index;
}

}  // namespace

// Switching it off leaves `_pathReturn` as it is, so both can be off but these setters never leave
// both on.
void FollowPath::set_loop(bool loop) {
  _loop = loop;
  if (loop) _pathReturn = false;
}

void FollowPath::set_pathReturn(bool path_return) {
  _pathReturn = path_return;
  if (path_return) _loop = false;
}

std::vector<Vector3> FollowPath::GetBerzierPointsArray(int _pathSegments) {
  if (!berzierPath) {
    std::vector<Vector3> positions;
    for (const Ref<Transform> node : points) positions.push_back(node->position());
    return positions;
  }
  if (!path) BuildControlPoints();
  // The count is set on every call, even when the path was built earlier. Curves with a count from
  // a `NodeInfo` keep their own.
  path->SEGMENTS_PER_CURVE = _pathSegments;
  return path->Sample();
}

Vector3 FollowPath::HandleOf(const Transform& node, int index) const {
  const Ref<NodePath> handles = node.object().GetComponent<NodePath>();
  // The offsets of a `NodePath` are added to the path's position alone, so turning or scaling the
  // path's object does not affect them. Without that component the node needs children at places 0
  // and 1.
  return handles ? handles->getHandlerPositionByIndex(index) + transform().position()
                 : node.GetChild(index).position();
}

// Three nodes of an open path give 8 points and so 2 curves, with the last out-handle left over. A
// loop adds the first node's in-handle and the first node again: 10 points and 3 curves.
void FollowPath::BuildControlPoints() {
  std::vector<Vector3> control;
  std::map<int, int> counts;
  for (int i = 0; i < points.size(); ++i) {
    const Transform& node = *points[i];
    if (i > 0) control.push_back(HandleOf(node, kInHandle));
    control.push_back(node.position());
    control.push_back(HandleOf(node, kOutHandle));
    // Curve `i` starts at node `i`, so a node's count applies to the curve that leaves it.
    if (const auto info = node.object().GetComponent<NodeInfo>())
      counts[i] = info->segmentsForCurve;
  }
  if (_loop && !points.empty()) {
    control.push_back(HandleOf(*points[0], kInHandle));
    control.push_back(points[0]->position());
  }
  if (!path) path = Make<BezierPath>();
  path->SetControlPoints(std::move(control), std::move(counts));
}

Ref<NodeBehaviour> FollowPath::GetNodeBehaviour(int node) const {
  for (const Ref<NodeBehaviour> marker : nodesBehaviour) {
    // The first match wins when two markers have the same index.
    if (marker && marker->node == node) return marker;
  }
  return nullptr;
}

bool FollowPath::HaveChange() const {
  // The order counts too: the same children in another order are a change.
  return !std::ranges::equal(last_points.items(), transform().children(), {}, &Ref<Transform>::get);
}

void FollowPath::CheckInitPoints() {
  if (!HaveChange()) return;
  const auto children = transform().children();
  // The second copy is what `HaveChange` compares with, so edits to `points` by others last until
  // the children themselves change.
  last_points = points = std::vector<Ref<Transform>>(children.begin(), children.end());
}

bool FollowPath::IsBerzier(Ref<Transform> tran) const {
  if (_loop || points.empty()) return berzierPath;
  // No curve of an open path arrives at the first node or leaves the last, so those two handles
  // have no use.
  return berzierPath && !IsHandle(tran, points.items().front(), kInHandle) &&
         !IsHandle(tran, points.items().back(), kOutHandle);
}

void FollowPath::OnDrawGizmos() {
  CheckInitPoints();
  if (berzierPath) BuildControlPoints();
}

void FollowPath::Declare(Class<FollowPath>& c) {
  c.Name("FollowPath").Base<ScriptComponent>();
  c.Method<&FollowPath::GetNodeBehaviour>("GetNodeBehaviour");
  c.Method<&FollowPath::IsBerzier>("IsBerzier");
  c.Method<&FollowPath::HaveChange>("HaveChange");
  c.Method<&FollowPath::CheckInitPoints>("CheckInitPoints");
  c.Method<&FollowPath::OnDrawGizmos>("OnDrawGizmos");
  c.Method<&FollowPath::GetBerzierPoints>("GetBerzierPoints");
  c.Method<&FollowPath::GetBerzierPointsArray>("GetBerzierPointsArray");

  c.Field<&FollowPath::nodeIcon>("nodeIcon");
  c.Field<&FollowPath::handlerIcon>("handlerIcon");
  c.Field<&FollowPath::points>("points");
  c.Field<&FollowPath::handlerPoints>("handlerPoints");
  c.Field<&FollowPath::segmentsForCurve>("segmentsForCurve");
  c.Field<&FollowPath::_loop>("_loop");
  c.Field<&FollowPath::_pathReturn>("_pathReturn");
  c.Field<&FollowPath::berzierPath>("berzierPath");
  c.Field<&FollowPath::arrowSize>("arrowSize");
  c.Field<&FollowPath::gizmosPath>("gizmosPath", kAuthored);
  c.Field<&FollowPath::nodesBehaviour>("nodesBehaviour", kScripted);
  c.Field<&FollowPath::path>("path", kScripted);
  c.Property<&FollowPath::loop, &FollowPath::set_loop>("loop", kScripted);
  c.Property<&FollowPath::pathReturn, &FollowPath::set_pathReturn>("pathReturn", kScripted);
}

}  // namespace Tessark
