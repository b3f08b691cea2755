/*
 * Turns a camera's settings and its object's pose into matrices, and uses those to convert points
 * between world, viewport and screen. Points pass through camera space, where z grows ahead of the
 * camera, and screen conversions go by way of the viewport ones. An aspect, view or projection set
 * by hand takes the place of the derived one, since the methods ask the accessors and not the
 * fields. Enabled cameras put themselves in the RenderLoop's list, which main searches, and Render
 * hands a camera to that loop.
 */
#include "platform/render/camera.h"

#include <glm/ext/matrix_transform.hpp>

#include "platform/base/guard.h"
#include "platform/reflect/list.h"
#include "platform/render/render_loop.h"
#include "platform/scene/scene_object.h"
#include "platform/system/screen.h"

namespace Engine {

void Declare(Enum<ClearFlags>& e) {
  e.Name("Engine.ClearFlags");
  e.Value("SolidColor", ClearFlags::kSolidColor);
  e.Value("Depth", ClearFlags::kDepth);
  e.Value("Nothing", ClearFlags::kNothing);
}

Ref<Camera> Camera::main() {
  for (const Ref<Camera>& camera : Use<RenderLoop>().cameras()) {
    if (camera->object().tag == "MainCamera") return camera;
  }
  return nullptr;
}

Vector2 Camera::pixel_size() const {
  return target_texture ? target_texture->size() : Vector2(Screen::width(), Screen::height());
}

float Camera::aspect() const { return aspect_.value_or(pixel_size().x / pixel_size().y); }

Matrix4 Camera::world_to_camera() const {
  if (world_to_camera_) return *world_to_camera_;
  // The translation applies to a point first and the inverse rotation after it. An unrotated
  // camera at z -10 sees the world's origin at z 10.
  return glm::translate(glm::mat4_cast(Inverse(transform().rotation())), -transform().position());
}

Matrix4 Camera::projection() const {
  if (projection_) return *projection_;
  const float range = far_clip_plane - near_clip_plane;
  // With this term both branches map the near plane to depth -1 and the far plane to 1, once
  // divided by w.
  const float middle = (far_clip_plane + near_clip_plane) / range;
  Matrix4 m;
  if (orthographic) {
    m[1][1] = 1 / orthographic_size;
    m[2][2] = 2 / range;
    m[3][2] = -middle;
  } else {
    m[1][1] = 1 / std::tan(field_of_view * kDegreesToRadians / 2);
    // The 1 copies camera-space z into w, so the division by w shrinks what is farther away.
    m[2] = Vector4(0, 0, middle, 1);
    m[3] = Vector4(0, 0, -2 * far_clip_plane * near_clip_plane / range, 0);
  }
  m[0][0] = m[1][1] / aspect();
  return m;
}

Matrix4 Camera::CalculateObliqueMatrix(const Vector4& plane) const {
  // The plane is scaled so that the far corner opposite it stays on the far plane.
  Matrix4 m = projection();
  const Vector4 corner = Inverse(m) * Vector4(glm::sign(plane.x), glm::sign(plane.y), 1, 1);
  const Vector4 near_plane = plane * (2 / Dot(plane, corner));
  // The z row becomes the plane minus the w row. For a point on the plane the product is 0, so z
  // is -w, the near limit. At the corner the product is 2 and w is 1, so z is 1, the far limit.
  for (int column = 0; column < 4; ++column) m[column][2] = near_plane[column] - m[column][3];
  return m;
}

Vector3 Camera::WorldToViewportPoint(const Vector3& point) const {
  const Vector4 seen = world_to_camera() * Vector4(point, 1);
  const Vector4 clip = projection() * seen;
  // In perspective w is 0 for a point level with the camera, which has no place in the picture and
  // would divide by zero.
  if (clip.w == 0) return {};
  return {Vector2(clip) / clip.w * 0.5f + 0.5f, seen.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& point) const {
  return ViewportToScreenPoint(WorldToViewportPoint(point));
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& point) const {
  // Solves the projection's x and y for a known depth; its own depth row is too coarse far away.
  const Matrix4 m = projection();
  // The point on the axis supplies w for this depth and any shift of the picture's centre. With
  // the default 60 degree view, viewport y 1 at z 10 gives clip y 10, and 10 / 1.73 puts the point
  // 5.77 units above the axis.
  const Vector4 on_axis = m * Vector4(0, 0, point.z, 1);
  const Vector2 clip = (Vector2(point) * 2.0f - 1.0f) * on_axis.w;
  const Vector2 seen = glm::inverse(glm::mat2(m)) * (clip - Vector2(on_axis));
  return MultiplyPoint(Inverse(world_to_camera()), Vector3(seen, point.z));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& point) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(point));
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& point) const {
  return point / Vector3(pixel_size(), 1);
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& point) const {
  return point * Vector3(pixel_size(), 1);
}

