#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/render/frustum.h"
#include "platform/render/textures/render_texture.h"
#include "platform/scene/component.h"

namespace Engine {

/// What a camera clears before it draws.
enum class ClearFlags { kSolidColor, kDepth, kNothing };
void Declare(Enum<ClearFlags>& e);

/// All that one camera can take over from another.
class CameraSettings {
 public:
  static constexpr int kLayerCount = 32;

  /// What the camera clears its picture to before drawing: a colour, by default, or nothing.
  ClearFlags clear_flags = ClearFlags::kSolidColor;
  /// The colour that the camera clears to.
  Color background_color{0.1f, 0.12f, 0.16f, 1};
  /// One bit for each layer that it sees.
  int culling_mask = -1;
  /// Whether the view is orthographic rather than perspective.
  bool orthographic = false;
  /// Half the height of an orthographic view.
  float orthographic_size = 5;
  /// Vertical, in degrees.
  float field_of_view = 60;
  /// The distance from the camera, in world units, nearer than which nothing is drawn.
  float near_clip_plane = 0.3f;
  /// The distance from the camera, in world units, beyond which nothing is drawn.
  float far_clip_plane = 1000;
  /// Cameras render from the lowest depth to the highest; at one depth, those with a texture first.
  float depth = 0;
  /// Whether `DynamicResolution` may let it draw fewer pixels.
  bool allow_dynamic_resolution = false;
  /// None means the screen.
  Shared<RenderTexture> target_texture;
  /// How far away each layer is still drawn; 0 leaves it to the far plane.
  std::array<float, kLayerCount> layer_cull_distances{};

 protected:
  std::optional<float> aspect_;
  std::optional<Matrix4> world_to_camera_;
  std::optional<Matrix4> projection_;
};

/// Draws the scene as seen along its object's z axis: by itself in every frame while it runs, or
/// by hand. Camera space is the object's own, without its scale.
class Camera : public SwitchableComponent, public CameraSettings {
 public:
  /// The first running camera whose object has the tag "MainCamera".
  static Ref<Camera> main();

  /// The target's size in pixels.
  Vector2 pixel_size() const;

  /// Each of these three follows the other settings until it is set, and again after its reset.
  float aspect() const;
  void set_aspect(float aspect) { aspect_ = aspect; }
  void ResetAspect() { aspect_.reset(); }
  Matrix4 world_to_camera() const;
  void set_world_to_camera(const Matrix4& matrix) { world_to_camera_ = matrix; }
  void ResetWorldToCamera() { world_to_camera_.reset(); }
  Matrix4 projection() const;
  void set_projection(const Matrix4& matrix) { projection_ = matrix; }
  void ResetProjection() { projection_.reset(); }

  /// The projection with its near plane moved onto a plane (a, b, c, d) of camera space, so that
  /// only the side that the plane's normal points to is drawn.
  Matrix4 CalculateObliqueMatrix(const Vector4& plane) const;

  /// These convert points between the world, the viewport and the screen. A viewport point has x
  /// and y from 0 to 1, a screen point has them in pixels, both from the bottom left. z is the
  /// distance in front of the camera, in world units.
  Vector3 WorldToViewportPoint(const Vector3& point) const;
  Vector3 WorldToScreenPoint(const Vector3& point) const;
  Vector3 ViewportToWorldPoint(const Vector3& point) const;
  Vector3 ScreenToWorldPoint(const Vector3& point) const;
  Vector3 ScreenToViewportPoint(const Vector3& point) const;
  Vector3 ViewportToScreenPoint(const Vector3& point) const;
  /// From the near plane; the direction has length 1.
  Ray ScreenPointToRay(const Vector2& point) const;

  Frustum frustum() const { return Frustum(projection() * world_to_camera()); }
  bool SeesLayer(int layer) const { return (culling_mask >> layer) & 1; }

  /// How far away a point counts as being when transparent draws are ordered.
  float SortDistance(const Vector3& point) const;

  /// How many world units the view's height spans at the distance of a point.
  float ViewHeightAt(const Vector3& point) const;

  /// Takes the other camera's settings and its pose.
  void CopyFrom(const Camera& other);

  /// Renders now, enabled or not.
  void Render();

  static void Declare(Class<Camera>& c);

 private:
  void OnEnable() override;
  void OnDisable() override;

  bool rendering_ = false;
};

}  // namespace Engine
