#pragma once

#include <string>

#include "core/engine.h"

namespace Tessark {

/// A free debug camera around a target: the right button orbits, the left drags, the wheel zooms,
/// and H hides the buttons.
class Controller : public ScriptComponent {
 public:
  Ref<Transform> target;
  /// The limits of the yaw and of the pitch, in degrees.
  float min_angle_x = 0;
  float max_angle_x = 100;
  float min_angle_y = 5;
  float max_angle_y = 60;
  /// Whether the left button drags the target, and not the camera.
  bool drag_player = false;
  bool move_foward = false;
  bool hide_gui = false;

  static void Declare(Class<Controller>& c);

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnGui() override;

  void TrackButton(int button, bool& is_down);
  void Orbit();
  void Drag();
  void RunForward();
  void ResetCamera();
  float& FieldOfView() const;

  /// Yaw and pitch.
  float x = 0;
  float y = 0;
  float distance = 0;
  Vector2 last_position;
  bool is_mouse_down = false;
  bool is_mouse1_down = false;
  /// The centre of the orbit, from the target.
  Vector3 center_offest;

  float start_dist = 0;
  float start_x = 0;
  float start_y = 0;
  Quaternion start_rotation;
  Vector3 start_del_postion;
  float start_fov = 0;
  Vector3 start_target_position;
};

}  // namespace Tessark
