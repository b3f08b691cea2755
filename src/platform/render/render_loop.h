#pragma once

#include <vector>

#include "platform/render/camera.h"
#include "platform/render/camera_callbacks.h"
#include "platform/render/draw_queue.h"

namespace Engine {

class Renderer;

/// Makes each frame's picture: the running cameras by their depth, and then the overlay.
class RenderLoop : public Service {
 public:
  /// Asks for draws besides the renderers', each time a camera renders. Whoever adds one has
  /// checked `Camera::SeesLayer`.
  Event<Camera&, DrawQueue&> collecting;
  /// Asks for the draws that go over the cameras, in `View::OfScreenPixels`.
  Event<DrawQueue&> collecting_overlay;
  /// Asks for the `ImageEffect` components that are to follow those beside a camera.
  Event<Camera&, std::vector<Ref<Component>>&> collecting_effects;

  RenderLoop();

  /// Tells an `AfterCameraListener` of every camera, for as long as it exists. Once is enough.
  void Listen(Component& listener);

  /// The running cameras, in the order in which they were enabled.
  const std::vector<Ref<Camera>>& cameras() const { return cameras_; }

 private:
  friend class Camera;
  friend class Renderer;

  void Add(Renderer& renderer);
  void Remove(Renderer& renderer);
  void DropStopped();

  void RenderFrame();
  void Render(Camera& camera);
  void AnnounceDraws(Camera& camera);
  void DrawScene(Camera& camera, const Shared<RenderTexture>& target);

  std::vector<Ref<Camera>> cameras_;
  std::vector<Ref<Component>> listeners_;
  /// In the order in which they were enabled; one that stops leaves a gap until the next frame.
  std::vector<Renderer*> renderers_;
  bool has_gaps_ = false;
};

}  // namespace Engine
