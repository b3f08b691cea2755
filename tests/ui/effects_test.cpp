// Masks, wipes, waves, placement and the small widgets.

#include "platform/render/renderers/mesh_renderer.h"
#include "platform/system/screen.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/graphics/image.h"
#include "support/allocations.h"
#include "support/ui_test.h"
#include "ui/masks/erase_mask.h"
#include "ui/placement/ui_util.h"
#include "ui/waves/waves_ui.h"

namespace Tessark {
namespace {

using WidgetTest = UiTest;

TEST_F(WidgetTest, AHoleShowsAndPassesOnWhatIsBelowIt) {
  Show(
      R"({"name": "Below", "rect": {"size_delta": [200, 200]}, "components": [{"type": "Engine.UI.Image"}]},
    {"name": "Hole", "components": [{"type": "Engine.UI.Image"}, {"type": "HoleMask", "show_mask_graphic": false}],
     "children": [{"name": "Shade", "components": [
       {"type": "MaskImage", "color": [1, 0, 0], "frame": {"object": "Screen/UI/Below"}}]}]})");
  EXPECT_THAT(PixelAt(0, 0), IsColor(kWhite));
  EXPECT_THAT(PixelAt(80, 0), IsColor(kRed));
  Lua(R"(
    local cast = Engine.UI.EventSystem.RaycastAll
    same(cast(Vector2(100, 100))[0].name, "Below"); same(cast(Vector2(180, 100))[0].name, "Shade"))");
}

TEST_F(WidgetTest, AWipeIsSoftClippedToItsTextureAndUploadedOnce) {
  CopyFromShowcase("shaders/ui");
  Show(
      R"({"name": "Fog", "components": [{"type": "Engine.UI.Image", "material": {"shader": "UI/Wipe"}}]})");
  Lua("wipe = add(Tessark.DynamicWipeMask, Fog); wipe:AddWipePoint(Vector2(0.5, 0.5))");
  RunFrames();
  const auto mask = As<Texture2D>(Get<UI::Image>("Fog").material()->GetTexture("_MaskTex"));
  EXPECT_EQ(mask->GetPixel(256, 256).a, 0);
  EXPECT_NEAR(mask->GetPixel(260, 256).a, 0.8f, 0.005f);
  EXPECT_EQ(mask->GetPixel(261, 256).a, 1);
  Lua("wipe:AddWipePointsBetweenTwoPoint(Vector2(0, 0), Vector2(4 / 512, 1 / 512))");
  EXPECT_EQ(mask->GetPixel(2, 0).a, 0);
  EXPECT_GT(mask->GetPixel(2, 1).a, 0);

  const int uploads = Use<DrawCounters>().texture_uploads;
  Lua(R"(
    wipe.textureWidth, wipe.wipeRadius = 1024, Vector2(60, 60)
    wipe:AddWipePointsBetweenTwoPoint(Vector2(0.25, 0.75), Vector2(0.75, 0.75)))");
  RunFrames();
  EXPECT_EQ(Use<DrawCounters>().texture_uploads, uploads + 1);
  EXPECT_THAT(PixelAt(25, 25), IsColor(kBlack));
  EXPECT_THAT(PixelAt(-45, 25), IsColor(kWhite));
}

TEST_F(WidgetTest, ACardIsScratchedAlongADragAndFinishesAtItsRate) {
  Show(R"({"name": "Card", "active": false, "components": [{"type": "Engine.UI.RawImage"},
    {"type": "Tessark.EraseMask", "brushSize": 10, "uiTex": {"object": "Screen/UI/Card"}}]})");
  Get<UI::RawImage>("Card").texture = Make<Texture2D>(100, 100);
  Lua(R"(
    Card:SetActive(true)
    card = get(Card, Tessark.EraseMask)
    card:RegisterLuaObj({OnGuaGuaLePointerUp = function(_, percent) hear(math.floor(percent)) end},
                        get(CameraUI, Engine.Camera))
    card.eraserStartEvent = DelegateFactory.EngineEvents_Action(function() hear("start") end)
    card.eraserEndEvent = DelegateFactory.EngineEvents_Action(function() hear("end") end)
    near(card:Beizier(Vector2(0, 8), Vector2(), Vector2(4, 0), 2)[1], Vector2(1, 4))
    fails("segments", card.Beizier, card, Vector2(), Vector2(), Vector2(), 0)
    fails("finite", card.Beizier, card, Vector2(0 / 0, 0), Vector2(), Vector2(), 1))");
  Tap({-30, 0});
  Tap({-30, 0});
  EXPECT_EQ(TakeHeard(), "start 3 3");
  Press({-30, 0});
  MoveTo({-19, 0});
  const int uploads = Use<DrawCounters>().texture_uploads;
  MoveTo({40, 0});
  EXPECT_EQ(Use<DrawCounters>().texture_uploads, uploads + 1);
  EXPECT_THAT(PixelAt(10, 0), IsColor(kBlack));
  EXPECT_THAT(PixelAt(10, 15), IsColor(kWhite));
  Lua(R"(
    card:getTransparentPercent(); assert(Card.active)
    card.rate = 10; card:getTransparentPercent(); card:getTransparentPercent(); assert(not Card.active))");
  EXPECT_EQ(TakeHeard(), "end");
}

