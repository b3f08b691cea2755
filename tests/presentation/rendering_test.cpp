/*
 * Tests shadows, mirrors, see-through walls, dither fades, detail levels, batching, material
 * blocks, highlights and mixer routing by drawn pixels and component state. Fixtures built on
 * DrawTest prepare cameras and subjects; a test then changes the scene, runs frames and reads
 * colours, counters or materials. Several components borrow something, such as a material, a
 * texture or a layer, so a number of tests also take the effect away and check what is left.
 */
#include "platform/render/primitives.h"
#include "platform/render/render_loop.h"
#include "presentation/detail/lod_setting.h"
#include "presentation/rendering/game_dither_fade_control.h"
#include "presentation/rendering/map_player_check_collider.h"
#include "presentation/rendering/x_planar_reflection.h"
#include "support/draw_test.h"

namespace Tessark {
namespace {

using ShadowTest = DrawTest;

TEST_F(ShadowTest, TheShadowLiesUnderItsCasterAndMovesWithTheRig) {
  Camera& camera = AddCamera();
  camera.transform().set_position({0, 10, 0});
  camera.transform().set_euler_angles({90, 0, 0});
  // Mask 1 shows layer 0 alone, so the skins on layer 7 stay out of the picture and the shadow is
  // what darkens the white.
  camera.culling_mask = 1;
  camera.background_color = kWhite;
  for (const char* name : {"A", "B"}) {
    Spawn(fmt::format(
        R"({{"name": "{}", "children": [{{"name": "Skin", "layer": 7, "position": [1, 2, 0],
        "components": [{{"type": "Engine.SkinnedMeshRenderer", "shared_mesh": "sphere",
                         "shared_material": {{"shader": "Unlit"}}}}]}}]}})",
        name));
  }
  Lua(R"(rig = Tessark.RealShadow.SetRealShadow(A, "T", 0.5))");
  // The light falls 65.8 degrees steep along z, so from a height of 2 it lands 0.9 further on.
  EXPECT_THAT(Look({1, 0, 0.9f}), IsColor(kWhite * 0.5f));
  EXPECT_THAT(Seen({1, 0, 0}), IsColor(kWhite));
  EXPECT_THAT(Seen({-1, 0, 0.9f}), IsColor(kWhite));

  // The name T already has a rig, so the second call moves that one to B: A's skin goes to layer 0
  // and B's to 10. The strength of 0.9 is not taken over, as the shadow below is still at 0.5.
  // After the release the rig has to be able to draw into its texture again.
  Lua(R"(
    B.transform.position = Vector3(-2, 0, 0)
    assert(Tessark.RealShadow.SetRealShadow(B, "T", 0.9) == rig)
    same(A.transform:Find("Skin").object.layer, 0)
    same(B.transform:Find("Skin").object.layer, 10)
    rig.tex:Release()
  )");
  EXPECT_THAT(Look({-1, 0, 0.9f}), IsColor(kWhite * 0.5f));
  EXPECT_THAT(Seen({1, 0, 0.9f}), IsColor(kWhite));

  // Destroying the rig has to remove its plane and free its name, or the next call would find a
  // dead rig. The new rig does take 0.9.
  Lua("Engine.Object.Destroy(rig)");
  RunFrames(2);
  EXPECT_FALSE(SceneObject::Find("RealShadowPlane") || SceneObject::Find("RealShadow_T"));
  Lua(R"(near(Tessark.RealShadow.SetRealShadow(A, "T", 0.9).mat:GetFloat("_Alpha"), 0.9)
         same(Tessark.RealShadow.shadows:Get("T").name, "RealShadow_T"))");
}

TEST_F(ShadowTest, AFakeShadowKeepsItsSizeAndAFixedCameraFollowsOnlyZ) {
  Spawn(
      R"({"name": "Map", "children": [{"name": "Player", "position": [10, 0, 7], "scale": [2, 2, 2]},
      {"name": "Cam", "components": [{"type": "FixShadowCam", "player_obj": {"object": "Map/Player"}}]}]})");
  Lua(R"(
    local quad = Tessark.RealShadow.SetFakeShadow(Map.transform:Find("Player").object, nil, 0.5)
    near(quad.transform.local_scale, Vector3(0.5, 0.5, 0.5))
    near(quad.transform.local_rotation, Quaternion.Euler(90, 0, 0))
    cam = Map.transform:Find("Cam")
    cam.rotation = Quaternion.Euler(10, 20, 30)
  )");
  RunFrames();
  // The z is the player's 7 - 1.2 = 5.8, while the player's x of 10 has no influence. The rotation
  // set before is overwritten.
  Lua("near(cam.position, Vector3(-0.23, 2.861374, 5.8)) near(cam.rotation, Quaternion.Euler(0, 0, "
      "0))");
}

