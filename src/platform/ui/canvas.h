#pragma once

#include <tuple>

#include "platform/render/camera.h"
#include "platform/ui/rect_transform.h"

namespace Engine::UI {

/// Over everything, in front of one camera, or as an object of the scene.
enum class RenderMode { kOverlay, kCamera, kWorld };
void Declare(Enum<RenderMode>& e);

/// Draws the graphics on and below its object, in the order of the hierarchy. Except in the world,
/// the topmost canvas fills the screen, and drives its own rectangle and pose. An overlay is
/// centred on the world's origin, with one world unit per pixel.
class Canvas : public SwitchableComponent {
 public:
  /// These three count only on the topmost canvas. Without a camera, `kCamera` is an overlay.
  RenderMode render_mode = RenderMode::kOverlay;
  Ref<Camera> camera;
  float plane_distance = 100;

  /// Lets a canvas inside another have a sorting order of its own, and frees it from masks above.
  bool override_sorting = false;
  /// Where it draws among the canvases under the same camera: a higher order draws on top.
  int sorting_order = 0;

  bool IsOverlay() const;
  bool IsTopmost() const;

  /// The camera through which pointers reach it; none for an overlay.
  Ref<Camera> EventCamera() const;

  /// Screen pixels per unit.
  float ScaleFactor() const;

  void FitToScreen();

  static void Declare(Class<Canvas>& c);

 private:
  void OnEnable() override;
  void OnDisable() override;

  Vector2 ScreenSize() const;

  /// The pose that it was last given, and the transform's version after that.
  std::tuple<Vector3, Quaternion, Vector3, uint32_t> fitted_;
};

}  // namespace Engine::UI
