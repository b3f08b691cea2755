#pragma once

#include <string>
#include <vector>

#include "core/engine.h"

namespace Tessark {

/// A design aid: a node of a tree that draws a line to each of its predecessors. It needs the
/// children "name", with a label, and "line_content".
class TreeDesignNode : public ScriptComponent {
 public:
  struct PredecessorNode {
    Ref<SceneObject> object;
    std::string name;

    PredecessorNode() = default;
    /// Also writes the object's name on its label.
    explicit PredecessorNode(SceneObject& node);

    static void Declare(Class<PredecessorNode>& c);
  };

  std::vector<PredecessorNode> predecessorNodeList;

  static void Declare(Class<TreeDesignNode>& c);

 private:
  void OnStart() override;
  void OnUpdate() override;

  void AddLine();
  void Connect(Transform& line, const PredecessorNode& predecessor);

  Ref<Transform> lineContentTransform;
};

}  // namespace Tessark