/// A black mirror at the height 1, seen from above and in front.
class MirrorTest : public DrawTest {
 protected:
  void SetUp() override {
    camera = &AddCamera();
    camera->orthographic = false;
    camera->transform().set_position({0, 3, -5});
    camera->transform().LookAt(kUp);
    mirror =
        AddShape("plane", kUp,
                 R"("shader": "Tessark/Mirror", "color": [0, 0, 0], "floats": {"_Strength": 1})",
                 R"(, {"type": "Tessark.XPlanarReflection"})")
            .object()
            .GetComponent<XPlanarReflection>();
    mirror->current_cam = camera;
    // The quad is 1 above the mirror at height 1, so its image appears at 2 * 1 - 2 = 0. Layer 5
    // lets a test exclude it.
    AddQuad({-1, 2, 0}, kRed).object().set_layer(5);
  }

  Ref<Camera> camera;
  Ref<XPlanarReflection> mirror;
};

TEST_F(MirrorTest, ShowsWhatIsAboveUpsideDownAndNothingFromBelow) {
  AddQuad({1, 0, 0}, kGreen);
  EXPECT_THAT(Look({-1, 0, 0}), IsColor(kRed));
  EXPECT_THAT(Seen({-1, 1, 0}), IsColor(kBlack));
  // The ray through height 1.6 meets the mirror's height at z = 2.1; one through the centre at 2
  // would meet it much further out, at z = 5.
  EXPECT_THAT(Seen({1, 1.6f, 0}), IsColor(kBlack)) << "where the green quad would be mirrored to";
  EXPECT_THAT(MultiplyPoint(mirror->CaculateReflectMatrix(), {3, 5, 7}), IsNear(Vector3(3, -3, 7)));

  // A layer number beyond 31 wraps round: 37 - 32 = 5 is the layer of the red quad.
  mirror->no_reflection_layer = {37};
  EXPECT_THAT(Look({-1, 0, 0}), IsColor(kBlack));
}

TEST_F(MirrorTest, GoesOnAfterAFailureAndGivesBackWhatItTook) {
  mirror->current_cam = nullptr;
  EXPECT_THAT(Look({-1, 2, 0}), IsColor(kRed));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Shape has no current_cam")));

  mirror->current_cam = camera;
  // The handler throws just for a camera that draws into a texture, as the reflection does, so the
  // main picture goes on. A mirrored view needs inverted culling, and that must be undone even
  // when its rendering fails.
  Use<RenderLoop>().collecting_effects.Add(*mirror, [](Camera& rendering, auto&) {
    if (rendering.target_texture) throw Error("out of memory");
  });
  EXPECT_THAT(Look({-1, 2, 0}), IsColor(kRed)) << "the culling is not left inverted";
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("out of memory")));
  Use<RenderLoop>().collecting_effects.Clear();
  EXPECT_THAT(Look({-1, 0, 0}), IsColor(kRed));

  // The texture is fetched first, as its camera goes with the mirror. A request of the same size
  // then returns this very texture, which shows that it was given back.
  const auto image = SceneObject::Find("Reflection Camera")->GetComponent<Camera>()->target_texture;
  mirror->DestroyNow();
  RunFrames();
  EXPECT_FALSE(SceneObject::Find("Reflection Camera"));
  EXPECT_EQ(RenderTexture::GetTemporary(2048, 2048, 24), image);
}

/// The camera looks along z at a red player.
class SeeThroughTest : public DrawTest {
 protected:
  void SetUp() override {
    checker = AddCamera(R"(, {"type": "MapPlayerCheckCollider", "shader": "Custom/leaf_dither",
        "shader1": "Custom/see_through"})")
                  .object()
                  .GetComponent<MapPlayerCheckCollider>();
    checker->SetTargetObj(&AddQuad({}, kRed).transform());
  }

  Renderer& AddWall(const Vector3& position,
                    const std::string& material = R"("shader": "Unlit", "color": [0, 0, 0])") {
    return AddShape("cube", position, material, R"(, {"type": "Engine.BoxCollider"})");
  }

  Ref<MapPlayerCheckCollider> checker;
};

