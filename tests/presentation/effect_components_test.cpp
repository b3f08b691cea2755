/*
 * Builds effect components from JSON, moves them on by frames or by setting their time, and reads
 * back what they changed: a transform, a renderer's property block, a material, a UI graphic or a
 * mesh. SpawnEffect assembles the object, and small accessors then reach the animation, renderer
 * or mesh on it. Several tests also draw through a camera on a screen of 32 by 32 pixels. Bad data
 * is covered too: a component must report it once and leave the object alone.
 */
#include "platform/math/random.h"
#include "platform/render/effects/particle_system.h"
#include "platform/render/renderers/mesh_filter.h"
#include "platform/ui/graphics/raw_image.h"
#include "platform/ui/text/text.h"
#include "presentation/effects/animations/effect_material_anim_base.h"
#include "presentation/effects/helpers/effect_alert_area.h"
#include "presentation/effects/helpers/effect_line.h"
#include "support/host_test.h"
#include "support/pixels.h"

namespace Tessark {
namespace {

// Two components joined by a comma, without brackets, so that the text can be spliced into a
// component list.
const std::string kQuad = R"({"type": "Engine.MeshFilter", "shared_mesh": "quad"},
  {"type": "Engine.MeshRenderer", "shared_material": {"shader": "Transparent"}})";

class EffectComponentsTest : public HostTest {
 protected:
  // The screen size and the layer names have to be in place before StartEngine runs. "Land" is
  // entry 8, counting from 0.
  void SetUp() override {
    launch.screen_width = launch.screen_height = 32;
    WriteFile("app.json", R"({"layers": ["", "", "", "", "", "", "", "", "Land"]})");
    StartEngine();
  }

  /// An object with one component, after `beside`, and further members `rest`.
  SceneObject& SpawnEffect(const std::string& type, const std::string& fields = "",
                           const std::string& beside = "", const std::string& rest = "") {
    // Adds the separating comma only after a part that has text, since an empty part would
    // otherwise leave a stray comma in the JSON.
    const auto then = [](const std::string& part) { return part.empty() ? part : part + ","; };
    return *Spawn(fmt::format(R"({{{} "name": "Effect", "components": [{} {{{} "type": "{}"}}]}})",
                              then(rest), then(beside), then(fields), type));
  }

  // The text needs at least one member, as the comma before it is fixed.
  Ref<SceneObject> SpawnCamera(const std::string& rest) {
    return Spawn(R"({"components": [{"type": "Engine.Camera"}], )" + rest + "}");
  }

