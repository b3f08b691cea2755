/*
 * Fits a topmost canvas to the screen or to its camera's view, and answers which camera and scale
 * apply to it. `IsOverlay` decides between the two cases for the other methods, and a `kCamera`
 * canvas without a camera counts as an overlay. `FitToScreen` sets the size of the rectangle, then
 * the pose, which it writes only when something has changed.
 */
#include "platform/ui/canvas.h"

#include "platform/system/screen.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/canvas_system.h"

namespace Engine::UI {
namespace {

/// The height of what the camera sees at this distance.
float ViewHeight(const Camera& camera, float distance) {
  if (camera.orthographic) return 2 * camera.orthographic_size;
  // Half the angle spans half the height: 60 degrees at a distance of 100 gives 2 * 100 *
  // tan(30°), about 115.5.
  return 2 * distance * std::tan(camera.field_of_view * kDegreesToRadians / 2);
}

}  // namespace

bool Canvas::IsOverlay() const {
  return render_mode == RenderMode::kOverlay || (render_mode == RenderMode::kCamera && !camera);
}

bool Canvas::IsTopmost() const {
  const Ref<Transform> parent = transform().parent();
  // The search starts at the parent, so that the canvas does not find itself.
  return !parent || !parent->object().GetComponentInParent<Canvas>();
}

Ref<Camera> Canvas::EventCamera() const {
  if (IsOverlay()) return nullptr;
  // Gets here without a camera only in the world, where the main camera stands in.
  return camera ? camera : Camera::main();
}

float Canvas::ScaleFactor() const {
  const auto* scaler = object().FindComponent<CanvasScaler>();
  // The world case has to leave before `ScreenSize`, which would use a camera that may not be set.
  if (render_mode == RenderMode::kWorld || !scaler || !scaler->enabled()) return 1;
  return scaler->FactorFor(ScreenSize());
}

void Canvas::FitToScreen() {
  RectTransform& rect = RectTransform::Of(object());
  if (render_mode == RenderMode::kWorld) return;
  const Vector2 screen = ScreenSize();
  const float factor = ScaleFactor();
  rect.set_pivot({0.5f, 0.5f});
  // Size times scale covers the screen: at 1920 by 1080 and a factor of 2, the rectangle is 960 by
  // 540 and is scaled by 2.
  rect.SetSize(screen / factor);

  Vector3 position;
  Quaternion rotation;
  Vector3 scale(factor);
  if (!IsOverlay()) {
    rotation = camera->transform().rotation();
    position = camera->transform().position() + rotation * kForward * plane_distance;
    // World units per pixel at the plane. An orthographic size of 5 shows 10 units, so on 1000
    // pixels each is 0.01 units.
    scale *= ViewHeight(*camera, plane_distance) / screen.y;
  }
  // Touching the transform would make every graphic below it count as moved.
  const auto pose = std::tuple(position, rotation, scale, transform().version());
  // The version in the pose reveals a change made by others, after which it is set again. A camera
  // view with no height gives a scale that is not finite, and the last pose stays.
  if (pose == fitted_ || !IsFinite(position) || !IsFinite(scale)) return;
  transform().set_position(position);
  transform().set_rotation(rotation);
  transform().set_local_scale(scale);
  // The setters above change the version, so it is read again here; the one in `pose` would never
  // match at the next call.
  fitted_ = {position, rotation, scale, transform().version()};
}

void Canvas::OnEnable() {
  Use<CanvasSystem>().Add(*this);
  // A canvas inside another keeps its own rectangle.
  if (IsTopmost()) FitToScreen();
}

void Canvas::OnDisable() { Use<CanvasSystem>().Remove(*this); }

Vector2 Canvas::ScreenSize() const {
  // Must not be called in the world mode, where `camera` may be none; both callers return before
  // that.
  return IsOverlay() ? Vector2(Screen::width(), Screen::height()) : camera->pixel_size();
}

void Declare(Enum<RenderMode>& e) {
  e.Name("Engine.UI.RenderMode");
  e.Value("Overlay", RenderMode::kOverlay);
  e.Value("Camera", RenderMode::kCamera);
  e.Value("World", RenderMode::kWorld);
}

void Canvas::Declare(Class<Canvas>& c) {
  c.Name("Engine.UI.Canvas").Base<SwitchableComponent>();
  c.Field<&Canvas::render_mode>("render_mode");
  c.Field<&Canvas::camera>("camera");
  c.Field<&Canvas::plane_distance>("plane_distance");
  c.Field<&Canvas::override_sorting>("override_sorting");
  c.Field<&Canvas::sorting_order>("sorting_order");
  c.Property<&Canvas::ScaleFactor>("scale_factor");
}

}  // namespace Engine::UI
