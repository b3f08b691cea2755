/*
 * Draws small scenes through the renderer and reads pixels, counters and errors back. A typical
 * test adds a camera and coloured quads, runs frames, then compares spots on the screen with the
 * colour that should have won there. Blue is the background of a newly added camera, so it means
 * that nothing was drawn at that spot. Such a camera shows ten pixels to the unit with the world's
 * origin at pixel (20, 20): a quad at (1, 1, 0) covers pixels 25 to 35 both ways.
 */
#include "platform/render/effects/debug_lines.h"
#include "platform/render/primitives.h"
#include "platform/render/renderers/lod_group.h"
#include "support/draw_test.h"

namespace Tessark {
namespace {

using RenderTest = DrawTest;

TEST_F(RenderTest, DrawsATexturedQuadUprightAndOnlyFromItsFront) {
  AddCamera();
  // Texel rows run from the bottom up, so red and green form the lower row. Point filtering keeps
  // each quarter of the quad one pure colour.
  Renderer& quad = AddShape("quad", {1, 1, 0}, R"("shader": "Unlit", "main_texture": {
      "type": "Engine.Texture2D", "filter_mode": "Point", "size": [2, 2],
      "pixels": [[1, 0, 0], [0, 1, 0], [1, 1, 1], [0, 0, 0]]})");
  RunFrames();
  EXPECT_THAT(ScreenPixel(27, 27), IsColor(kRed));
  EXPECT_THAT(ScreenPixel(33, 27), IsColor(kGreen));
  EXPECT_THAT(ScreenPixel(27, 33), IsColor(kWhite));
  EXPECT_THAT(ScreenPixel(20, 20), IsColor(kBlue));

  // A negative scale on one axis reverses the winding of the triangles. Unless the renderer allows
  // for that, the quad counts as seen from behind and vanishes.
  quad.transform().set_local_scale({-1, 1, 1});
  RunFrames();
  EXPECT_THAT(ScreenPixel(27, 27), IsColor(kGreen)) << "a mirrored object keeps its front";

