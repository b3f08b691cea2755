// Rectangles, canvases, graphics and text.

#include "platform/base/utf8.h"
#include "platform/system/screen.h"
#include "platform/ui/canvas_system.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/text/text.h"
#include "support/ui_test.h"

namespace Tessark {
namespace {

using CanvasTest = UiTest;

TEST_F(CanvasTest, ARectangleFollowsItsAnchorsAndItsTransform) {
  // The bar stretches along the panel's top edge: its width is 100 - 20 = 80, and its pivot lies
  // at 30 - 5 = 25 above the panel's centre.
  Show(R"({"name": "Panel", "rect": {"size_delta": [100, 60]}, "children": [
    {"name": "Bar", "rect": {"anchor_min": [0, 1], "anchor_max": [1, 1], "pivot": [0.5, 1],
                             "size_delta": [-20, 10], "anchored_position": [0, -5]}}]})");
  // Setting the local position rewrites the anchored one: 20 is 10 below the panel's top at 30,
  // hence -10. When the panel grows to 200 by 100, that offset stays and the bar moves to 50 - 10
  // = 40. Under the canvas, whose top is at 100, the copy lands at 90. With `false`, SetParent
  // keeps the values relative to the anchors; with `true`, it keeps the place in the world.
  Lua(R"(
    local panel, bar = get(Panel, Engine.UI.RectTransform), get(Bar, Engine.UI.RectTransform)
    same(bar.rect.width, 80); near(Bar.transform.local_position, Vector3(0, 25, 0))
    Bar.transform.local_position = Vector3(3, 20, 0)
    near(bar.anchored_position, Vector2(3, -10))
    panel.size_delta = Vector2(200, 100)
    same(bar.rect.width, 180); near(Bar.transform.local_position, Vector3(3, 40, 0))

    local copy = Engine.Object.Instantiate(Bar)
    copy.transform:SetParent(UI.transform, false)
    near(copy.transform.local_position, Vector3(3, 90, 0))
    Bar.transform:SetParent(UI.transform, true)
    Panel.transform.local_position = Vector3(0, -30, 0)
    local place = Bar.transform.position
    Bar.transform:SetParent(Panel.transform, true)
    near(Bar.transform.position, place)
    fails("finite", function() bar.pivot = Vector2(0 / 0, 0) end))");
}

TEST_F(CanvasTest, AnEmptyCanvasFitsTheScreenAndStartsNoDrawing) {
  // The launch settings must be in place before the first frame starts the engine.
  launch.screen_width = 540;
  launch.screen_height = 1200;
  RunFrames(2);
  const Ref<SceneObject> canvas = SceneObject::Find("CanvasUI");
  // The canvas is 1080 units wide on a screen of 540 pixels, a scale of 0.5, so 1200 pixels of
  // height become 2400 units. At 270 pixels the scale is 270 / 1080 = 0.25.
  EXPECT_THAT(UI::RectTransform::Of(*canvas).rect().size(), IsNear(Vector2(1080, 2400)));
  Screen::SetResolution(270, 480);
  RunFrames();
  EXPECT_THAT(canvas->transform().local_scale(), IsNear(Vector3(0.25f)));
  // Laying out a canvas with nothing to draw must not create the graphics device.
  EXPECT_EQ(existing_service<Device>, nullptr);
}

