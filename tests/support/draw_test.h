#pragma once

#include <string>

#include "platform/render/renderers/renderer.h"
#include "support/host_test.h"
#include "support/pixels.h"

namespace Tessark {

/// A test on a screen of 40 x 40 pixels, with the showcase's shaders.
class DrawTest : public HostTest {
 protected:
  DrawTest() {
    launch.screen_width = launch.screen_height = 40;
    CopyFromShowcase("shaders");
  }

  /// The main camera "Eye". It shows x and y from -2 to 2, ten pixels per unit, on blue. `more` is
  /// its further components, each after a comma.
  Camera& AddCamera(const std::string& more = "") {
    return *Spawn(R"({"name": "Eye", "tag": "MainCamera", "position": [0, 0, -10], "components": [
        {"type": "Engine.Camera", "orthographic": true, "orthographic_size": 2,
         "background_color": [0, 0, 1]})" +
                  more + "]}")
                ->GetComponent<Camera>();
  }

  /// A built-in mesh on an object "Shape", whose material has these members.
  Renderer& AddShape(const std::string& mesh, const Vector3& position, const std::string& material,
                     const std::string& more = "") {
    const Ref<SceneObject> shape = Spawn(fmt::format(R"({{"name": "Shape", "components": [
        {{"type": "Engine.MeshFilter", "shared_mesh": "{}"}},
        {{"type": "Engine.MeshRenderer", "shared_material": {{{}}}}}{}]}})",
                                                     mesh, material, more));
    shape->transform().set_position(position);
    return *shape->GetComponent<Renderer>();
  }

  Renderer& AddQuad(const Vector3& position, const Color& color, const char* shader = "Unlit") {
    Renderer& quad = AddShape("quad", position, fmt::format(R"("shader": "{}")", shader));
    quad.shared_material()->set_color(color);
    return quad;
  }

  /// Runs a frame, and gives the pixel at which the camera sees a point of the world.
  Color Look(const Vector3& point = {}) {
    RunFrames();
    return Seen(point);
  }

  static Color Seen(const Vector3& point) {
    const Vector3 pixel = Camera::main()->WorldToScreenPoint(point);
    return ScreenPixel(ToInt(pixel.x), ToInt(pixel.y));
  }

  /// What the device is asked to do in the next frame.
  int InNextFrame(int DrawCounters::*counter) {
    const int before = Use<DrawCounters>().*counter;
    RunFrames();
    return Use<DrawCounters>().*counter - before;
  }
};

}  // namespace Tessark