  quad.transform().set_euler_angles({0, 180, 0});
  RunFrames();
  EXPECT_THAT(ScreenPixel(27, 27), IsColor(kBlue));
}

TEST_F(RenderTest, SetsUpNoDeviceUntilSomethingDraws) {
  AddQuad({}, kRed);
  RunFrames(2);
  EXPECT_FALSE(existing_service<Device>);
}

TEST_F(RenderTest, BuiltInMeshesFaceOutward) {
  StartEngine();
  for (const char* name : {"quad", "plane", "cube", "sphere"}) {
    const Shared<Mesh> mesh = BuildPrimitiveMesh(name);
    const std::vector<Vector3> authored = mesh->normals();
    mesh->RecalculateNormals();
    // The middle vertex, since the sphere's first and last lie at its poles.
    const size_t i = authored.size() / 2;
    EXPECT_THAT(mesh->normals()[i], IsNear(authored[i], 0.1f)) << name;
  }
}

TEST_F(RenderTest, OrdersByDepthThenSortingOrderThenDistance) {
  AddCamera();
  Renderer& near = AddQuad({0, 0, 1}, {1, 0, 0, 0.5f}, "Transparent");
  Renderer& far = AddQuad({0, 0, 2}, kGreen, "Transparent");
  EXPECT_THAT(Look(), IsColor(Color{0.5f, 0.5f, 0}));
  // The sorting order beats distance. The far quad now comes last and covers the near one, which
  // leaves no depth behind to stop it.
  far.sorting_order = 1;
  EXPECT_THAT(Look(), IsColor(kGreen));
  // The opaque quad is drawn before both transparent ones in spite of its 9. Its depth hides the
  // green quad at 2, and the red one at 1 blends over black. Sorted by order alone, it would cover
  // the red.
  AddQuad({0, 0, 1.5f}, kBlack).sorting_order = 9;
  EXPECT_THAT(Look(), IsColor(Color{0.5f, 0, 0}));
  near.set_enabled(false);
  EXPECT_THAT(Look(), IsColor(kBlack));
}

TEST_F(RenderTest, CamerasCullByLayerDistanceAndView) {
  Camera& camera = AddCamera();
  AddQuad({}, kRed).object().set_layer(3);
  AddQuad({50, 0, 0}, kGreen);
  EXPECT_EQ(InNextFrame(&DrawCounters::draw_calls), 1);
  // The red quad is on layer 3. It vanishes with a limit of 8 and returns with 12, so its distance
  // lies between them.
  camera.layer_cull_distances[3] = 8;
  EXPECT_THAT(Look(), IsColor(kBlue));
  camera.layer_cull_distances[3] = 12;
  EXPECT_THAT(Look(), IsColor(kRed));
  camera.culling_mask = ~(1 << 3);
  EXPECT_THAT(Look(), IsColor(kBlue));

  // This camera clears only depth, so the red quad that the first camera masks out lands on top of
  // the first one's white.
  Camera& second = AddCamera();
  second.clear_flags = ClearFlags::kDepth;
  camera.background_color = kWhite;
  EXPECT_THAT(Look(), IsColor(kRed));
  EXPECT_THAT(ScreenPixel(1, 1), IsColor(kWhite));
  // The lower depth draws earlier, so the first camera now clears the red away.
  second.depth = -1;
  EXPECT_THAT(Look(), IsColor(kWhite));
}

TEST_F(RenderTest, CamerasConvertPointsBothWays) {
  launch.screen_width = 80;
  // The camera looks along +x with -z to its right. The point (11, 7, -7) is 10 ahead, 5 up and 10
  // to the right. There the view is 20 high and 40 wide, so both coordinates are 0.5 + 0.25 =
  // 0.75. A point behind the camera keeps a negative depth.
  Lua(R"(
    local camera = add(Engine.Camera)
    camera.field_of_view = 90
    camera.transform.position = Vector3(1, 2, 3)
    camera.transform.rotation = Quaternion.Euler(0, 90, 0)
    near(camera:WorldToViewportPoint(Vector3(11, 7, -7)), Vector3(0.75, 0.75, 10))
    near(camera:WorldToScreenPoint(Vector3(-9, 2, 3)), Vector3(40, 20, -10))
    near(camera:ScreenToWorldPoint(Vector3(60, 30, 10)), Vector3(11, 7, -7))
    near(camera:ScreenPointToRay(Vector2(40, 40)).direction, Vector3(0.5 ^ 0.5, 0.5 ^ 0.5, 0))
    camera.orthographic = true
    near(camera:ScreenPointToRay(Vector2(80, 40)).origin, Vector3(1.3, 7, -7))
  )");
}

TEST_F(RenderTest, OwnMaterialsAndBlocksLeaveTheSharedMaterialAlone) {
  AddCamera();
  const int before = Material::live_count();
  // Asking for material gives quad 0 its own copy, and the block overrides the colour of quad 1
  // alone. Quad -1 must still show the shared red.
  Lua(R"(
    local shared = Engine.Material.New(Engine.Shader.Find("Unlit"))
    shared.color = Color(1, 0, 0, 1)
    quads = {}
    for x = -1, 1 do
      local quad = Engine.SceneObject.CreatePrimitive("quad"):GetComponent(Engine.Renderer.GetClassType())
      quad.transform.position, quad.shared_material, quads[x] = Vector3(x, 0, 0), shared, quad
    end
    quads[0].material.color = Color(0, 1, 0, 1)
    local block = Engine.PropertyBlock.New()
    block:SetColor("_Color", Color(1, 1, 1, 1))
    quads[1]:SetPropertyBlock(block)
  )");
  EXPECT_THAT(Look({-1, 0, 0}), IsColor(kRed));
  EXPECT_THAT(Seen({0, 0, 0}), IsColor(kGreen));
  EXPECT_THAT(Seen({1, 0, 0}), IsColor(kWhite));

  Lua("for x = -1, 1 do Engine.Object.Destroy(quads[x].object) end collectgarbage()");
  RunFrames();
  EXPECT_EQ(Material::live_count(), before + 1) << "only the primitives' own material stays";
}

TEST_F(RenderTest, MaterialValuesDriveTheStencilAndDrawsCanBeClipped) {
  AddCamera();
  // The mask writes stencil but no colour, so it stays blue from -0.5 to 0. The red quad spans 0
  // to 1 and passes only in the overlap, up to 0.5.
  AddShape("quad", {}, R"("shader": "UI",
           "floats": {"_StencilRef": 1, "_StencilPass": 2, "_ColorMask": 0})");
  Renderer& masked = AddShape("quad", {0.5f, 0, 0}, R"("shader": "UI", "color": [1, 0, 0],
                              "floats": {"_StencilRef": 1, "_StencilTest": 2})");
  masked.sorting_order = 1;
  Use<RenderLoop>().collecting_overlay.Add([](DrawQueue& queue) {
    // The scale fills the whole diagonal. With 100 in the last entry too, the division by w would
    // undo it.
    Matrix4 huge(100);
    huge[3][3] = 1;
    queue.Add({.mesh = Mesh::Find("quad"),
               .material = Material::FromShader("UI"),
               .transform = huge,
               .scissor = Rect{-5, 2, 10, 3}},
              {});
  });
  EXPECT_THAT(Look({0.25f, 0, 0}), IsColor(kRed));
  EXPECT_THAT(Seen({-0.25f, 0, 0}), IsColor(kBlue));
  EXPECT_THAT(Seen({0.75f, 0, 0}), IsColor(kBlue));
  // The scissor runs from -5 to 5 across and from 2 to 5 upwards, with its far edges excluded:
  // pixel 4 is inside, pixel 5 is not.
  EXPECT_THAT(ScreenPixel(4, 4), IsColor(kWhite));
  EXPECT_THAT(ScreenPixel(5, 4), IsColor(kBlue));
  EXPECT_THAT(ScreenPixel(4, 5), IsColor(kBlue));
}

TEST_F(RenderTest, SpritesShowTheirRectangleAboutTheirPivot) {
  AddCamera();
  Spawn(R"({"name": "Sign", "components": [{"type": "Engine.SpriteRenderer", "sprite": {
      "texture": {"filter_mode": "Point", "size": [3, 1], "pixels": [[0, 0, 0], [1, 0, 0], [1, 1, 1]]},
      "rect": [1, 0, 2, 1], "pivot": [0, 0], "pixels_per_unit": 1}}]})");
  EXPECT_THAT(Look({0.5f, 0.5f, 0}), IsColor(kRed));
  Lua(R"(local sign = Sign:GetComponent(Engine.SpriteRenderer.GetClassType())
         sign.flip_x, sign.color = true, Color(0, 1, 0, 1))");
  // The flip mirrors about the pivot, so the sprite now covers -2 to 0 and its white texel lies at
  // -1.5. White times the tint is green; red would give black.
  EXPECT_THAT(Look({-1.5f, 0.5f, 0}), IsColor(kGreen));
}

