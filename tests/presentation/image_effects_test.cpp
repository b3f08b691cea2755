/*
 * Renders small scenes through a camera carrying image effects and checks the pixels, draw calls
 * and textures that result. AddEffect puts an effect on the camera and hands it to Lua, whose
 * changes show in the next frame drawn. Most scenes have a plain blue or dark background, so
 * expected colours can be worked out by hand. The resolution tests add a probe behind the setting
 * that notes how wide the camera drew.
 */
#include <span>
#include <utility>

#include "platform/system/screen.h"
#include "platform/ui/graphics/image.h"
#include "presentation/image_effects/bloom.h"
#include "presentation/image_effects/camrea_resolution_setting.h"
#include "presentation/image_effects/map_dynamic_mask.h"
#include "presentation/image_effects/multi_post_process.h"
#include "presentation/image_effects/radial_blur_screen_filter.h"
#include "presentation/image_effects/rain_screen_filter.h"
#include "support/draw_test.h"

namespace Tessark {
namespace {

class ImageEffectsTest : public DrawTest {
 protected:
  /// Puts the effect on the camera; the scripts get it as `effect`.
  template <class T>
  T& AddEffect(const std::string& members) {
    // The members may not be empty, because the comma after the type is fixed.
    const std::string json = fmt::format(R"(, {{"type": "{}", {}}})", TypeOf<T>().name, members);
    T& effect = *AddCamera(json).object().template GetComponent<T>();
    // A Lua global, so a second call in the same test would take the name over.
    SetGlobal("effect", Value(effect));
    return effect;
  }
};

TEST_F(ImageEffectsTest, TheGlowSurroundsWhatIsBrighterThanTheThreshold) {
  launch.screen_width = launch.screen_height = 256;
  AddEffect<Bloom>(R"("m_Shader": "Tessark/Bloom")");
  Camera::main()->background_color = kBlack;
  AddQuad({-1, 1, 0}, kRed);
  // A green of 0.6 lies below the default threshold and above the 0.3 set later, so this quad
  // starts to glow when the threshold drops.
  AddQuad({1, -1, 0}, {0, 0.6f, 0, 1});
  // The point is just outside the red quad; it is black when the glow is off, as a later check
  // shows.
  EXPECT_GT(Look({-0.4f, 1, 0}).r, 0.1f);
  EXPECT_GT(Seen({-1, 0.4f, 0}).r, 0.1f);
  EXPECT_THAT(Seen({0.4f, -1, 0}), IsColor(kBlack));
  EXPECT_THAT(Seen({1, -1, 0}), IsColor(Color{0, 0.6f, 0}));

  Lua("effect:SetParameters(2, 0.3)");
  EXPECT_GT(Look({0.4f, -1, 0}).g, 0.05f);
  // The threshold can be left out. A strength of 0 removes the glow altogether.
  Lua("effect:SetParameters(0)");
  EXPECT_THAT(Look({-0.4f, 1, 0}), IsColor(kBlack));
  // The record is the component's own, which it reads afresh for every image.
  Lua("local p = effect.parameters p._Scaler = 2 p._Threshhold = 0.3 "
      "same(effect.parameters._Scaler, 2)");
  EXPECT_GT(Look({0.4f, -1, 0}).g, 0.05f);
}

TEST_F(ImageEffectsTest, TheBloomChainHasItsSizesAndReusesItsNineTextures) {
  launch.screen_width = 270;
  launch.screen_height = 480;
  Bloom& bloom = AddEffect<Bloom>(R"("m_Shader": "Tessark/Bloom")");
  // The second frame creates none, so the chain must hand its temporary textures back after each
  // image.
  EXPECT_EQ(InNextFrame(&DrawCounters::render_textures_created), 9 + 2) << "and camera and screen";
  EXPECT_EQ(InNextFrame(&DrawCounters::render_textures_created), 0);
  EXPECT_EQ(InNextFrame(&DrawCounters::draw_calls), 16);

  const Shared<Material> material = bloom.m_Material;
  const std::pair<const char*, int> sides[] = {{"_MainTex0", 64},
                                               {"_MainTex1", 32},
                                               {"_MainTex2", 16},
                                               {"_MainTex3", 16},
                                               {"_BloomTex", 64}};
  for (const auto& [name, side] : sides) {
    EXPECT_EQ(material->GetTexture(name)->size(), Vector2(side)) << name;
  }
  // The second component is the aspect ratio, 270 / 480 = 0.5625.
  EXPECT_EQ(material->GetVector("_scaler"), Vector4(0, 0.5625f, 0, 0));

  // A material once set is kept; a second InitMaterial has no effect.
  bloom.InitMaterial(Material::FromShader("Unlit"));
  EXPECT_EQ(bloom.m_Material, material);
}

TEST_F(ImageEffectsTest, ABloomThatCannotRunCopiesTheImage) {
  Bloom& bloom = AddEffect<Bloom>(R"("m_Shader": "Tessark/Bloom")");
  // Three pixels are too narrow for the chain, which leaves a single copying draw; four are enough
  // for all 16. The blue is already at full strength, so the glow cannot change it.
  for (const int side : {3, 4}) {
    Screen::SetResolution(side, 40);
    EXPECT_EQ(InNextFrame(&DrawCounters::draw_calls), side < 4 ? 1 : 16);
    EXPECT_THAT(Seen({}), IsColor(kBlue));
  }
  bloom.m_Material = nullptr;
  EXPECT_THAT(Look(), IsColor(kBlue));
  // The shader lacks the passes that the chain needs. The image is still copied, and the error
  // comes once.
  bloom.m_Material = Material::FromShader("Unlit");
  EXPECT_THAT(Look(), IsColor(kBlue));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Unlit has no pass 1")));
}

TEST_F(ImageEffectsTest, MultiPostProcessRunsTheStepsThatAreOn) {
  AddEffect<MultiPostProcess>(R"("m_Shader": "Tessark/Bloom", "parameters": {"_Brightness": 0.5})");
  Camera::main()->background_color = {0, 0, 0.8f, 1};
  // The bloom adds 0.8 * (0.15 / 0.35) * 1.06 * 0.985, and nothing to the darkened image.
  const std::tuple<bool, bool, int, float> cases[] = {{false, false, 1, 0.8f},
                                                      {true, false, 1, 0.4f},
                                                      {false, true, 16, 1},
                                                      {true, true, 17, 0.4f}};
  for (const auto& [adjust, glow, draws, blue] : cases) {
    Lua(fmt::format("effect.parameters._EnableBSC = {} effect.parameters._EnableBloom = {}", adjust,
                    glow));
    EXPECT_EQ(InNextFrame(&DrawCounters::draw_calls), draws);
    EXPECT_THAT(Seen({}), IsColor(Color{0, 0, blue}));
  }
}

TEST_F(ImageEffectsTest, FiltersRunInTheOrderOfTheirComponents) {
  // Blue reversed is (1, 1, 0), and the tint then halves the red. Tinting first would leave the
  // blue as it is and end with a red of 1, so the result tells the order. The middle filter has no
  // material and must pass the image on.
  AddCamera(R"(, {"type": "Tessark.ReverseColor", "material": {"shader": "Tessark/ReverseColor"}},
      {"type": "PostProcess"},
      {"type": "PostProcess", "material": {"shader": "Unlit", "color": [0.5, 1, 1]}})");
  EXPECT_THAT(Look(), IsColor(Color{0.5f, 1, 0}));
  Lua("Eye:GetComponent(Tessark.ReverseColor.GetClassType()).effectEnable = false");
  EXPECT_THAT(Look(), IsColor(kBlue));
}

TEST_F(ImageEffectsTest, TheRainFeedsItsShaderOnlyWhileItIsOn) {
  auto& rain = AddEffect<RainScreenFilter>(R"("material": {"shader": "Tessark/Rain"})");
  EXPECT_THAT(Look(), IsColor(kBlue));
  // The filter is off, so its clock has not moved from the starting value.
  EXPECT_EQ(rain.TimeX, 1);

  Lua("effect.effectEnable, effect.Speed, effect.Size, effect.DropOnOff = true, 4, 5, 8");
  // One frame adds about 0.017, which takes the clock past 100 and back to 0; the shader must
  // receive the wrapped value.
  rain.TimeX = 99.99f;
  EXPECT_THAT(Look(), Not(IsColor(kBlue)));
  for (const auto& [name, value] :
       {std::pair("_TimeX", 0), {"_Value", 1}, {"_Value4", 4}, {"_Value5", 5}, {"_Value8", 8}}) {
    EXPECT_EQ(rain.material->GetFloat(name), value) << name;
  }
  EXPECT_EQ(rain.material->GetVector("_ScreenResolution"), Vector4(40, 40, 0, 0));
}

TEST_F(ImageEffectsTest, TheRadialBlurSmearsAwayFromItsPoint) {
  // With MovX at 0 the smear runs to the right, so the left side of the quad has to stay clear.
  AddEffect<RadialBlurScreenFilter>(
      R"("material": {"shader": "Tessark/RadialBlur"}, "Intensity": 1, "MovX": 0)");
  AddQuad({}, kRed);
  EXPECT_GT(Look({1, 0, 0}).r, 0.2f);
  EXPECT_THAT(Seen({-1, 0, 0}), IsColor(kBlue));
}

TEST_F(ImageEffectsTest, ScriptsSteerThePostProcessingVolume) {
  AddCamera().background_color = {0.5f, 0.5f, 0, 1};
  // Each setting is a value and a flag that says whether it is overridden. The bloom starts at
  // intensity 0 and the grading is inactive, so the first image is unchanged.
  Spawn(R"({"name": "Volume", "components": [{"type": "Tessark.CustomSetPostProcessing"},
      {"type": "Engine.PostProcessVolume", "profile": {
        "bloom": {"intensity": [0, true], "threshold": [0.25, true]},
        "color_grading": {"active": false, "color_filter": [[0, 1, 1], true]}}}]})");
  EXPECT_THAT(Look(), IsColor(Color{0.5f, 0.5f, 0}));
  Lua(R"(local setter = Volume:GetComponent(Tessark.CustomSetPostProcessing.GetClassType())
         setter:SetIntensity(1)
         setter:SetColor(Color(0, 0, 0, 1)))");
  EXPECT_THAT(Look(), IsColor(Color{0.75f, 0.75f, 0})) << "the colour is not overridden";
  // With the grading on, the profile's own filter (0, 1, 1) takes the red away. It is still in
  // place, so the black given to SetColor did not replace it.
  Lua("Tessark.Util.SetProcessBloom(Volume, false) Tessark.Util.SetColorGrading(Volume, true)");
  EXPECT_THAT(Look(), IsColor(Color{0, 0.5f, 0}));

