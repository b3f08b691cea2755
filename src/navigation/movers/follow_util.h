#pragma once

#include "core/engine.h"

namespace Tessark {

/// Keeps an object at a fixed offset from the parent it started under.
class FollowUtil : public ScriptComponent {
 public:
  Vector3 offset;
  Ref<Transform> follow_trans;

  static void Declare(Class<FollowUtil>& c);

 private:
  void OnStart() override;
  void OnUpdate() override;
};

}  // namespace Tessark