TEST_F(SeeThroughTest, AWallFadesWhileBothRaysAreBlocked) {
  Renderer& wall = AddWall({0, 0, -5});
  const Shared<Material> own = wall.shared_material();
  RunFrames();
  EXPECT_EQ(checker->cur_objs.size(), 1);
  EXPECT_FLOAT_EQ(wall.material()->GetFloat("_InnerAlphaBase"), 0.697f);
  RunFrames(20);
  // After 21 frames the wall's alpha is 0.147, so the black wall lets 1 - 0.147 = 0.853 of the red
  // through.
  EXPECT_THAT(Seen({}), IsColor(kRed * (1 - 0.147f)));

  // The material has to come back even though the list was emptied from outside. A diff of 9 sends
  // the second ray past the wall, and one blocked ray is not enough.
  Lua("Eye:GetComponent(MapPlayerCheckCollider.GetClassType()).cur_objs:Clear()");
  checker->diff = {9, 0, 0};
  EXPECT_THAT(Look(), IsColor(kBlack));
  EXPECT_EQ(wall.shared_material(), own);

  // Halfway to the player the second ray is 9 / 2 = 4.5 aside, so this wall blocks it. Once the
  // first wall is gone, one ray is free and both entries leave the list.
  AddWall({4.5f, 0, -5});
  RunFrames();
  EXPECT_EQ(checker->cur_objs.size(), 2) << "each ray may hit something else";
  wall.object().DestroyNow();
  RunFrames();
  EXPECT_TRUE(checker->cur_objs.empty());
}

TEST_F(SeeThroughTest, LeavesKeepTheirTextureAndThinOut) {
  Renderer& bush = AddWall({0, 0, -5}, R"("shader": "scene/leaf",
      "textures": {"_TextureSample0": {"type": "Engine.Texture2D", "pixels": [[0, 1, 0]]}})");
  const Shared<Texture> texture = bush.shared_material()->GetTexture("_TextureSample0");
  RunFrames();
  EXPECT_EQ(bush.material()->main_texture(), texture);
  EXPECT_FLOAT_EQ(bush.material()->GetFloat("_test_x"), 0.05f);
  // 71 steps of 0.05 would make 3.55, so the value is held below 3.
  RunFrames(70);
  EXPECT_THAT(bush.material()->GetFloat("_test_x"),
              testing::AllOf(testing::Gt(2.9), testing::Lt(3)));
  EXPECT_THAT(Seen({}), IsColor(kRed));
}

TEST_F(SeeThroughTest, AGroupFadesAsOneUnlessItIsAMereFolder) {
  const Ref<SceneObject> group = SceneObject::New("");
  // Just the wall at 0 is in the way. The one at 5 is counted when the group fades as one, which
  // here takes both the name and a layer other than 0.
  for (const float x : {0, 5}) AddWall({x, 0, -5}).transform().SetParent(&group->transform());
  for (const auto& [name, layer, count] :
       {std::tuple("house", 3, 2), {"other", 3, 1}, {"house", 0, 1}}) {
    group->set_name(name);
    group->set_layer(layer);
    RunFrames();
    EXPECT_EQ(checker->cur_objs.size(), count) << name << layer;
  }
}

TEST_F(SeeThroughTest, ComingAndGoingLeavesNoMaterialBehind) {
  Renderer& wall = AddWall({0, 0, -5});
  const int before = Material::live_count();
  // On even rounds the wall is in the way and one material copy lives; on odd rounds it stands
  // aside and the copy must be gone within the same round. No frames run, so nothing can be left
  // to a later clean-up.
  for (int i = 0; i < 20'000; ++i) {
    wall.transform().set_position({i % 2 * 5, 0, -5});
    checker->UpdateMaterials();
    checker->UpdateObjChange();
    ASSERT_EQ(Material::live_count(), before + 1 - i % 2);
  }
}

class DitherTest : public DrawTest {
 protected:
  using Fade = GameDitherFadeControl;

  /// One level per frame.
  static constexpr float kTime = 14.9f / 60;