  // Goes through the common base, so it serves whichever animation the object carries; there must
  // be one.
  static void SetTime(SceneObject& effect, float time) {
    effect.GetComponent<EffectAnimBase>()->SetTime(time);
  }
  static Renderer& RendererOf(SceneObject& effect) { return *effect.GetComponent<Renderer>(); }
  static const Mesh& MeshOf(SceneObject& effect) {
    return *effect.GetComponent<MeshFilter>()->shared_mesh;
  }
};

TEST_F(EffectComponentsTest, TheClockWrapsEndsAndRestartsWithTheObject) {
  // The animation moves along x by as much as its progress, so x reads the clock directly.
  const auto x = [](SceneObject& effect) { return effect.transform().position().x; };
  SceneObject& looping = SpawnEffect("EffectPositionAnim", R"("loop_start_": 0.25)");
  // Past the end the clock jumps back to 0.25, not to 0: 1.1 gives 0.25 + 0.1 = 0.35, and exactly
  // 1 already counts as past the end.
  SetTime(looping, 1.1f);
  EXPECT_FLOAT_EQ(x(looping), 0.35f);
  SetTime(looping, 1);
  EXPECT_FLOAT_EQ(x(looping), 0.25f);

  SceneObject& once =
      SpawnEffect("EffectPositionAnim", R"("is_loop_": false, "use_unscale_time": true)");
  once.SendMessage("SetSpeed", ToValue(2));
  // Stops scaled time: the looping effect freezes, while the one on unscaled time goes on. At
  // speed 2, 15 frames or 0.25 seconds bring it to 0.5.
  Time::set_time_scale(0);
  RunFrames(15);
  EXPECT_NEAR(x(once), 0.5, 1e-5);
  EXPECT_FLOAT_EQ(x(looping), 0.25f);
  RunFrames(30);
  EXPECT_FALSE(once.GetComponent<EffectAnimBase>()->is_play_);
  // The finished animation still holds its offset of 1. Switching the object off and on takes that
  // offset away and starts from 0, so 5 becomes 4 and a position set from outside is respected.
  once.transform().set_position({5, 0, 0});
  once.SetActive(false);
  once.SetActive(true);
  EXPECT_EQ(x(once), 4);

  // The animated scale multiplies the object's own: halfway it is 1.5, which turns (2, 4, 6) into
  // (3, 6, 9). A quarter of the rotation is 90 degrees and faces right.
  SceneObject& grown =
      SpawnEffect("EffectScaleAnim", R"("start_time_": 0.5)", "", R"("scale": [2, 4, 6])");
  EXPECT_EQ(grown.transform().local_scale(), Vector3(3, 6, 9));
  EXPECT_THAT(SpawnEffect("EffectRotationAnim", R"("start_time_": 0.25)").transform().forward(),
              IsNear(kRight));
}

TEST_F(EffectComponentsTest, AColourGoesToTheBlockTheOwnMaterialsOrTheGraphic) {
  // The key's 0.25 times the multipliers 2, 0 and 2 gives 0.5, 0 and 0.5, and the alpha of 1 is
  // halved.
  const std::string grey = R"("color_": {"keys": [[0, [0.25, 0.25, 0.25]]]}, "use_hdr_": true,
    "hdr_color_mult_": [2, 0, 2, 1], "hdr_alpha_mult_": 0.5)";
  const Color wanted{0.5f, 0, 0.5f, 0.5f};
  Renderer& main = RendererOf(SpawnEffect("EffectColorAnim", grey, kQuad));
  // No owner means that the material is still the shared one, so the colour reached the screen
  // through the property block.
  EXPECT_EQ(main.shared_material()->owner, Handle());
  SpawnCamera(R"("position": [0, 0, -1])")->GetComponent<Camera>()->background_color = kBlack;
  RunFrames();
  EXPECT_THAT(ScreenPixel(16, 16), IsColor(wanted.ToGamma() * 0.5f));

  // Another parameter name takes the other route: the block stays empty and the renderer gets a
  // material of its own to write to.
  Renderer& tinted =
      RendererOf(SpawnEffect("EffectColorAnim", grey + R"(, "param_name_": "_Tint")", kQuad));
  EXPECT_TRUE(tinted.GetPropertyBlock().IsEmpty());
  EXPECT_EQ(tinted.shared_material()->owner, tinted.handle());
  EXPECT_EQ(tinted.shared_material()->GetColor("_Tint"), wanted);

  const std::string image = R"({"type": "Engine.UI.Image"})";
  const auto plain = SpawnEffect("EffectColorAnim", grey, image).GetComponent<UI::Graphic>();
  const auto own =
      SpawnEffect("EffectMaterialAnim", R"("start_float_": 3)", image).GetComponent<UI::Graphic>();
  EXPECT_EQ(plain->color(), wanted);
  EXPECT_EQ(own->material()->GetFloat("_Process"), 3);
  // Both images began with the same kind of setup, so this shows that the animated property went
  // to a private material and did not leak into the other image.
  EXPECT_FALSE(plain->material()->HasProperty("_Process"));
}

