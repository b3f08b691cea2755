#pragma once

#include "core/engine.h"
#include "platform/render/camera_callbacks.h"
#include "platform/render/graphics.h"

namespace Tessark {

/// Draws its camera's image through every pass of one material; without one it copies the image.
class ScreenFilter : public ScriptComponent, public ImageEffect {
 public:
  /// The material whose passes draw the image; none copies it.
  Shared<Material> material;

  void OnImage(const Shared<RenderTexture>& source, const Shared<RenderTexture>& destination) final;

 protected:
  ScreenFilter() = default;

  virtual bool IsOn() const { return true; }

  /// Sets the material's values for one image.
  virtual void Feed(const Texture& /*source*/) {}
};

/// A filter whose shader is also told the time and the image's size.
class TimedScreenFilter : public ScreenFilter {
 public:
  /// Seconds; starts over at 0 once it is past 100.
  float TimeX = 1;

 protected:
  TimedScreenFilter() = default;

  /// Moves the time on and sets it, the size, and "_Value", "_Value2" and so on.
  void FeedValues(const Texture& source, std::initializer_list<float> values);

 private:
  void OnStart() override;
};

}  // namespace Tessark