TEST_F(CanvasTest, GraphicsAreDrawnInOrderWithTheirGroupsAndSortingOverrides) {
  // Raised comes first among its siblings, so without its sorting order Back would cover it. Front
  // is green at half alpha over red, which gives (0.5, 0.5, 0).
  Show(R"(
    {"name": "Raised", "rect": {"size_delta": [20, 20], "anchored_position": [-40, 0]}, "components": [
      {"type": "Engine.UI.Canvas", "override_sorting": true, "sorting_order": 1},
      {"type": "Engine.UI.Image", "color": [0, 0, 1]}]},
    {"name": "Back", "components": [{"type": "Engine.UI.Image", "color": [1, 0, 0]}]},
    {"name": "Group", "components": [{"type": "Engine.UI.CanvasGroup", "alpha": 0.5}], "children": [
      {"name": "Front", "rect": {"size_delta": [20, 20], "anchored_position": [0, 30]},
       "components": [{"type": "Engine.UI.Image", "color": [0, 1, 0]}]}]})");
  Spawn(R"({"name": "Overlay", "components": [{"type": "Engine.UI.Canvas"}], "children": [
    {"rect": {"anchor_min": [1, 0], "anchor_max": [1, 0]}, "components": [{"type": "Engine.UI.Image"}]}]})");
  RunFrames();
  EXPECT_THAT(PixelAt(0, -30), IsColor(kRed));
  EXPECT_THAT(PixelAt(0, 30), IsColor({0.5f, 0.5f, 0}));
  EXPECT_THAT(PixelAt(-40, 0), IsColor(kBlue));
  EXPECT_THAT(PixelAt(90, -90), IsColor(kWhite));
  EXPECT_THAT(PixelAt(90, 90), IsColor(kBlack));
  // With Back hidden, Front blends with the black background instead.
  Lua("Back:SetActive(false) Front.transform.local_position = Vector3(0, -30, 0)");
  RunFrames();
  EXPECT_THAT(PixelAt(0, -30), IsColor({0, 0.5f, 0}));
}

TEST_F(CanvasTest, NestedMasksClipPixelsAndRayCastsAndFollowTheMaterial) {
  // Outer covers -50 to 50 both ways, and Inner covers 0 to 100 across and -20 to 20 up. Fill is
  // larger than both, so it shows just where they overlap, from 0 to 50 across.
  Show(R"(
    {"name": "Outer", "components": [{"type": "Engine.UI.Image", "color": [0, 0, 1]}, {"type": "Engine.UI.Mask"}],
     "children": [
      {"name": "Inner", "rect": {"anchored_position": [50, 0], "size_delta": [100, 40]},
       "components": [{"type": "Engine.UI.Image"}, {"type": "Engine.UI.Mask", "show_mask_graphic": false}],
       "children": [{"name": "Fill", "rect": {"size_delta": [400, 400]}, "components": [{"type": "Engine.UI.Image"}]}]},
      {"name": "After", "rect": {"anchored_position": [0, -15], "size_delta": [400, 6]},
       "components": [{"type": "Engine.UI.Image", "color": [0, 1, 0]}]}]})");
  const Shared<Material> material = Material::FromShader("UI");
  Get<UI::Image>("Fill").set_material(material);
  RunFrames();
  // The colour changes after a frame has already been drawn with this material, so a masked
  // graphic has to pick up later changes too.
  material->set_color(kRed);
  RunFrames();
  EXPECT_THAT(PixelAt(25, 0), IsColor(kRed));
  EXPECT_THAT(PixelAt(25, 40), IsColor(kBlue));
  EXPECT_THAT(PixelAt(75, 0), IsColor(kBlack));
  // This point lies inside Inner as well, but After is masked by Outer alone. Inner's mask must
  // therefore be undone before After is drawn.
  EXPECT_THAT(PixelAt(25, -15), IsColor(kGreen));
  EXPECT_THAT(PixelAt(-75, -15), IsColor(kBlack));
  // Ray casts take screen pixels from the corner, so (125, 100) is the point (25, 0) above. It
  // meets Fill, Inner and Outer; Inner counts although its own graphic is hidden.
  Lua(R"(
    local cast = Engine.UI.EventSystem.RaycastAll
    same(cast(Vector2(125, 100)).Length, 3); same(cast(Vector2(125, 100))[0].name, "Fill")
    same(cast(Vector2(175, 100)).Length, 0))");
}