TEST_F(EffectComponentsTest, FlipBooksAndScrollsMoveTheTexture) {
  const std::string sheet = R"("x_count_": 4, "y_count_": 4, "is_loop_": false)";
  const std::string raw_image = R"({"type": "Engine.UI.RawImage"})";
  SceneObject& book = SpawnEffect("EffectSpriteAnim", sheet, kQuad);
  SceneObject& ui_book = SpawnEffect("EffectSpriteAnim", sheet, raw_image);
  // The sheet has 16 cells, counted from the top left. Progress 0.3 gives 4.8, so cell 4: column 0
  // of the second row, whose lower edge is at 0.5. Progress 0.7 gives cell 11, column 3 of the
  // third row. Progress 1 gives cell 16, in a row below the sheet, hence -0.25.
  for (const auto& [process, corner] :
       {std::pair{0.3f, Vector2(0, 0.5)}, {0.7f, {0.75, 0.25}}, {1, {0, -0.25}}}) {
    SetTime(book, process);
    SetTime(ui_book, process);
    EXPECT_EQ(RendererOf(book).shared_material()->GetVector("_MainTex_ST"),
              Vector4(0.25, 0.25, corner));
    EXPECT_EQ(ui_book.GetComponent<UI::RawImage>()->uv_rect(),
              (Rect{corner.x, corner.y, 0.25, 0.25}));
  }

  // Halfway from a scale of 1 to 3 is 2, and the offset has come to 0.5. With a material index the
  // default texture is set in the block of that index, but a named one goes to the material, under
  // the name with "_ST" added.
  const std::string scroll = R"("start_time_": 0.5, "end_scale_": [3, 1], "material_id_": 0)";
  const Vector4 halfway(2, 1, 0.5, 0);
  EXPECT_EQ(RendererOf(SpawnEffect("EffectUVAnim", scroll, kQuad))
                .GetPropertyBlock(0)
                .GetVector("_MainTex_ST"),
            halfway);
  EXPECT_EQ(RendererOf(SpawnEffect("EffectUVAnim", scroll + R"(, "param_name_": "_Noise")", kQuad))
                .shared_material()
                ->GetVector("_Noise_ST"),
            halfway);
}

TEST_F(EffectComponentsTest, ADelayKillWaitsForItsMessageFadesHidesAndCanBeUndone) {
  SceneObject& effect =
      SpawnEffect("EffectDelayKill", R"("fade_": true, "auto_play_": true)", kQuad);
  const Ref<SceneObject> doomed = &SpawnEffect("EffectDelayKill", R"("destroy_go_": true)", kQuad);
  const Renderer& renderer = RendererOf(effect);
  // Longer than the whole fade, to show that "auto_play_" alone does not start it: both effects
  // wait for the Play message.
  RunSeconds(1.5);
  EXPECT_TRUE(renderer.enabled());
  effect.SendMessage("Play");
  doomed->SendMessage("Play");
  RunFrames(30);
  // The fade begins at once and takes one second, so 30 frames leave half the alpha.
  EXPECT_NEAR(renderer.GetPropertyBlock().GetColor("_Color").a, 0.5, 1e-4);
  RunFrames(32);
  EXPECT_FALSE(renderer.enabled());
  EXPECT_FALSE(doomed);
  // Once the renderer is hidden its alpha is put back to 1, so that Reset has no more to do than
  // show it again.
  EXPECT_EQ(renderer.GetPropertyBlock().GetColor("_Color").a, 1);
  effect.SendMessage("Reset");
  EXPECT_TRUE(renderer.enabled());
}

TEST_F(EffectComponentsTest, RandomPlaySwitchesChildrenOnAndOffAgain) {
  std::string children = R"("children": [{"active": false})";
  // Two hundred children make it unlikely that a random pick hits one that is already lit, which
  // would spoil the counts below; the fixed seed makes the outcome repeatable.
  for (int i = 1; i < 200; ++i) children += R"(, {"active": false})";
  const auto spawn = [&](const std::string& fields) -> SceneObject& {
    return SpawnEffect("EffectRandomPlay", fields, "", children + "]");
  };
  const auto lit = [](SceneObject& effect) {
    // The search finds the active transforms, the effect's own among them, hence the one taken
    // off.
    return std::ssize(effect.GetComponentsInChildren<Transform>()) - 1;
  };
  Random::Seed(1);
  SceneObject& once = spawn(R"("is_loop_": false, "min_time": 0.5, "max_time": 0.6)");
  // A frame of about 0.0167 seconds holds three periods of 0.005, so three children light up in
  // one frame. A period of zero must count as one pick a frame.
  SceneObject& quick = spawn(R"("min_time": 0.005, "max_time": 0.005)");
  SceneObject& zero = spawn(R"("min_time": 0, "max_time": 0)");
  // Stepping through a frame in periods this small would practically not end; that RunFrames
  // returns is the check.
  SceneObject& tiny = spawn(R"("min_time": 1e-30, "max_time": 1e-30)");
  RunFrames();
  EXPECT_EQ(lit(quick), 3);
  EXPECT_EQ(lit(zero), 1);
  tiny.DestroyNow();
  // One child comes on between 0.5 and 0.6 seconds and goes out about a second later. The waits
  // add up to roughly 0.47, 0.67, 1.47 and 1.72 seconds, counting the first frame.
  for (const auto& [seconds, wanted] : {std::pair{0.45, 0}, {0.2, 1}, {0.8, 1}, {0.25, 0}}) {
    RunSeconds(seconds);
    EXPECT_EQ(lit(once), wanted) << Time::time();
  }
}

