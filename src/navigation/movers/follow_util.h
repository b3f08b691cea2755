#pragma once

#include "core/engine.h"

namespace Tessark {

/// Keeps an object at a fixed offset from the parent it started under.
class FollowUtil : public ScriptComponent {
 public:
  /// The offset from the followed transform in world units, taken at the start.
  Vector3 offset;
  /// The parent that the object started under, which it follows.
  Ref<Transform> follow_trans;

  static void Declare(Class<FollowUtil>& c);

 private:
  void OnStart() override;
  void OnUpdate() override;
};

}  // namespace Tessark
