/*
 * Checks engine helpers for layers, screen and camera capture, texture resizing and shared meshes,
 * mostly through calls from Lua. The capture tests draw a red quad on blue, save a PNG file and
 * load it back, so the pixels compared have passed through drawing, reading and encoding.
 */
#include "core/containers/mesh_util.h"
#include "support/draw_test.h"

namespace Tessark {
namespace {

class EngineUtilTest : public DrawTest {
 protected:
  /// Red in the upper right quarter's middle.
  void AddPicture() {
    AddCamera();
    AddQuad({1, 1, 0}, kRed);
  }

  static Shared<Texture2D> Saved(const std::string& path) {
    const auto texture = Make<Texture2D>();
    texture->LoadImage(Files::Read(path));
    return texture;
  }
};

TEST_F(EngineUtilTest, SetsLayersBelowAnObject) {
  Spawn(R"({"name": "A", "children": [{"name": "On"}, {"name": "Off", "active": false}]})");
  Lua(R"(
    local function layer(name) return A.transform:Find(name).object.layer end
    Tessark.EngineUtil.SetObjAndAllChildLayer(A, 4, false)
    same(A.layer .. layer("On") .. layer("Off"), "440")
    Tessark.EngineUtil.SetObjAndAllChildLayer(A, 6, true)
    same(layer("Off"), 6)
  )");
}

TEST_F(EngineUtilTest, CapturesTheScreen) {
  AddPicture();
  Lua("Tessark.EngineUtil.CaptureScreen(nil)");
  // The whole screen is captured during a frame, so the file does not exist before one has run.
  RunFrames();
  const auto whole = Saved(Application::persistent_folder() + "/Screenshot23333.png");
  EXPECT_EQ(whole->GetPixel(30, 30), kRed);
  EXPECT_EQ(whole->GetPixel(30, 10), kBlue);

  // Given an area, the capture returns its texture at once. The width of 10.9 is cut to 10, and an
  // empty area or a folder that does not exist is an error.
  Lua(R"(
    local capture = Tessark.EngineUtil.CaptureScreen
    same(capture(Engine.Rect(20, 20, 10.9, 30), true, nil).width, 10)
    fails("cannot be 0 x 0", capture, Engine.Rect(), false, nil)
    fails("no/such/folder.png", capture, Engine.Rect(0, 0, 1, 1), true, "no/such/folder.png")
  )");
  const std::string path = Application::data_folder() + "/Screenshot23333.png";
  EXPECT_THAT(TakeLog(), Contains("截屏了一张图片:\u00A0" + path));
  // The area starts at 20, 20, so its pixel 7, 7 is the screen's 27, 27, inside the quad.
  EXPECT_EQ(Saved(path)->GetPixel(7, 7), kRed);
}

TEST_F(EngineUtilTest, CapturesACameraAndLeavesItWithoutATarget) {
  AddPicture();
  Lua(R"(
    local camera = Engine.Camera.main
    camera.target_texture = Engine.RenderTexture.New(4, 4, 0)
    Tessark.EngineUtil.CaptureCamera(camera, Engine.Rect(0, 0, 80, 80), 10, 0, true, "photo", nil)
    same(camera.target_texture, nil)
  )");
  const auto photo = Saved(Application::data_folder() + "/photo.png");
  // The quad's middle would be at 60, 60 in a photo of 80 by 80, but the offset of 10 moves it to
  // 70, 60. So 75 is red, and 55 is blue though it would lie in the quad without the offset.
  EXPECT_EQ(photo->GetPixel(75, 60), kRed);
  EXPECT_EQ(photo->GetPixel(55, 60), kBlue);
}

TEST_F(EngineUtilTest, ResizesTextures) {
  // Cutting by 0.5 rounds 101 down to 50 and takes single pixels, so 6, 14 lands at 3, 7. A factor
  // of 0 keeps the size. Scaling blends neighbours even at an unchanged size: with one black pixel
  // among white ones, 1, 0 averages two pixels to 0.5 and 1, 1 averages four to 0.75.
  Lua(R"(
    local util = Tessark.EngineUtil
    local source = Engine.Texture2D.New(101, 50)
    source:SetPixel(6, 14, Color(1, 0, 0, 1))
    local cut = util.TextureCut(source, 0.5)
    same(cut.width .. "x" .. cut.height, "50x25")
    near(cut:GetPixel(3, 7), Color(1, 0, 0, 1))
    same(util.TextureCut(source, 0).width, 101)
    same(util.TextureCut(nil, 2), nil)

    source = Engine.Texture2D.New(2, 2)
    source:SetPixel(0, 0, Color(0, 0, 0, 1))
    local scaled = util.ScaleTexture(source, 2, 2)
    near(scaled:GetPixel(0, 0).r, 0)
    near(scaled:GetPixel(1, 0).r, 0.5, 1 / 255)
    near(scaled:GetPixel(1, 1).r, 0.75, 1 / 255)
    fails("cannot be 0 x 2", util.ScaleTexture, source, 0, 2)
  )");
  const auto locked = Make<Texture2D>();
  locked->MakeUnreadable();
  SetGlobal("locked", ToValue(locked));
  Lua(R"(fails("cannot be read", Tessark.EngineUtil.TextureCut, locked, 1))");
}

TEST_F(EngineUtilTest, TheTwoUtilityMeshesAreBuiltOnce) {
  StartEngine();
  EXPECT_EQ(MeshUtil::GetRectMesh(), MeshUtil::GetRectMesh());
  EXPECT_EQ(MeshUtil::GetRectMesh()->bounds().min(), Vector3());
  // The top left corner has the texture coordinate 0, 0, so v grows downwards on this mesh.
  EXPECT_EQ(MeshUtil::GetQuadMesh()->vertices()[2], Vector3(-1, 1, 0));
  EXPECT_EQ(MeshUtil::GetQuadMesh()->uvs()[2], Vector2());
}

}  // namespace
}  // namespace Tessark