TEST_F(CanvasTest, ASpritesBorderIsNotStretched) {
  Show(
      R"({"name": "Frame", "rect": {"size_delta": [160, 160]}, "components": [{"type": "Engine.UI.Image"}]})");
  const auto texture = Make<Texture2D>(12, 12);
  // Red fills 4 of the 12 columns. Stretched over 160 units without a border, it reaches from -80
  // to about -27, so -50 is red.
  for (int y = 0; y < 12; ++y) {
    for (int x = 0; x < 4; ++x) texture->SetPixel(x, y, kRed);
  }
  const Shared<Sprite> sprite = Get<UI::Image>("Frame").sprite = Sprite::Create(texture);
  RunFrames();
  EXPECT_THAT(PixelAt(-50, 0), IsColor(kRed));
  // Five texture pixels at the left now keep their size, and red ends near -76. The border is one
  // column wider than the red, so the stretched middle holds none of it.
  sprite->border = {5, 5, 5, 5};
  RunFrames();
  EXPECT_THAT(PixelAt(-79, 0), IsColor(kRed));
  EXPECT_THAT(PixelAt(-50, 0), IsColor(kWhite));
}

TEST_F(CanvasTest, AThousandImagesAreOneDrawAndAStillFrameRebuildsNothing) {
  Show(R"({"name": "Label", "components": [{"type": "Engine.UI.Text", "text": "still"}]})");
  Lua(R"(
    for i = 1, 1000 do
      last = add(Engine.UI.Image)
      last.transform:SetParent(UI.transform, false)
      last.rect_transform.size_delta = Vector2(4, 4)
    end)");
  RunFrames();
  const DrawCounters& counters = Use<DrawCounters>();
  const auto changes = [&] {
    // The values are copied into an array, because `counters` is a reference that goes on
    // counting.
    return std::array{Use<UI::CanvasSystem>().rebuilt_meshes(), counters.mesh_uploads,
                      counters.texture_uploads, counters.shader_compiles};
  };
  const std::array before = changes();
  const int draws = counters.draw_calls;
  RunFrames();
  // One draw is for the label and one for the thousand images.
  EXPECT_EQ(counters.draw_calls - draws, 2);
  EXPECT_EQ(changes(), before);

  Lua("last.color = Color(1, 0, 0)");
  RunFrames();
  // A new colour costs one mesh rebuild and one upload, with no new texture or shader. The images
  // share one place, and `last` is drawn on top of the others there.
  EXPECT_THAT(changes(), ElementsAre(before[0] + 1, before[1] + 1, before[2], before[3]));
  EXPECT_THAT(PixelAt(0, 0), IsColor(kRed));
}

class TextTest : public UiTest {
 protected:
  void SetUp() override {
    Show(R"({"name": "Label", "rect": {"size_delta": [100, 150]},
             "components": [{"type": "Engine.UI.Text", "font_size": 20}]})");
  }

  UI::Text& label() { return Get<UI::Text>("Label"); }

  /// The rectangle of each quad.
  std::vector<Rect> Lay(std::string text) {
    // The mesh is brought up to date during a frame, so it can be read only after one has run.
    label().set_text(std::move(text));
    RunFrames();
    std::vector<Rect> quads;
    const std::vector<UI::Vertex>& vertices = label().mesh().vertices;
    // Each quad has four vertices, with the third opposite the first, so these two give the
    // rectangle.
    for (size_t i = 0; i < vertices.size(); i += 4) {
      const Vector2 low = vertices[i].position;
      const Vector2 size = Vector2(vertices[i + 2].position) - low;
      quads.push_back({low.x, low.y, size.x, size.y});
    }
    return quads;
  }

  /// The sum of the screen's red.
  float Ink() {
    float ink = 0;
    for (const Color& pixel : Screenshots::Read()->GetPixels()) ink += pixel.r;
    return ink;
  }
};

TEST_F(TextTest, EachVisibleUnitIsOneQuad) {
  // White space and valid tags give no quad, while an unknown tag or a bad value is shown as it
  // was typed. The emoji counts as two, like its two UTF-16 units. The cut-off sequence gives one
  // quad for each of its two bytes, and one for the z.
  const std::pair<const char*, size_t> cases[] = {
      {"a b\tc\r\nd", 4},
      {"<b><i>a</i></b><size=9><color=red>b</color></size>", 2},
      {"中文", 2},
      {"a😀", 3},
      {"a<quad Size=10 Width=2>", 2},
      {"<u>1<2", 6},
      {"\xE4\xB8z", 3},
      {"<size=x>", 8}};
  for (const auto& [text, quads] : cases) EXPECT_EQ(Lay(text).size(), quads) << text;
  label().rich_text = false;
  EXPECT_EQ(Lay("<b>").size(), 3);
}

