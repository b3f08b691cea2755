#pragma once

#include "core/engine.h"

namespace Tessark {

class FollowPath;

/// A node's in-handle and out-handle, as offsets from the path's object, not from the node.
class NodePath : public ScriptComponent {
 public:
  Vector3 handler1;
  Vector3 handler2;

  /// Index 0 is `handler1` and 1 is `handler2`; any other reads as zero and is not written.
  Vector3 getHandlerPositionByIndex(int index) const;
  void setHandlerByIndex(int index, const Vector3& position);

  static void Declare(Class<NodePath>& c);
};

/// Marks a node, so that scripts can find it on its path by its index.
class NodeBehaviour : public ScriptComponent {
 public:
  /// The path that the node belongs to; as the node starts, it adds itself to the path's
  /// `nodesBehaviour`.
  Ref<FollowPath> path;
  /// The node's index on its path, by which `GetNodeBehaviour` finds it.
  int node = 0;
  /// For the game's own use: the host reads neither.
  float waitTime = 0;
  /// For the game's own use: the host reads neither.
  float speed = 0;

  static void Declare(Class<NodeBehaviour>& c);

 private:
  void OnStart() override;
};

}  // namespace Tessark
