#include "devtools/controller.h"

#include "platform/gui/gui.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/system/screen.h"

namespace Tessark {
namespace {

/// What a pixel of mouse motion and a notch of the wheel count on their axes.
constexpr float kAxisPerStep = 0.1f;

Vector3 Level(const Vector3& direction) { return {direction.x, 0, direction.z}; }

/// The buttons are laid out for a screen at least this wide, the last one ending 10 pixels short of
/// its edge. A narrower screen gets the same layout made smaller, so that all four fit on it.
constexpr float kLayoutWidth = 1210;

bool ButtonAt(float x, float scale, std::string_view label) {
  return Gui::Button({x * scale, 10 * scale, 300 * scale, 200 * scale}, label);
}

}  // namespace

void Controller::OnStart() {
  const Vector3 position = transform().position();
  distance = start_dist = Distance(position, target->position());
  center_offest = position + transform().forward() * distance - target->position();
  x = start_x = transform().euler_angles().y;
  y = start_y = std::remainder(transform().euler_angles().x, 360.0f);
  Orbit();
  start_rotation = transform().rotation();
  start_del_postion = target->position() - transform().position();
  start_fov = FieldOfView();
  start_target_position = target->position();
}

void Controller::OnUpdate() {
  TrackButton(kLeftButton, is_mouse_down);
  TrackButton(kRightButton, is_mouse1_down);
  if (Input::WasKeyReleased(Key::kH)) hide_gui = !hide_gui;
  if (is_mouse_down) Drag();
  if (is_mouse1_down) Orbit();
  FieldOfView() -= Input::wheel().y * kAxisPerStep * 30;
  if (move_foward) RunForward();
}

void Controller::TrackButton(int button, bool& is_down) {
  if (Input::WasButtonPressed(button)) last_position = Input::mouse_position();
  // By what is held, so that a click within one frame does not leave the button down for good.
  is_down = Input::IsButtonHeld(button) && (is_down || Input::WasButtonPressed(button));
}

void Controller::Orbit() {
  const Vector2 turn = Input::mouse_motion() * kAxisPerStep * 50.0f * Time::delta_time();
  x = std::max(min_angle_x, std::min(x + turn.x, max_angle_x));
  y = std::max(min_angle_y, std::min(y - turn.y, max_angle_y));
  const Vector3 centre = target->position() + center_offest;
  transform().set_position(centre - FromEuler({y, x, 0}) * kForward * distance);
  transform().LookAt(centre);
}

void Controller::Drag() {
  Transform& moved = drag_player ? *target : transform();
  const Vector2 delta =
      Input::mouse_position() - std::exchange(last_position, Input::mouse_position());
  const Vector3 step = Vector3(delta.x, 0, delta.y) * (drag_player ? 0.05f : -0.05f);
  moved.set_position(moved.position() + LookRotation(Level(moved.forward())) * step);
  distance = Distance(transform().position(), target->position());
}

void Controller::RunForward() {
  const Vector3 step = Level(target->forward()) * Time::delta_time() * 6.0f;
  transform().set_position(transform().position() + step);
  target->set_position(target->position() + step);
}

void Controller::OnGui() {
  if (hide_gui) return;
  const float font_size = Gui::font_size();
  const float scale = std::min(1.0f, static_cast<float>(Screen::width()) / kLayoutWidth);
  Gui::set_font_size(40 * scale);
  const bool switch_drag = ButtonAt(10, scale, drag_player ? "拖拽玩家" : "拖拽相机");
  const bool reset_camera = ButtonAt(300, scale, "重置相机");
  const bool switch_run = ButtonAt(600, scale, "自动往前跑");
  const bool reset_all = ButtonAt(900, scale, "重置到起点");
  Gui::set_font_size(font_size);

  if (switch_drag) {
    Log::Info("拖拽切换");
    drag_player = !drag_player;
  }
  if (switch_run) move_foward = !move_foward;
  if (reset_camera) Log::Info("重置相机");
  if (reset_all) target->set_position(start_target_position);
  if (reset_camera || reset_all) ResetCamera();
}

void Controller::ResetCamera() {
  distance = start_dist;
  x = start_x;
  y = start_y;
  transform().set_rotation(start_rotation);
  transform().set_position(target->position() - start_del_postion);
  FieldOfView() = start_fov;
}

float& Controller::FieldOfView() const { return object().GetComponent<Camera>()->field_of_view; }

void Controller::Declare(Class<Controller>& c) {
  c.Name("Controller").Base<ScriptComponent>().WithoutClassTable();
  c.Field<&Controller::target>("target");
  c.Field<&Controller::min_angle_x>("min_angle_x");
  c.Field<&Controller::max_angle_x>("max_angle_x");
  c.Field<&Controller::min_angle_y>("min_angle_y");
  c.Field<&Controller::max_angle_y>("max_angle_y");
  c.Field<&Controller::drag_player>("drag_player");
  c.Field<&Controller::move_foward>("move_foward");
  c.Field<&Controller::hide_gui>("hide_gui");
}

}  // namespace Tessark