TEST_F(EffectComponentsTest, DataThatBreaksANeedGivesOneErrorAndNoChange) {
  // Each entry breaks one need: a zero duration or cell count, a null reference, a value out of
  // range, or no component beside it to work on.
  const std::tuple<const char*, const char*, std::string> cases[] = {
      {"EffectScaleAnim", R"("time_": 0)", ""},
      {"EffectPositionAnim", R"("loop_start_": 1)", ""},
      {"EffectRotationAnim", R"("process_": null)", ""},
      {"EffectLightAnim", R"("light_": null)", ""},
      {"EffectRandomPlay", "", ""},
      {"EffectColorAnim", "", ""},
      {"EffectColorAnim", R"("color_": null)", kQuad},
      {"EffectUVAnim", R"("material_id_": 1)", kQuad},
      {"EffectSpriteAnim", R"("x_count_": 0)", kQuad},
      {"EffectGroundDecal", "", ""},
      {"EffectGroundDecal", R"("model_shape": "circle", "inner_circle_ratio": 9)", kQuad},
      {"EffectAlertArea", R"("angle_": 0.001)", kQuad},
      {"EffectAlertArea", R"("hole_": -1e30)", kQuad},
      {"EffectAlertArea", R"("border_": [0.5, 0, 0.5, 0])", kQuad},
      {"ParticleSpaceRepeater", R"("space_size": [1, 0, 1])",
       R"({"type": "Engine.ParticleSystem"})"},
  };
  for (const auto& [type, fields, beside] : cases) {
    SceneObject& effect = SpawnEffect(type, fields, beside);
    // Switching off and on again would repeat the complaint if the component checked its data anew
    // each time and reported it again.
    for (const bool active : {true, false, true}) effect.SetActive(active), RunFrames(2);
    effect.SendMessage("SetTime", ToValue(0.5f));
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith(type + std::string(" of Effect stays idle"))))
        << type << fields;
    // The spawned object has no transform of its own in the JSON, so anything but the identity
    // means that the idle component moved it.
    EXPECT_EQ(effect.transform().local_to_world(), Matrix4());
  }
}

TEST_F(EffectComponentsTest, DecalsFollowTheirScaleAndLieOnTheLand) {
  // The land's top is at 1 + 2 / 2 = 2, and it covers x from 0.5 to 99.5. The second box hangs
  // above it without the layer and must be ignored, although it is nearer from above.
  Spawn(
      R"({"layer": "Land", "position": [50, 1, 0], "scale": [99, 2, 99], "components": [{"type": "Engine.BoxCollider"}]})");
  Spawn(
      R"({"position": [0, 3, 0], "scale": [99, 1, 99], "components": [{"type": "Engine.BoxCollider"}]})");
  // The vertex and triangle counts follow from the grid: 3 by 4 points make 2 * 3 * 2 = 12
  // triangles, and 21 by 21 make 20 * 20 * 2 = 800.
  const std::tuple<const char*, const char*, int, size_t> cases[] = {
      {"quad", "6, 10", 12, 12}, {"quad", "200, 200", 441, 800}, {"circle", "4, 4", 92, 132}};
  for (const auto& [shape, scale, vertices, triangles] : cases) {
    SceneObject& decal =
        SpawnEffect("EffectGroundDecal", fmt::format(R"("model_shape": "{}")", shape), kQuad,
                    fmt::format(R"("rotation": [90, 0, 0], "scale": [{}, 1])", scale));
    RunFrames();
    EXPECT_EQ(MeshOf(decal).vertex_count(), vertices);
    EXPECT_EQ(MeshOf(decal).triangles().size(), 3 * triangles);
    for (const Vector3& vertex : MeshOf(decal).vertices()) {
      const Vector3 point = decal.transform().TransformPoint(vertex);
      const bool over_land = std::abs(point.x - 50) < 49.5f && std::abs(point.z) < 49.5f;
      // Over land a vertex floats 0.1 above the surface; elsewhere it keeps the decal's own
      // height. The larger quad reaches far beyond the land, so it has both.
      EXPECT_NEAR(point.y, over_land ? 2.1 : 0, 0.01) << point.x << ", " << point.z;
    }
  }
}