  void SetUp() override {
    AddCamera();
    quad = &AddQuad({}, kRed, "scene/solid");
    object = &quad->object();
  }

  /// Of the 16 pixels of one dither cell.
  static int PixelsShown() {
    // Red and green have no blue while the background does, so counting zeros works for both quad
    // colours.
    return std::ranges::count(Screenshots::Read({18, 18, 4, 4})->GetPixels(), 0, &Color::b);
  }

  Ref<Renderer> quad;
  Ref<SceneObject> object;
};

TEST_F(DitherTest, StepsThroughTheLevelsReversesAndRemovesItself) {
  const Shared<Material> shared = quad->shared_material();
  Fade::SetGoFadeOut(*object, kTime, false, false);
  RunFrames(10);
  // At one level per frame n frames leave 15 - n pixels, here 5. The way back starts from that
  // level: 5 + 10 = 15, and one more frame completes it.
  EXPECT_EQ(PixelsShown(), 5);
  EXPECT_TRUE(Fade::IsGoFadeOut(*object));
  Fade::SetGoFadeIn(*object, kTime);
  RunFrames(10);
  EXPECT_EQ(PixelsShown(), 15);
  RunFrames();
  EXPECT_EQ(PixelsShown(), 16);
  EXPECT_FALSE(object->GetComponent<Fade>());
  EXPECT_EQ(quad->shared_material(), shared);

  // Calling material() gives the quad a material of its own, a second case for the clean-up. With
  // both flags false the fade ends by disabling the renderer.
  quad->material()->set_color(kGreen);
  Fade::SetGoFadeOut(*object, kTime, false, false);
  RunFrames(16);
  EXPECT_FALSE(quad->enabled());
  quad->set_enabled(true);
  RunFrames();
  EXPECT_EQ(PixelsShown(), 16) << "a material of its own comes back without the dither too";
}

TEST_F(DitherTest, EndsAsItIsAsked) {
  Fade::SetGoFadeOut(*object, 0, false, false);
  EXPECT_TRUE(object->active() && quad->enabled());
  // The third argument asks for the object to be deactivated at the end and the fourth for it to
  // be destroyed. A time of 1e-30 is not zero but has to finish within one frame.
  Fade::SetGoFadeOut(*object, 1e-30f, true, false);
  RunFrames();
  EXPECT_FALSE(object->active());
  Fade::SetGoFadeIn(*object, 0);
  EXPECT_TRUE(object->active() && !object->GetComponent<Fade>());
  object->SetActive(false);
  Fade::SetGoFadeIn(*object, kTime);
  RunFrames(4);
  EXPECT_EQ(PixelsShown(), 4);
  Fade::SetGoFadeOut(*object, 0, false, true);
  RunFrames();
  EXPECT_FALSE(object);
}

class DetailTest : public DrawTest {
 protected:
  /// A group with the heights 0.5, 0.3 and 0.1 on an inactive child of "Tree".
  LodGroup& AddGroup(const std::string& more = "") {
    // `more` continues the component array and so has to start with a comma. The search includes
    // inactive objects because Crown is inactive.
    return *Spawn(
                R"({"name": "Tree", "children": [{"name": "Crown", "active": false, "components": [
        {"type": "Engine.LodGroup", "lods": [[0.5], [0.3], [0.1]]})" +
                more + "]}]}")
                ->GetComponentsInChildren<LodGroup>(true)
                .at(0);
  }

  static Vector3 Heights(const LodGroup& group) {
    const std::vector<Lod>& lods = group.lods();
    return {lods[0].transition_height, lods[1].transition_height, lods[2].transition_height};
  }
};

TEST_F(DetailTest, LevelsApplyTheirHeightsFallingStrictly) {
  LodGroup& group =
      AddGroup(R"(, {"type": "LODSetting", "level1": [0.6, 0.6, 0.1], "level2": [1.2, 0, 0]})");
  Lua("Tessark.Util.SetLODLevel(Tree, 1)");
  group.object().SetActive(true);
  RunFrames();
  // A height that is not below the one before is set 0.01 under it: 0.6, 0.6 becomes 0.6, 0.59 and
  // 0, 0 becomes 0, -0.01. A first height of 1.2 is cut to 0.991. Level 5 has no set and brings
  // back the group's own heights.
  EXPECT_THAT(Heights(group), IsNear(Vector3(0.6f, 0.59f, 0.1f))) << "the level survives the start";
  EXPECT_FLOAT_EQ(group.object().GetComponent<LODSetting>()->level1[1], 0.59f);
  Lua("Tessark.Util.SetLODLevel(Tree, 2)");
  EXPECT_THAT(Heights(group), IsNear(Vector3(0.991f, 0, -0.01f)));
  Lua("Tessark.Util.SetLODLevel(Tree, 5)");
  EXPECT_THAT(Heights(group), IsNear(Vector3(0.5f, 0.3f, 0.1f)));
}