TEST_F(WidgetTest, WavesMoveOnlyTheirEdgeStayBoundedAndAllocateNothing) {
  Show(R"({"name": "Sea", "rect": {"size_delta": [200, 100]},
           "components": [{"type": "Engine.UI.Image"}, {"type": "Tessark.WavesUI"}]})");
  UI::Image& sea = Get<UI::Image>("Sea");
  const auto heights = [&] {
    const auto [low, high] =
        std::ranges::minmax(sea.mesh().vertices, {}, [](auto& v) { return v.position.y; });
    return Vector2(low.position.y, high.position.y);
  };
  EXPECT_EQ(sea.mesh().vertices.size(), 1200);
  EXPECT_THAT(heights(), IsNear(Vector2(-50, 60), 0.3f));
  EXPECT_EQ(CountAllocations([&] { sea.Rebuild(1); }), 0);
  Lua(R"(
    waves = get(Sea, Tessark.WavesUI)
    local directions = Tessark.WavesUI.enumWavesDirection
    waves:ChangeWaveDirection("WavesTop")
    assert(waves.waveDirection == directions.WavesTop)
    fails("#1 to 'ChangeWaveDirection' (Tessark.WavesUI.enumWavesDirection has no value Up, only NONE, WavesTop,",
          function() waves:ChangeWaveDirection("Up") end)
    waves:ChangeWaveDirection(directions.WavesBottom); waves:ChangeWaveDirection(9)
    assert(waves.waveDirection == directions.WavesBottom)
    waves.wavesHeight = 300)");
  RunSeconds(1);
  EXPECT_GE(heights().x, -350);
  sea.rect_transform().set_size_delta({0, 100});
  RunFrames();
  EXPECT_THAT(heights(), IsNear(Vector2(-50, 50)));
}

TEST_F(WidgetTest, TheCountdownFlattensAndLowersItsWavesAndStopsAtZero) {
  Show(R"({"name": "Layer", "components": [{"type": "Tessark.WavesUI"}, {"type": "Engine.UI.Text"},
    {"type": "Tessark.WavesProgress", "wavesBack": {"object": "Screen/UI/Layer"},
     "wavesFront": {"object": "Screen/UI/Layer"}, "txtProgress": {"object": "Screen/UI/Layer"}}]})");
  Lua("CameraUI:SetActive(false); Engine.Time.time_scale = 60");
  RunFrames(10);
  Lua(R"(
    same(get(Layer, Engine.UI.Text).text, "49%"); near(Layer.transform.position.y, -25, 0.1)
    near(get(Layer, Tessark.WavesUI).wavesHeight, 6.5, 0.02))");
  RunFrames(20);
  Lua("same(get(Layer, Engine.UI.Text).text, '0%')");
}

TEST_F(WidgetTest, AnAuthoredCallCarriesAToggleIntoItsAnimator) {
  Show(R"({"name": "Switch", "components": [{"type": "EmptyRaycast"},
    {"type": "Engine.Animator", "parameters": {"is_on": 0}},
    {"type": "ToggleAnim", "animator": {"object": "Screen/UI/Switch"}},
    {"type": "Engine.UI.Toggle",
     "on_value_changed": {"calls": [[{"object": "Screen/UI/Switch"}, "OnToggle"]]}}]})");
  Tap({0, 0});
  Lua("assert(get(Switch, Engine.Animator):GetBool('is_on'))");
}

TEST_F(WidgetTest, TheCentredUiPositionKeepsTheWidthOnlyOnTallScreens) {
  StartGame();
  const std::pair<glm::ivec2, Vector3> cases[] = {
      {{1080, 1920}, {540, 960, 0}}, {{1080, 2340}, {540, 1170, 0}}, {{1440, 1920}, {720, 960, 0}}};
  for (const auto& [screen, corner] : cases) {
    Screen::SetResolution(screen.x, screen.y);
    Lua("Tessark.GameMgr.SetUIUtilInitParam()");
    EXPECT_THAT(UIUtil::ViewportPosToUIPosCenter({1, 1, 0}), IsNear(corner, 0.01f));
  }
}

