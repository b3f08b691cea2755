#pragma once

#include "platform/reflect/shared.h"

// What a script component also derives from in order to take part in rendering. It is called only
// while it runs.

namespace Engine {

class Camera;
class RenderTexture;

/// For a component beside a renderer.
class WillDrawListener {
 public:
  /// The camera sees the object and has not drawn anything yet. Other cameras may be rendered.
  virtual void OnWillDraw(Camera& camera) = 0;

 protected:
  ~WillDrawListener() = default;
};

/// For any component that has been given to `RenderLoop::Listen`.
class AfterCameraListener {
 public:
  /// The camera has drawn its scene, and `Graphics::Draw` adds to it.
  virtual void OnAfterCamera(Camera& camera) = 0;

 protected:
  ~AfterCameraListener() = default;
};

/// For a component beside a camera. The effects run in the order of the components.
class ImageEffect {
 public:
  /// Fills `destination` from `source`. If this throws, the image is copied through.
  virtual void OnImage(const Shared<RenderTexture>& source,
                       const Shared<RenderTexture>& destination) = 0;

 protected:
  ~ImageEffect() = default;
};

}  // namespace Engine