Ray Camera::ScreenPointToRay(const Vector2& point) const {
  constexpr float kAlong = 100;
  const Vector3 origin = ScreenToWorldPoint({point, near_clip_plane});
  // Two depths under the same pixel give the direction, which works for perspective and
  // orthographic views alike.
  return {origin, Normalized(ScreenToWorldPoint({point, near_clip_plane + kAlong}) - origin)};
}

float Camera::SortDistance(const Vector3& point) const {
  const Vector3 seen = MultiplyPoint(world_to_camera(), point);
  // In perspective the full distance is used, which does not change when the camera turns on the
  // spot.
  return orthographic ? seen.z : Magnitude(seen);
}

float Camera::ViewHeightAt(const Vector3& point) const {
  // Clip space is 2 high. An orthographic size of 5 makes the matrix entry 0.2 and so the height
  // 10. The absolute value allows for a projection that flips y.
  return 2 * (orthographic ? 1 : SortDistance(point)) / std::abs(projection()[1][1]);
}

void Camera::CopyFrom(const Camera& other) {
  // This also copies any aspect, view and projection set by hand. It leaves rendering_ alone,
  // which is not among the settings.
  static_cast<CameraSettings&>(*this) = other;
  transform().set_position(other.transform().position());
  transform().set_rotation(other.transform().rotation());
}

void Camera::Render() {
  // The flag belongs to one camera, so it stops a camera from rendering inside its own render but
  // not inside another's.
  if (rendering_) throw Error("the camera of {} is already rendering", name());
  const Nesting nesting;
  const ScopedValue rendering(rendering_, true);
  if (Device::IsAvailable()) Use<RenderLoop>().Render(*this);
}

void Camera::OnEnable() { Use<RenderLoop>().cameras_.push_back(this); }
void Camera::OnDisable() { std::erase(Use<RenderLoop>().cameras_, Ref<Camera>(this)); }

void Camera::Declare(Class<Camera>& c) {
  c.Name("Engine.Camera").Base<SwitchableComponent>();
  c.Field<&Camera::clear_flags>("clear_flags");
  c.Field<&Camera::background_color>("background_color");
  c.Field<&Camera::culling_mask>("culling_mask");
  c.Field<&Camera::orthographic>("orthographic");
  c.Field<&Camera::orthographic_size>("orthographic_size");
  c.Field<&Camera::field_of_view>("field_of_view");
  c.Field<&Camera::near_clip_plane>("near_clip_plane");
  c.Field<&Camera::far_clip_plane>("far_clip_plane");
  c.Field<&Camera::depth>("depth");
  c.Field<&Camera::allow_dynamic_resolution>("allow_dynamic_resolution");
  c.Field<&Camera::target_texture>("target_texture");
  c.Property(
      "layer_cull_distances",
      [](Camera& self) {
        return std::vector(self.layer_cull_distances.begin(), self.layer_cull_distances.end());
      },
      [](Camera& self, std::vector<float> distances) {
        // The copy below fills a fixed array and would run past its end if the list were longer.
        if (distances.size() != kLayerCount) throw Error("there are {} layers", kLayerCount);
        std::ranges::copy(distances, self.layer_cull_distances.begin());
      });
  c.Property<&Camera::main>("main", kScripted);
  c.Property<&Camera::pixel_size>("pixel_size", kScripted);
  c.Property<&Camera::aspect, &Camera::set_aspect>("aspect", kScripted);
  c.Property<&Camera::world_to_camera, &Camera::set_world_to_camera>("world_to_camera", kScripted);
  c.Property<&Camera::projection, &Camera::set_projection>("projection", kScripted);
  c.Method<&Camera::ResetAspect>("ResetAspect");
  c.Method<&Camera::ResetWorldToCamera>("ResetWorldToCamera");
  c.Method<&Camera::ResetProjection>("ResetProjection");
  c.Method<&Camera::CalculateObliqueMatrix>("CalculateObliqueMatrix");
  c.Method<&Camera::WorldToViewportPoint>("WorldToViewportPoint");
  c.Method<&Camera::WorldToScreenPoint>("WorldToScreenPoint");
  c.Method<&Camera::ViewportToWorldPoint>("ViewportToWorldPoint");
  c.Method<&Camera::ScreenToWorldPoint>("ScreenToWorldPoint");
  c.Method<&Camera::ScreenToViewportPoint>("ScreenToViewportPoint");
  c.Method<&Camera::ViewportToScreenPoint>("ViewportToScreenPoint");
  c.Method<&Camera::ScreenPointToRay>("ScreenPointToRay");
  c.Method<&Camera::CopyFrom>("CopyFrom");
  c.Method<&Camera::Render>("Render");
}

}  // namespace Engine