TEST_F(TextTest, LinesBreakAtWordsOrBetweenChineseAndAreAlignedAndCut) {
  std::vector<Rect> quads = Lay("aaaa aaaaaa");
  // The space has no quad, so index 4 is the first letter of the second word.
  EXPECT_EQ(quads[4].x, quads[0].x);
  EXPECT_LT(quads[4].max().y, quads[3].y);
  quads = Lay("国国国国国，国");
  // Five characters of 20 fill the width of 100, but the comma may not begin a line. The fifth
  // character goes down with it.
  EXPECT_EQ(quads[4].x, quads[0].x) << "a comma takes its neighbour to the next line";
  // Six whole lines fit into the height of 150; the preferred height still counts all nine.
  EXPECT_EQ(Lay("1\n2\n3\n4\n5\n6\n7\n8\n9").size(), 6);
  EXPECT_GT(label().preferred_height(), 200);

  label().alignment = UI::TextAlignment::kLowerRight;
  quads = Lay("<quad size=30 width=2>");
  EXPECT_THAT(quads[0].size(), IsNear(Vector2(60, 30)));
  EXPECT_EQ(quads[0].max().x, 50);
  EXPECT_NEAR(quads[0].y, -75, 4);
}

TEST_F(TextTest, GlyphsAreUprightAndStyledAndSurviveTheAtlasGrowing) {
  const Rect letter = Lay("<size=100><color=#f00>L</color></size>")[0];
  const auto at = [&](float x, float y) {
    return PixelAt(ToInt(letter.x + letter.width * x), ToInt(letter.y + letter.height * y));
  };
  // The foot of the L reaches far to the right while its top does not, so these two points tell an
  // upright glyph from one turned upside down.
  EXPECT_THAT(at(0.8f, 0.06f), IsColor(kRed));
  EXPECT_THAT(at(0.8f, 0.94f), IsColor(kBlack));

  const float plain = Ink();
  const uint32_t version = label().font->atlas().version();
  label().font->RequestCharacters(U"天地玄黄宇宙洪荒", 400);
  // Without a new atlas version, the check below would prove nothing about growing.
  ASSERT_NE(label().font->atlas().version(), version);
  RunFrames();
  EXPECT_NEAR(Ink(), plain, 1);
  Lay("<size=100><b>L</b></size>");
  EXPECT_GT(Ink(), plain * 1.15f);
  const float upright = Lay("<size=100>l")[0].width;
  EXPECT_GT(Lay("<size=100><i>l")[0].width, upright + 8);
}

TEST_F(TextTest, ABrokenFontIsOneErrorThatNamesItsFile) {
  WriteFile("broken.ttf", "not a font");
  EXPECT_THAT(
      [&] {
        Spawn(R"({"components": [{"type": "Engine.UI.Text", "font": {"asset": "broken.ttf"}}]})");
      },
      FailsWith("broken.ttf: it is not a scalable font"));
  label().font = nullptr;
  EXPECT_THAT(Lay("unseen"), IsEmpty());
}

TEST(Utf8Test, WhatIsNotACharacterBecomesTheReplacement) {
  EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé中😀")), "aé中😀");
  // These are a lone continuation byte, an overlong form, a surrogate, a value above U+10FFFF and
  // a sequence cut short. Decoding puts one replacement for each byte, not one for each sequence.
  for (const std::string bytes :
       {"\x80", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE4\xB8"}) {
    EXPECT_EQ(DecodeUtf8(bytes), std::u32string(bytes.size(), kReplacementCharacter));
  }
}

}  // namespace
}  // namespace Tessark