TEST_F(EffectComponentsTest, AnAlertAreaIsASectorWhoseFillSlides) {
  SceneObject& effect =
      SpawnEffect("EffectAlertArea", R"("angle_": 0.25, "progress_": 0.25)", kQuad);
  SpawnCamera(R"("position": [0, 2, 0], "rotation": [90, 0, 0])");
  RunFrames();
  EXPECT_EQ(ScreenPixel(16, 26), kWhite);
  EXPECT_NE(ScreenPixel(26, 18), kWhite);
  // Held as a reference across the later SetParam, so the checks at the end rely on the mesh being
  // refilled in place.
  const std::vector<Vector3>& vertices = MeshOf(effect).vertices();
  // Thirteen columns of four vertices. Index 48 starts the last column, so the two corners lie 45
  // degrees to either side of forward, which is the quarter circle asked for.
  ASSERT_EQ(vertices.size(), 13 * 4);
  EXPECT_THAT(vertices[0], IsNear(Normalized(Vector3(1, 0, 1))));
  EXPECT_THAT(vertices[48], IsNear(Normalized(Vector3(-1, 0, 1))));

  const auto area = effect.GetComponent<EffectAlertArea>();
  const PropertyBlock& block = RendererOf(effect).GetPropertyBlock();
  // The fill is slid by 1 - 0.25 = 0.75 along the texture's second axis.
  EXPECT_EQ(block.GetVector("_MainTex_ST"), Vector4(1, 1, 0, 0.75));
  // The flag turns the fill round, which shows as a scale of -1.
  area->SetProgress(2, true);
  EXPECT_EQ(block.GetVector("_MainTex_ST"), Vector4(1, -1, 0, 1));

  // With margins of a quarter, the sector's own corner is one cell in from the mesh's.
  area->border_ = Vector4(0.25);
  // The fields are written before SetParam so that the mesh it builds uses them. An angle of 0.5
  // opens half a circle, which puts the corner straight to the right.
  area->vertex_count_horizontal_ = area->vertex_count_vertical_ = 8;
  area->SetParam(0.5f, 0.5f);
  EXPECT_EQ(MeshOf(effect).uvs().at(6), Vector2(0.25, 0.75));
  EXPECT_THAT(vertices.at(6), IsNear(kRight));
}

TEST_F(EffectComponentsTest, HelpersTurnToTheCamerasThatSeeThem) {
  const Transform& camera =
      SpawnCamera(R"("position": [-5, 5, 0], "rotation": [45, 90, 0])")->transform();
  // A second camera that the helpers must pass over; turning to it would give other directions
  // than the ones checked.
  SpawnCamera(R"("name": "PreRenderCamera", "position": [0, 0, 50])");
  const Transform& normal =
      SpawnEffect("EffectBillboard", R"("offset_": [0, 180, 0])", kQuad).transform();
  // The camera looks 45 degrees down, but the vertical kind takes over just its heading and stays
  // level.
  const Transform& upright =
      SpawnEffect("EffectBillboard", R"("type_": "Vertical")", kQuad).transform();
  const Transform& facing = SpawnEffect("FaceToCamera").transform();
  RunFrames();
  EXPECT_THAT(normal.forward(), IsNear(-camera.forward()));
  EXPECT_THAT(upright.forward(), IsNear(kRight));
  EXPECT_THAT(facing.forward(), IsNear(camera.forward()));
}

