#pragma once

#include "core/engine.h"
#include "platform/physics/space/collider.h"

namespace Tessark {

/// Raises a flag while the player is inside its trigger. It does not count: any "Player" that
/// leaves clears the flag.
class Map3dCheckIsWall : public ScriptComponent, public TriggerListener {
 public:
  /// Whether a "Player" is inside the trigger.
  bool is_wall = false;

  static void Declare(Class<Map3dCheckIsWall>& c);

 private:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

}  // namespace Tessark