TEST_F(DetailTest, UtilAddsASettingAndForcesLevels) {
  const Camera& camera = AddCamera();
  LodGroup& group = AddGroup();
  Lua("Tessark.Util.SetLODLevel(Tree, 2)");
  EXPECT_THAT(group.object().GetComponent<LODSetting>()->level2, ElementsAre(0.5f, 0.3f, 0.1f));
  for (const auto& [asked, forced] : {std::pair(1, 1), {9, 3}, {-1, 2}}) {
    Lua(fmt::format("Tessark.Util.ChangeLOD(Tree, {})", asked));
    EXPECT_EQ(group.LevelFor(camera), forced);
  }
}

TEST_F(DetailTest, AShortSetOrAMissingGroupIsAnError) {
  AddGroup(R"(, {"type": "LODSetting", "level2": [0.6]})");
  // Level 0 is asked for, yet the short set of level 2 is what fails, so the sets are checked
  // whatever the level.
  Lua(R"(fails("Crown has a set of 1 heights for 3 LODs", Tessark.Util.SetLODLevel, Tree, 0))");
  SceneObject::New("Rock")->AddComponent<LODSetting>();
  RunFrames(2);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Rock has no LOD group")));
}

TEST_F(DetailTest, AThousandBatchedObjectsAreOneDrawAndLookTheSame) {
  AddCamera();
  const Ref<SceneObject> root =
      Spawn(R"({"name": "Town", "position": [0.2, 0, 0], "rotation": [0, 0, 20],
      "components": [{"type": "StaticBatchingCombine", "enabled": false}]})");
  for (int i = 0; i < 1000; ++i) {
    Transform& cube = CreatePrimitive("cube")->transform();
    cube.SetParent(&root->transform());
    cube.set_local_position(Vector3(i % 3 - 1, i / 3 % 3 - 1, i / 9));
    // A negative scale mirrors the cube and turns its triangles round, which a combined mesh has
    // to make up for.
    cube.set_local_scale({i % 2 ? 0.6f : -0.6f, 0.6f, 0.6f});
    cube.set_local_euler_angles({30, 0, 0});
  }
  EXPECT_EQ(InNextFrame(&DrawCounters::draw_calls), 1000);
  const std::vector<Color> apart = Screenshots::Read()->GetPixels();

  root->GetComponent<ScriptComponent>()->set_enabled(true);
  EXPECT_EQ(InNextFrame(&DrawCounters::draw_calls), 1);
  // Rounding may move an edge across a pixel's centre.
  int differing = 0;
  for (int i = 0; const Color& pixel : Screenshots::Read()->GetPixels()) {
    differing += !testing::Value(pixel, IsColor(apart[i++]));
  }
  EXPECT_LE(differing, 4);

  // Hiding a cube in the middle splits the batch into the runs before and after it.
  root->transform().GetChild(500).object().SetActive(false);
  EXPECT_EQ(InNextFrame(&DrawCounters::draw_calls), 2);
}

TEST_F(DetailTest, ARuntimeBatchTakesItsListAndMovesWithItsRoot) {
  AddCamera();
  WriteFile("red.json", R"({"type": "Engine.Material", "shader": "Unlit", "color": [1, 0, 0]})");
  const std::string quad = R"("components": [{"type": "Engine.MeshFilter", "shared_mesh": "quad"},
      {"type": "Engine.MeshRenderer", "shared_material": {"asset": "red.json"}}])";
  // The null and the second A have to be passed over. Both quads use the same material asset,
  // which lets them share one draw.
  const Ref<SceneObject> root = Spawn(R"({"name": "R", "components": [{"type": "RuntimeStaticBatch",
      "objs": [{"object": "R/A"}, null, {"object": "R/B"}, {"object": "R/A"}]}], "children": [
      {"name": "A", )" + quad + R"(}, {"name": "B", "position": [1, 0, 0], )" +
                                      quad + "}]}");
  EXPECT_EQ(InNextFrame(&DrawCounters::draw_calls), 1);
  root->transform().set_position(kUp);
  EXPECT_THAT(Look({1, 1, 0}), IsColor(kRed));
}