TEST_F(EffectComponentsTest, DelayedObjectsCurvedLinesAndRepeatedParticles) {
  // The whole object is switched off while it waits, then on again after half a second.
  SceneObject& late = SpawnEffect("EffectDelayPlay", R"("delay_time_": 0.5)");
  RunSeconds(0.4);
  EXPECT_FALSE(late.active());
  RunSeconds(0.2);
  EXPECT_TRUE(late.active());

  // One curve point between the ends makes three in all. The first curve shifts them by 1
  // sideways, here along z, and the second lifts the middle one by 2.
  SceneObject& beam = SpawnEffect(
      "EffectLine", R"("curve_count_": 1, "curve_x_": {"keys": [[0, 1]]},
    "curve_y_": {"keys": [[0, 0], [0.5, 2], [1, 0]]}, "scale_z_transform_": {"object": "Effect/Part"})",
      "",
      R"("children": [{"name": "Part", "active": false, "components": [{"type": "Engine.LineRenderer"}]}])");
  const Transform& part = beam.transform().GetChild(0);
  beam.GetComponent<EffectLine>()->SetPosition({1, 0, 0}, {5, 0, 0});
  const auto line = part.object().GetComponent<LineRenderer>();
  EXPECT_TRUE(line->world_space);
  EXPECT_THAT(line->points.items(),
              ElementsAre(Vector3(1, 0, 1), Vector3(3, 2, 1), Vector3(5, 0, 1)));
  // The length of 4 becomes a z scale of 0.4, a tenth of it.
  EXPECT_EQ(part.local_scale(), Vector3(1, 1, 0.4f));
  // Two equal ends give no direction, so the beam has to keep the one it had.
  beam.GetComponent<EffectLine>()->SetPosition(kUp, kUp);
  EXPECT_THAT(beam.transform().forward(), IsNear(kRight));

  const auto snow =
      SpawnEffect("ParticleSpaceRepeater", "", R"({"type": "Engine.ParticleSystem", "speed": 0})")
          .GetComponent<ParticleSystem>();
  // The particle has no speed, so only the repeater can move it: by 10 along x and z, each in the
  // direction that brings it back.
  snow->Emit(1);
  snow->particles()[0].position = {7, 0, -3};
  RunFrames();
  EXPECT_THAT(snow->particles()[0].position, IsNear(Vector3(-3, 0, 7)));
}

TEST_F(EffectComponentsTest, ATextIsRevealedGlyphByGlyphAndMayShrinkMeanwhile) {
  const auto text = Spawn(R"({"components": [{"type": "Engine.UI.Canvas"}], "children": [
    {"name": "Text", "components": [{"type": "Engine.UI.Text", "text": "abcde"},
      {"type": "EffectTextShow", "interval": 0.09, "fade_time": 0.5}]}]})")
                        ->GetComponentsInChildren<UI::Text>()
                        .at(0);
  const auto alphas = [&] {
    std::vector<int> found;
    // A glyph has four vertices, and the first one's alpha stands for it.
    for (size_t i = 0; i < text->mesh().vertices.size(); i += 4)
      found.push_back(text->mesh().vertices[i].color.a);
    return found;
  };
  // After 21 frames, or 0.35 seconds, three whole intervals of 0.09 have passed, so three glyphs
  // show. The first has 0.35 * 255 = 89, and each next one 0.09 * 255, about 23, less.
  RunFrames(21);
  EXPECT_THAT(alphas(), ElementsAre(89, 66, 43, 0, 0));
  // Shortens the text below the number of glyphs already revealed, so the effect must not reach
  // past the new mesh.
  text->set_text("ab");
  RunSeconds(0.5);
  EXPECT_THAT(alphas(), ElementsAre(255, 255));
}

}  // namespace
}  // namespace Tessark