  Lua(R"(fails("Eye has no post-processing volume", Tessark.Util.SetProcessBloom, Eye, true)
         add(Tessark.CustomSetPostProcessing, Eye))");
  // Two frames, to show that a component without a volume complains once and not at every update.
  RunFrames(2);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Eye has no post-processing volume")));
}

/// Notes the size of the image that its camera has drawn.
struct SizeProbe : ScriptComponent, ImageEffect {
  void OnImage(const Shared<RenderTexture>& source, const Shared<RenderTexture>& to) override {
    width = source->width();
    // The image has to be passed on, or the camera's picture would end at the probe.
    Graphics::Blit(source, to);
  }

  int width = 0;
};

class ResolutionTest : public ImageEffectsTest {
 protected:
  /// Runs each step's code and a frame, and checks the width that the camera drew at then.
  void RunSteps(const SizeProbe& probe, std::span<const std::pair<const char*, int>> steps) {
    // A step with empty code just runs a frame and checks the starting state.
    for (const auto& [code, width] : steps) {
      Lua(code);
      RunFrames();
      EXPECT_EQ(probe.width, width) << code;
    }
  }
};

TEST_F(ResolutionTest, DynamicResolutionShrinksWhatTheCameraDraws) {
  auto& setting = AddEffect<CamreaResolutionSetting>(R"("current_scale": 0.3)");
  Camera::main()->allow_dynamic_resolution = true;
  AddQuad({1, 1, 0}, kRed);
  // The smaller image is stretched over the whole screen again, so the quad is found at its usual
  // place.
  EXPECT_THAT(Look({1, 1, 0}), IsColor(kRed));

  const Ref<SizeProbe> probe = setting.object().AddComponent<SizeProbe>();
  // Reading the scale returns 0.3 as it was set, but drawing holds it at 0.5, which lies halfway
  // between half and full size: 30 of 40 pixels. SetScalableBuffer sets the size itself, so 0.2 is
  // held at half, or 20 pixels. Values above 1 count as 1.
  const std::pair<const char*, int> steps[] = {{"near(effect:GetCurrentScale(), 0.3)", 30},
                                               {"effect.current_scale = 2", 40},
                                               {"effect:SetScalableBuffer(0.2)", 20},
                                               {"effect:SetScalableBuffer(3)", 40},
                                               {"effect.current_scale = 0.5", 30}};
  RunSteps(*probe, steps);
  // Removing the setting must give the camera its full width back.
  setting.DestroyNow();
  RunFrames();
  EXPECT_EQ(probe->width, 40);
}