TEST_F(WidgetTest, ALabelFollowsItsObjectAndStaysWhileThatIsOutOfView) {
  Show(R"({"name": "Label"}, {"name": "Badge"}, {"name": "Hero", "position": [20, 30, 0]})");
  Use<UIUtil>().ui_world_rate = 200 / UIUtil::design_height;
  Lua(R"(
    local follow = add(UpdateUIPosition, Label)
    follow:SetAllSenceObjAndCamera(Hero, get(CameraUI, Engine.Camera))
    follow:SetDiffPos(0, 5); follow:SetHideGameObj(Badge))");
  RunFrames();
  Lua("assert(Badge.active); Hero.transform.local_position = Vector3(150, 0, 0)");
  RunFrames();
  Lua("assert(not Badge.active); near(Label.transform.position, Vector3(20, 35, 0), 0.01)");
}

TEST_F(WidgetTest, AMaskGivesItsEdgesAndADepthItsOrderToTheMeshesBelow) {
  Show(
      R"({"name": "Window", "rect": {"size_delta": [960, 480]}, "components": [{"type": "UIDepth", "isUI": false, "order": 7}],
    "children": [{"name": "Solid", "components": [{"type": "Engine.MeshRenderer", "shared_material": {"shader": "Unlit"}}]}]})");
  SceneObject::Find("CanvasUI")->GetComponent<UI::CanvasScaler>()->set_enabled(false);
  RunFrames();
  Lua("add(TessarkMask, Window):ResetMaskRange()");
  MeshRenderer& solid = Get<MeshRenderer>("Solid");
  EXPECT_NEAR(solid.shared_material()->GetFloat("_MinX"), -0.5f, 1e-4f);
  EXPECT_NEAR(solid.shared_material()->GetFloat("_MaxY"), 0.25f, 1e-4f);
  EXPECT_EQ(solid.sorting_order, 7);
}

TEST_F(WidgetTest, AButtonPressedByTwoFingersGrowsBackToItsRestScale) {
  Show(
      R"({"name": "Ok", "components": [{"type": "EmptyRaycast"}, {"type": "Engine.UI.Button"}, {"type": "Tessark.ButtonDoScale"}]})");
  for (const int finger : {0, 1}) {
    Press({0, 0}, finger);
    RunSeconds(0.2);
    Lua("near(Ok.transform.local_scale.x, 0.9)");
  }
  for (const int finger : {0, 1}) Release({0, 0}, finger);
  RunSeconds(0.2);
  Lua("near(Ok.transform.local_scale.x, 1)");
}

TEST_F(WidgetTest, AClickedFieldIsSelectedAgainWithItsCaretInPlace) {
  Show(R"({"name": "Field", "components": [{"type": "Engine.UI.Text", "font_size": 20},
    {"type": "Engine.UI.InputField", "text": "一二三", "text_component": {"object": "Screen/UI/Field"}},
    {"type": "Tessark.ClickSelectInputField"}]})");
  Input::FeedMouseMove({90, 100});
  Input::FeedMouseButton(kLeftButton, true);
  Input::FeedMouseButton(kLeftButton, false);
  RunFrames(3);
  Lua(R"(
    local field = get(Field, Engine.UI.InputField)
    assert(field.is_focused); same(field.selection_anchor_position, 2); same(field.caret_width, 3))");
  EXPECT_THAT(TakeLog(), Contains("OnSelect:Field"));
}

TEST_F(WidgetTest, AWideTextSlidesAndATreeNodeKeepsOneLinePerPredecessor) {
  Show(R"({"components": [{"type": "DynamicText", "move_speed": 10}],
           "children": [{"name": "Wide", "rect": {"size_delta": [200, 30]}}]},
    {"name": "Root", "position": [30, 0, 0]},
    {"name": "Leaf", "components": [{"type": "TreeDesignNode",
       "predecessorNodeList": [[{"object": "Screen/UI/Root"}, "to root"], [null, "lost"]]}],
     "children": [{"name": "name", "components": [{"type": "Engine.UI.TextMeshLabel"}]},
                  {"name": "line_content", "children": [{}, {}, {}, {}]}]})");
  Lua(R"(
    same(Wide.transform.local_position.x, 45)
    local lines = line_content.transform
    same(lines.child_count, 2); assert(not lines:Find("lost").object.active)
    near(lines:Find("to root").up, Vector3(1, 0, 0)); same(get(name, Engine.UI.TextMeshLabel).text, "Leaf"))");
  RunSeconds(1);
  Lua("same(Wide.transform.local_position.x, -55)");
  RunSeconds(0.5);
  Lua("same(Wide.transform.local_position.x, 55)");
}

TEST_F(WidgetTest, AFontListsOneGlyphPerUtf16Unit) {
  Lua(R"(
    local infos = FontUtil.GetCharacterInfos("中😀", Engine.UI.Font.default, 40)
    same(infos.Length, 3); same(infos[0].ch, "中"); near(infos[0].characterInfo.advance, 40))");
}

}  // namespace
}  // namespace Tessark
