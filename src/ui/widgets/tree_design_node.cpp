/*
 * Draws a stretched image from this node to each predecessor. Every update rewrites the label,
 * then matches the children of "line_content" to the predecessor list by index: missing lines are
 * added, Connect fits each one, and surplus ones are destroyed. OnStart must have found
 * "line_content" before the first update.
 */
#include "ui/widgets/tree_design_node.h"

#include "platform/ui/graphics/image.h"
#include "platform/ui/text/text_mesh_label.h"

namespace Tessark {
namespace {

constexpr float kLineWidth = 20;

Transform& ChildOf(SceneObject& node, const char* name) {
  const Ref<Transform> child = node.transform().Find(name);
  if (!child) throw Error("the tree node {} has no child {}", node.name(), name);
  return *child;
}

void ShowName(SceneObject& node) {
  ChildOf(node, "name").object().GetComponent<UI::TextMeshLabel>()->set_text(node.name());
}

float SignedAngleFromUp(const Vector3& direction) {
  // The axis's z is minus the direction's x, so a direction to the right gives -90 and one to the
  // left 90, the turn about kForward that brings up onto it. A zero direction gives 0.
  const Vector3 axis = Cross(kUp, direction);
  const float angle = std::atan2(Magnitude(axis), direction.y) * kRadiansToDegrees;
  return axis.z < 0 ? -angle : angle;
}

}  // namespace

TreeDesignNode::PredecessorNode::PredecessorNode(SceneObject& node)
    : object(&node), name(node.name()) {
  ShowName(node);
}

void TreeDesignNode::OnStart() { lineContentTransform = &ChildOf(object(), "line_content"); }

void TreeDesignNode::OnUpdate() {
  ShowName(object());
  // A copy, since switching a line on or off can run any callback.
  const std::vector<PredecessorNode> predecessors = predecessorNodeList;
  const int count = static_cast<int>(predecessors.size());
  while (lineContentTransform->child_count() < count) AddLine();
  for (int i = 0; i < count; ++i) Connect(lineContentTransform->GetChild(i), predecessors[i]);
  // From the last one down, so that destroying a line does not shift the indices still to be
  // visited.
  for (int i = lineContentTransform->child_count() - 1; i >= count; --i) {
    lineContentTransform->GetChild(i).object().DestroyNow();
  }
}

void TreeDesignNode::AddLine() {
  const Ref<SceneObject> line =
      SceneObject::New(std::to_string(lineContentTransform->child_count()));
  UI::RectTransform& rect = line->AddComponent<UI::Image>()->rect_transform();
  rect.set_size_delta({kLineWidth, 0});
  // It keeps the world's scale, in which its length is measured.
  line->transform().SetParent(lineContentTransform);
  // With the pivot in the middle of the bottom edge, the line grows and turns about the end at
  // this node.
  rect.set_pivot({0.5f, 0});
  line->transform().set_local_position({});
}

void TreeDesignNode::Connect(Transform& line, const PredecessorNode& predecessor) {
  line.set_name(predecessor.name);
  // Hidden, not destroyed, to keep the lines' indices in step with the list.
  if (!predecessor.object) return line.object().SetActive(false);
  const Vector3 way = predecessor.object->transform().position() - transform().position();
  UI::RectTransform& rect = UI::RectTransform::Of(line.object());
  // A predecessor 30 to the right and 40 up gets a length of 50 and a turn of about -36.9 degrees.
  rect.set_size_delta({rect.size_delta().x, Magnitude(way)});
  line.set_local_position({});
  line.set_rotation(AngleAxis(SignedAngleFromUp(way), kForward));
  line.object().SetActive(true);
}

void TreeDesignNode::PredecessorNode::Declare(Class<PredecessorNode>& c) {
  c.Name("TreeDesignNode.PredecessorNode").WithoutClassTable();
  c.Field<&PredecessorNode::object>("object", kAuthored);
  c.Field<&PredecessorNode::name>("name", kAuthored);
}

void TreeDesignNode::Declare(Class<TreeDesignNode>& c) {
  c.Name("TreeDesignNode").Base<ScriptComponent>().WithoutClassTable();
  c.Field<&TreeDesignNode::predecessorNodeList>("predecessorNodeList", kAuthored);
}

}  // namespace Tessark