TEST_F(RenderTest, UploadsOncePerChangeAndCompilesOnce) {
  AddCamera();
  const auto texture = Make<Texture2D>(1, 1);
  AddQuad({}, kWhite).shared_material()->set_main_texture(texture);
  RunFrames();
  for (const auto counter : {&DrawCounters::texture_uploads, &DrawCounters::mesh_uploads,
                             &DrawCounters::shader_compiles}) {
    EXPECT_EQ(InNextFrame(counter), 0);
  }
  // Both changes fall between two frames, so they share one upload and the last colour wins.
  for (const Color& color : {kRed, kGreen}) {
    texture->SetPixel(0, 0, color);
    texture->Apply();
  }
  EXPECT_EQ(InNextFrame(&DrawCounters::texture_uploads), 1);
  EXPECT_THAT(Seen({}), IsColor(kGreen));
}

TEST_F(RenderTest, ThePoolLendsEachTextureOnceAndFreesIdleOnes) {
  StartEngine();
  Shared<RenderTexture> first = RenderTexture::GetTemporary(8, 8);
  RenderTexture::ReleaseTemporary(first);
  // The second release must not pool the texture twice, or the last request below would get it
  // while it is still lent out.
  RenderTexture::ReleaseTemporary(first);
  EXPECT_NE(RenderTexture::GetTemporary(8, 8, 24), first);
  EXPECT_EQ(RenderTexture::GetTemporary(8, 8), first);
  EXPECT_NE(RenderTexture::GetTemporary(8, 8), first);
  RenderTexture::ReleaseTemporary(first);
  RunSeconds(1);
  EXPECT_EQ(first.use_count(), 1);
}

TEST_F(RenderTest, ImagesSurviveEncoding) {
  StartEngine();
  Texture2D picture(16, 16);
  for (int i = 0; i < 16 * 8; ++i) picture.SetPixel(i % 16, i / 16, {1, 0, 0, 0.2f});
  Texture2D loaded;
  loaded.LoadImage(picture.EncodePng());
  EXPECT_EQ(loaded.GetPixels(), picture.GetPixels());
  loaded.LoadImage(picture.EncodeJpeg(95));
  // JPEG loses a little, most of all near an edge.
  EXPECT_THAT(loaded.GetPixel(8, 1), IsColor(kRed, 0.05f));
  EXPECT_THAT(loaded.GetPixel(8, 14), IsColor(kWhite, 0.05f));
}

