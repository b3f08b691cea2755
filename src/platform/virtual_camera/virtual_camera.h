#pragma once

#include "platform/scene/scene_object.h"

namespace Engine {

/// A point of view. The running one with the highest priority, or of equals the one enabled last,
/// gives the main camera its pose and its field of view after every update.
class VirtualCamera : public ScriptComponent {
 public:
  /// The running virtual camera with the highest priority steers the camera.
  int priority = 10;
  /// The angle that it sees, in degrees from bottom to top.
  float field_of_view = 60;
  /// What the `Transposer` beside it follows, and the `Composer` looks at.
  Ref<Transform> follow;
  /// What the `Composer` beside it keeps in sight; none leaves the aim as it is.
  Ref<Transform> look_at;

  /// Moves and turns its own object.
  void Step(float seconds);

  static void Declare(Class<VirtualCamera>& c);

 private:
  void OnEnable() override;
  void OnDisable() override;

  /// The first step after enabling goes all the way, whatever the damping.
  bool placed_ = false;
};

/// A virtual camera's body: holds it at an offset from the target that it follows.
class Transposer : public ScriptComponent {
 public:
  /// Where the camera stands from the target, in world units.
  Vector3 follow_offset{0, 0, -10};
  /// Whether the offset turns with the target.
  bool turn_with_target = false;
  /// The seconds in which the camera makes up all but a hundredth of its lag.
  float damping = 0;

  static void Declare(Class<Transposer>& c);
};

/// A virtual camera's aim: turns it to keep its look-at target in the middle of the frame.
class Composer : public ScriptComponent {
 public:
  /// The point to look at, from the target and in its axes.
  Vector3 tracked_offset;
  /// As a `Transposer`'s.
  float damping = 0;

  static void Declare(Class<Composer>& c);
};

}  // namespace Engine
