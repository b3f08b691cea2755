#pragma once

#include <vector>

#include "platform/render/render_loop.h"

namespace Engine {

/// Outlines the renderers on and below its object. A change of `highlighted` sends the object the
/// message "HighlightStart" or "HighlightEnd".
class Highlight : public ScriptComponent, public AfterCameraListener {
 public:
  /// The one camera that shows the outline; none means the main camera.
  Ref<Camera> camera;
  /// Must hold "Highlight/Mask", which only writes the stencil, and "Highlight/Outline", which
  /// draws in "_Color" moved by "_Offset" pixels.
  std::vector<Shared<Shader>> shaders;
  /// The colour of the glow.
  Color color{1, 0.8f, 0.1f, 1};
  /// In pixels.
  float width = 4;

  /// Whether the object is outlined now.
  bool highlighted() const { return highlighted_; }
  void set_highlighted(bool highlighted);

  /// Whether one of its messages is being delivered.
  bool IsAnnouncing() const { return announcing_; }

  void OnAfterCamera(Camera& rendering) override;

  static void Declare(Class<Highlight>& c);

 private:
  void OnCreate() override;

  bool highlighted_ = false;
  bool announcing_ = false;
  Shared<Material> mask_;
  Shared<Material> outline_;
};

}  // namespace Engine
