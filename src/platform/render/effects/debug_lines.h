#pragma once

#include <vector>

#include "platform/render/render_loop.h"

namespace Engine {

/// Thin lines in the world that last for one frame, on layer 0.
class DebugLines : public Service {
 public:
  DebugLines();

  /// Draws a line from `from` to `to`, in world units, in `color`, for this frame only.
  static void Draw(const Vector3& from, const Vector3& to, const Color& color);

  static void Declare(Class<DebugLines>& c);

 private:
  struct Line {
    Vector3 from;
    Vector3 to;
    Color color;
  };

  void Collect(const Camera& camera, DrawQueue& queue);

  std::vector<Line> lines_;
  Shared<Mesh> mesh_ = Make<Mesh>();
  Shared<Material> material_ = Material::FromShader("Transparent");
};

}  // namespace Engine