TEST_F(ResolutionTest, TheLastSettingToBecomeTheScalerSteers) {
  const auto& setting = AddEffect<CamreaResolutionSetting>(R"("current_scale": 0)");
  Camera::main()->allow_dynamic_resolution = true;
  const Ref<SizeProbe> probe = setting.object().AddComponent<SizeProbe>();
  Spawn(R"({"name": "Other", "components": [{"type": "Tessark.CamreaResolutionSetting",
      "enable_dynamic_resolution": false}]})");
  SetGlobal("other", Value(*SceneObject::Find("Other")->GetComponent<CamreaResolutionSetting>()));
  // The first asks for 0, held at its min_scale of 0.5: halfway between half and all of 40 pixels.
  // The other asks for 1.
  const std::pair<const char*, int> steps[] = {{"", 30},
                                               {"other:InitSetting()", 40},
                                               {"effect.start_update = true", 30},
                                               {"effect.enable_dynamic_resolution = false", 30},
                                               {"other:InitSetting()", 40}};
  RunSteps(*probe, steps);
  // InitSetting has also switched the setting on, although it was spawned disabled.
  Lua("assert(other.enable_dynamic_resolution)");
}

TEST_F(ImageEffectsTest, TheAreaMaskOpensAreasAndBlursTheirEdges) {
  const auto areas = Make<Texture2D>(64, 8);
  // The red channel carries the area's order in tenths: the left half belongs to order 1, the
  // right half to order 2.
  for (int i = 0; i < 64 * 8; ++i) areas->SetPixel(i % 64, i / 64, {i % 64 < 32 ? 0.1f : 0.2f});
  const Ref<SceneObject> map = Spawn(R"({"name": "Map", "rect": {}, "components": [
      {"type": "Engine.UI.Image", "material": {"shader": "Tessark/MaskedMap"}},
      {"type": "Tessark.MapDynamicMask", "m_Shader": "Tessark/AreaMask", "_MaskOrder": 1,
       "gaussianBlurShader": "Tessark/GaussianBlur"}]})");
  map->GetComponent<MapDynamicMask>()->_AreaTex = areas;
  // Held here so that the material can still be looked at after the map is destroyed.
  const Shared<Material> material = map->GetComponent<UI::Image>()->material();
  const auto after = [&](const std::string& code) {
    Lua("local mask = Map:GetComponent(Tessark.MapDynamicMask.GetClassType()) " + code);
    return ReadBack(material->GetTexture("_MaskTex"));
  };
  RunFrames();
  const auto blurred = after("");
  // Half the size of the area texture in each direction, which puts the edge between the areas at
  // pixel 16.
  EXPECT_EQ(blurred->size(), Vector2(32, 4));
  EXPECT_THAT(blurred->GetPixel(0, 0), IsColor(kRed));
  EXPECT_NEAR(blurred->GetPixel(16, 0).r, 0.45f, 0.05f) << "half a pixel past the edge";
  EXPECT_THAT(blurred->GetPixel(31, 0), IsColor(kBlack));

  // With no blur iterations a redraw would give a hard edge, so equal pixels prove that neither
  // call redrew the mask.
  EXPECT_EQ(
      after("mask.iterations = 0 mask:SetMaskAndGrayOrder(1, 0) mask:SetMaskAndGrayOrder(-1, 1)")
          ->GetPixels(),
      blurred->GetPixels());
  // Order 2 opens the right half as well, and this time the mask is drawn anew.
  EXPECT_THAT(after("mask:SetMaskAndGrayOrder(2, 1)")->GetPixel(16, 0), IsColor(kRed));
  EXPECT_EQ(after("mask.downSample = 0 mask:SetMaskAndGrayOrder(2, 2)")->width(), 64);

  // Keeping a reference stops the texture from being freed, so the comparison below is with a live
  // object.
  const Shared<Texture> last = material->GetTexture("_MaskTex");
  map->DestroyNow();
  EXPECT_FALSE(material->GetTexture("_MaskTex"));
  // Getting the same texture back for this size shows that the mask had returned it to the pool of
  // temporaries.
  EXPECT_EQ(RenderTexture::GetTemporary(64, 8).get(), last.get());
}

}  // namespace
}  // namespace Tessark