TEST_F(RenderTest, BadFilesSizesAndIndexesAreErrors) {
  std::string png = Texture2D(4, 4).EncodePng();
  WriteFile("cut.png", png.substr(0, 40));
  // This alters png itself, so the cut copy is written first. Bytes 16 to 19 of a PNG hold the
  // width, highest byte first: 4 becomes 0x7f7f0004.
  WriteFile("huge.png", png.replace(16, 2, "\x7f\x7f"));
  WriteFile("text.jpg", "no picture");
  WriteFile("odd.glsl", "@shader Odd\n@state _Cull Sideways");
  Lua(R"(
    local load = Engine.Assets.Load
    fails("cut.png: not a readable image", load, "cut.png")
    fails("huge.png: the image has a side of more than", load, "huge.png")
    fails("text.jpg: not a PNG or JPEG", load, "text.jpg")
    fails("gone.png", load, "gone.png")
    fails("odd.glsl:2: _Cull cannot be", load, "odd.glsl")
    fails("cannot be 0 x 4", Engine.Texture2D.New, 0, 4)
    fails("cannot be 4 x 100000", Engine.RenderTexture.New, 4, 100000, 0)
    local mesh = Engine.Mesh.New()
    mesh.vertices = {Vector3(), Vector3(), Vector3()}
    fails("index 3 is beyond the 3 vertices", function() mesh.triangles = {0, 1, 3} end)
  )");
  EXPECT_THAT([&] { AddShape("teapot", {}, ""); }, FailsWith("no Engine.Mesh is named teapot"));
}

TEST_F(RenderTest, ABrokenShaderOrMeshIsOneErrorAndTheFrameGoesOn) {
  WriteFile("shaders/broken.glsl", "@shader Broken\n@fragment\n\nvoid main() { o_color = nope; }");
  AddCamera();
  AddQuad({-1, 0, 0}, kWhite, "Broken");
  AddQuad({}, kRed);
  // Three frames try to draw the broken quad, yet its error may come only once.
  RunFrames(3);
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::ContainsRegex("shaders/broken.glsl: 0:4.*nope")));
  EXPECT_THAT(Seen({}), IsColor(kRed));

  Mesh::Find("cube")->SetVertices(std::array{kOne, -kOne});
  AddShape("cube", {}, R"("shader": "Lit")");
  RunFrames(3);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("beyond the 2 vertices")));
}

TEST_F(RenderTest, LodGroupsChooseByTheSizeOnScreen) {
  Camera& camera = AddCamera();
  camera.orthographic = false;
  camera.field_of_view = 90;
  const Ref<LodGroup> group = SceneObject::New("Tree")->AddComponent<LodGroup>();
  group->size = 10;
  const auto level = [&](float height, const Color& color) {
    Renderer& quad = AddQuad({}, color);
    quad.transform().set_local_scale(kOne * 10.0f);
    return Lod{height, 0, {&quad}};
  };
  group->set_lods({level(0.4f, kRed), level(0.2f, kGreen)});
  // At 90 degrees the view is twice the distance high, so the group fills 10 / 24 = 0.42 of it at
  // 12, 0.38 at 13 and 0.19 at 26. The levels need 0.4 and 0.2; below that nothing shows.
  for (const auto& [distance, color] : {std::pair(12, kRed), {13, kGreen}, {26, kBlue}}) {
    camera.transform().set_position({0, 0, -distance});
    EXPECT_THAT(Look(), IsColor(color)) << distance;
  }
  group->ForceLevel(0);
  EXPECT_THAT(Look(), IsColor(kRed));
}

TEST_F(RenderTest, DebugLinesLastOneFrame) {
  AddCamera();
  DebugLines::Draw({-1, 1, 0}, {1, 1, 0}, kRed);
  EXPECT_THAT(Look(kUp), IsColor(kRed));
  EXPECT_THAT(Look(kUp), IsColor(kBlue));
}

/// Wrecks the scene from inside each rendering callback.
struct Wrecker : ScriptComponent, WillDrawListener, AfterCameraListener {
  void OnWillDraw(Camera& camera) override {
    EXPECT_THAT([&] { camera.Render(); }, FailsWith("already rendering"));
    victim->DestroyNow();
    CreatePrimitive("cube");
  }
  void OnAfterCamera(Camera& camera) override {
    camera.object().DestroyNow();
    object().DestroyNow();
  }

  Ref<SceneObject> victim;
};

TEST_F(RenderTest, CallbacksMayChangeTheSceneWhileItIsDrawn) {
  AddCamera();
  const Ref<Wrecker> wrecker = AddQuad({1, 1, 0}, kRed).object().AddComponent<Wrecker>();
  wrecker->victim = &AddQuad({-1, -1, 0}, kGreen).object();
  Use<RenderLoop>().Listen(*wrecker);
  RunFrames();
  EXPECT_FALSE(wrecker);
  // The wrecker's quad was drawn before it died after the camera, while the victim went early
  // enough to leave background. The next frame has no camera, so it stays black.
  EXPECT_THAT(ScreenPixel(30, 30), IsColor(kRed));
  EXPECT_THAT(ScreenPixel(10, 10), IsColor(kBlue));
  RunFrames();
  EXPECT_THAT(ScreenPixel(30, 30), IsColor(kBlack));
}

}  // namespace
}  // namespace Tessark
