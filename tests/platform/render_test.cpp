#include "platform/render/primitives.h"
#include "platform/render/render_loop.h"
#include "platform/render/renderers/mesh_renderer.h"
#include "support/host_test.h"
#include "support/pixels.h"

namespace Tessark {
namespace {

/// A screen of 40 x 40 pixels that shows the world from -2 to 2, ten pixels per unit.
class RenderTest : public HostTest {
 protected:
  RenderTest() { launch.screen_width = launch.screen_height = 40; }

  Camera& AddCamera() {
    return *Spawn(
                R"({"name": "Eye", "position": [0, 0, -10], "components": [{"type": "Engine.Camera",
        "orthographic": true, "orthographic_size": 2, "background_color": [0, 0, 1]}]})")
                ->GetComponent<Camera>();
  }

  /// `members` are those of the quad's material.
  Renderer& AddQuad(const Vector3& position, const std::string& members) {
    const Ref<SceneObject> quad = Spawn(R"({"name": "Quad", "components": [
        {"type": "Engine.MeshFilter", "shared_mesh": "quad"},
        {"type": "Engine.MeshRenderer", "shared_material": {)" +
                                        members + "}}]}");
    quad->transform().set_position(position);
    return *quad->GetComponent<Renderer>();
  }

  static const DrawCounters& counters() { return Use<DrawCounters>(); }
};

TEST_F(RenderTest, DrawsATexturedQuadUprightAndOnlyFromItsFront) {
  AddCamera();
  Renderer& quad = AddQuad({1, 1, 0}, R"("shader": "Unlit", "main_texture": {
      "type": "Engine.Texture2D", "filter_mode": "Point", "size": [2, 2],
      "pixels": [[1, 0, 0], [0, 1, 0], [1, 1, 1], [0, 0, 0]]})");
  RunFrames();
  EXPECT_THAT(ScreenPixel(27, 27), IsColor(kRed));
  EXPECT_THAT(ScreenPixel(33, 27), IsColor(kGreen));
  EXPECT_THAT(ScreenPixel(27, 33), IsColor(kWhite));
  EXPECT_THAT(ScreenPixel(20, 20), IsColor(kBlue));

  quad.transform().set_local_scale({-1, 1, 1});
  RunFrames();
  EXPECT_THAT(ScreenPixel(27, 27), IsColor(kGreen)) << "a mirrored object keeps its front";

  quad.transform().set_euler_angles({0, 180, 0});
  RunFrames();
  EXPECT_THAT(ScreenPixel(27, 27), IsColor(kBlue));
}

}  // namespace
}  // namespace Tessark