using RenderingHelpersTest = DrawTest;

TEST_F(RenderingHelpersTest, AMaterialModifierWritesItsBlockInGammaSpace) {
  AddCamera();
  Renderer& quad = AddShape("quad", {}, R"("shader": "Unlit")", R"(, {"type": "MaterialModifier",
      "_color": [0.214, 1, 0], "_change_uv": true, "_uv": [1, 2, 3, 4],
      "_change_other_float": [{"name": "_Glow", "value": 7}]})");
  // 0.214 in linear light is about 0.5 in gamma space. _MainTex_ST holds tiling before offset,
  // whereas _uv gives the offset (1, 2) first, so the pairs come out swapped.
  EXPECT_THAT(Look(), IsColor(Color{0.5f, 1, 0}));
  EXPECT_EQ(quad.GetPropertyBlock().GetVector("_MainTex_ST"), Vector4(3, 4, 1, 2));
  EXPECT_EQ(quad.GetPropertyBlock().GetFloat("_Glow"), 7);
}

struct HighlightCounter : ScriptComponent {
  int starts = 0;

  static void Declare(Class<HighlightCounter>& c) {
    c.Name("HighlightCounter").Base<ScriptComponent>();
    c.Method("HighlightStart", [](HighlightCounter& self) { ++self.starts; });
  }
};

TEST_F(RenderingHelpersTest, AHighlightOutlinesItsObjectAndTellsTheOthersOnce) {
  AddCamera();
  const Ref<HighlightCounter> counter =
      AddShape("quad", {}, R"("shader": "Unlit")", R"(, {"type": "Tessark.HighlightEffectCtrl"},
          {"type": "Engine.Highlight", "color": [1, 0, 0], "shaders": ["Highlight/Outline", "Highlight/Mask"]})")
          .object()
          .AddComponent<HighlightCounter>();
  // The quad ends at 0.5, so 0.7 is background until an outline reaches it.
  const Vector3 beside(0.7f, 0, 0);
  EXPECT_THAT(Look(beside), IsColor(kBlue));
  Lua("ctrl = Shape:GetComponent(Tessark.HighlightEffectCtrl.GetClassType()) "
      "ctrl:SetHighlighted(true)");
  EXPECT_THAT(Look(beside), IsColor(kRed));
  EXPECT_THAT(Seen({}), IsColor(kWhite));
  EXPECT_EQ(counter->starts, 1);
  // A start made by hand is passed on to the counter again, while disabling the controller removes
  // the outline.
  Lua("ctrl:HighlightStart() ctrl:SetEnabled(false)");
  EXPECT_EQ(counter->starts, 2);
  EXPECT_THAT(Look(beside), IsColor(kBlue));

  Lua(R"(local bare = add(Tessark.HighlightEffectCtrl, Eye)
         fails("Eye has no highlight", bare.SetHighlighted, bare, true))");
}

TEST_F(RenderingHelpersTest, TheMixerManagerRoutesToTheFirstMatch) {
  // Steps sits beneath Effects, and the output has to be the parent group itself. Unknown group
  // and parameter names return false instead of raising an error.
  Spawn(R"({"name": "Sound", "components": [{"type": "AudioMixerMgr", "audio_mixer": {"groups": [
      {"name": "Effects", "exposed_volume": "Loudness", "children": [{"name": "Steps"}]}]}}]})");
  Lua(R"(
    local mgr, source = Sound:GetComponent(AudioMixerMgr.GetClassType()), add(Engine.AudioSource)
    same(mgr:SetSoundSourceOutput(source, "Music"), false)
    same(mgr:SetSoundSourceOutput(source, "Effects"), true)
    same(source.output.name, "Effects")
    same(mgr:SetFloat("Bass", 1), false)
    same(mgr:SetFloat("Loudness", -6), true)
    same(source.output.volume, -6)
  )");
}

}  // namespace
}  // namespace Tessark
