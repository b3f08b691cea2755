// The guides as a reader takes them: the worked example runs as it stands, and every link into
// the reference reaches an entry.

#include <regex>
#include <set>

#include "core/loading/publisher.h"
#include "platform/base/files.h"
#include "platform/base/text.h"
#include "platform/input/input.h"
#include "support/host_test.h"
#include "support/pixels.h"

namespace Tessark {
namespace {

// The path starts at the showcase folder, so the guides come straight from the docs folder two
// levels above it. Each call reads the file afresh.
std::string Guide(const std::string& name) {
  return Files::Read(TestApp::kShowcase + "/../../docs/" + name);
}

struct Block {
  /// What follows the opening fence: the language, and for a file its path.
  std::string info;
  std::string code;
};

/// The fenced blocks of the section under `heading`, in order.
std::vector<Block> BlocksOf(const std::string& guide, const std::string& heading) {
  // The heading is matched as a whole line of level two, with its newlines on both sides. For a
  // heading that the guide lacks, `start` is npos and the `substr` below throws std::out_of_range,
  // so a renamed section fails its test instead of passing with no blocks.
  const size_t start = guide.find("\n## " + heading + "\n");
  // A deeper heading does not end the section, since "\n### " has no space after its second "#".
  // For the last section the inner `find` gives npos, and `substr` cuts the oversized length down
  // to the rest of the guide.
  const std::string section = guide.substr(start, guide.find("\n## ", start + 1) - start);
  // `[^]` matches newlines too, and the lazy `*?` stops at the first closing fence, so two blocks
  // are not taken as one. The newline before the closing fence is left out of the code.
  static const std::regex kFence("\n```([^\n]*)\n([^]*?)\n```");
  std::vector<Block> blocks;
  for (auto it = std::sregex_iterator(section.begin(), section.end(), kFence);
       it != std::sregex_iterator(); ++it) {
    blocks.push_back({(*it)[1], (*it)[2]});
  }
  return blocks;
}

/// The share of the picture's pixels in the columns [from, to), and in the rows [rows.first,
/// rows.second) from the bottom where given, that `is` holds for.
template <class Test>
float ShareOf(const Texture2D& picture, int from, int to, const Test& is,
              std::pair<int, int> rows = {0, -1}) {
  // The default end of -1 stands for the full height, which is known only from the picture.
  if (rows.second < 0) rows.second = picture.height();
  int count = 0;
  for (int x = from; x < to; ++x) {
    for (int y = rows.first; y < rows.second; ++y) count += is(picture.GetPixel(x, y));
  }
  // For the columns 0 to 50 of a screen 320 high the divisor is 50 * 320 = 16000, so a share above
  // 0.05 means more than 800 pixels. An empty range would divide zero by zero, so callers pass at
  // least one column and one row.
  return static_cast<float>(count) / static_cast<float>((to - from) * (rows.second - rows.first));
}

/// A guide's example, run as its reader would: in the starter's scene, on a portrait screen.
class DocsTest : public HostTest {
 protected:
  // The tests' pixel columns and rows are worked out for this screen of 180 by 320. The starter's
  // files are copied under their own names, so a test may write its own scenes/main.json over the
  // copy before it starts anything.
  void SetUp() override {
    launch.screen_width = 180;
    launch.screen_height = 320;
    for (const char* file : {"scenes/main.json", "config.txt"}) {
      WriteFile(file, Files::Read(std::string(TESSARK_STARTER_FOLDER) + "/" + file));
    }
  }

  /// Writes the section's files and runs its Lua blocks as one chunk; gives how many blocks it has.
  size_t RunSection(const std::string& guide, const std::string& heading) {
    // The count takes in blocks that are neither written nor run, so a test that compares it
    // notices any block added to or dropped from the section.
    const std::vector<Block> blocks = BlocksOf(Guide(guide), heading);
    std::string script;
    for (const Block& block : blocks) {
      // The path begins after the five characters of "json ": "json templates/crate.json" is
      // written to templates/crate.json. A block marked plain "json" has no path and is only
      // counted.
      if (block.info.starts_with("json ")) WriteFile(block.info.substr(5), block.code);
      // The blocks share one chunk, so a local of an earlier block is still visible in a later
      // one. The added newline keeps a comment at the end of one block from swallowing the start
      // of the next.
      if (block.info == "lua") script += block.code + "\n";
    }
    // The script runs after the loop, so it finds every file of the section in place, even one
    // that the guide shows below the Lua code.
    Lua(script);
    return blocks.size();
  }

  // This is the whole log up to now. A test that looks for a line which may already be there has
  // to note the size first and search only what follows.
  std::string LogFile() const { return Files::Read(launch.persistent_folder + "/outLog.txt"); }

  /// The picture that a script saved in the persistent folder.
  Shared<Texture2D> Picture(const std::string& file) const {
    const auto picture = Make<Texture2D>();
    picture->LoadImage(Files::Read(launch.persistent_folder + "/" + file));
    return picture;
  }

  /// The picture of this frame, once it is drawn and saved.
  Shared<Texture2D> Capture(const std::string& file) {
    // The call only asks for the picture; the two frames that follow have it drawn and saved
    // before `Picture` reads the file. The name lands in a single-quoted Lua string, so it must
    // hold no quote.
    Lua(fmt::format("Tessark.EngineUtil.CaptureScreen('{}')", file));
    RunFrames(2);
    return Picture(file);
  }
};

TEST_F(DocsTest, TheWorkedExampleOfTheScriptingGuideRunsInTheStartersScene) {
  ASSERT_EQ(RunSection("scripting.md", "A worked example"), 4);
  RunFrames(2);

  // A boolean that a script returns arrives here as "True", while one put through Lua's tostring
  // reads "true"; the tests use both forms. The spare is gone by now, yet shot.png, which the
  // example saves itself, still shows it.
  EXPECT_EQ(Lua("return Engine.SceneObject.Find('Spare') == nil"), "True");
  EXPECT_THAT(LogFile(), HasSubstr("[Log] made sphere and Marker"));
  // The red sphere lies left of the starter's orange cube, the blue copy of the template right of
  // it, and the red spare above it.
  const Shared<Texture2D> shot = Picture("shot.png");
  // The column ranges below hold only for a picture as wide as the screen.
  ASSERT_EQ(shot->width(), 180);
  // The ratios let shaded pixels through and keep the orange out: (0.6, 0.2, 0.2) counts as red,
  // while (1, 0.5, 0) does not, as its red is not more than twice its green.
  const auto red = [](const Color& c) { return c.r > 0.3f && c.r > 2 * c.b && c.r > 2 * c.g; };
  const auto blue = [](const Color& c) { return c.b > 0.3f && c.b > 2 * c.r; };
  EXPECT_GT(ShareOf(*shot, 0, 50, red), 0.05f);
  EXPECT_EQ(ShareOf(*shot, 130, 180, red), 0);
  EXPECT_GT(ShareOf(*shot, 130, 180, blue), 0.05f);
  EXPECT_EQ(ShareOf(*shot, 0, 50, blue), 0);
  // This is the middle column, 90 pixels above the middle row of 160.
  const Color above = shot->GetPixel(90, 250);
  EXPECT_TRUE(red(above)) << testing::PrintToString(above);
  // Every object is whole on the screen, which is as narrow as a phone's.
  const auto drawn = [](const Color& c) { return std::max({c.r, c.g, c.b}) > 0.25f; };
  // Three columns at either edge without a bright pixel show that no object is cut off there.
  EXPECT_EQ(ShareOf(*shot, 0, 3, drawn), 0);
  EXPECT_EQ(ShareOf(*shot, 177, 180, drawn), 0);
}

TEST_F(DocsTest, TheClassTablesExampleOfTheScriptingGuideMovesItsFigure) {
  ASSERT_EQ(RunSection("scripting.md", "Class tables"), 1);
  // The figure has to arrive within these 1.2 seconds, since the log line and the final position
  // are both checked right after them.
  RunSeconds(1.2);
  EXPECT_THAT(LogFile(), HasSubstr("[Log] arrived: True\n"));
  Lua("near(Engine.SceneObject.Find('Figure').transform.position, Vector3(0, 0, 5))");
}

TEST_F(DocsTest, TheTimerOfTheScriptingGuideCallsOnceAfterItsDelayAndTheCancelledOneNever) {
  ASSERT_EQ(RunSection("scripting.md", "Timers"), 1);
  // The two runs close in on the delay from both sides: nothing is logged at 1.9 s, and the line
  // is there at 2.1 s. The further second, up to 3.1 s, gives a repeated call or the cancelled
  // timer time to show itself.
  RunSeconds(1.9);
  EXPECT_THAT(LogFile(), Not(HasSubstr("two seconds later")));
  RunSeconds(0.2);
  EXPECT_THAT(LogFile(), HasSubstr("[Log] two seconds later\n"));
  RunSeconds(1);
  const std::string log = LogFile();
  // The first and the last occurrence are at the same place only if there is a single one. With
  // none both would be npos, but the check at 2.1 s has already found the line.
  EXPECT_EQ(log.find("two seconds later"), log.rfind("two seconds later")) << "once";
  EXPECT_THAT(log, Not(HasSubstr("never")));
}

TEST_F(DocsTest, ThePathFindingExampleWalksTheSphereRoundTheWallThroughTheCheaperGap) {
  ASSERT_EQ(RunSection("paths.md", "A worked example"), 4);
  // The route is in the log before any time has run, so the script finds it while the chunk itself
  // runs. The pairs are row and column: up to row 5, along it to column 8, and down again.
  EXPECT_THAT(LogFile(), HasSubstr("[Log] 18 steps: 0,1 0,2 0,3 1,3 2,3 3,3 4,3 5,3 5,4 5,5 5,6 "
                                   "5,7 5,8 4,8 3,8 2,8 1,8 0,8\n"));
  // The last cell, 0,8, lies at (1.2, -0.75) and row 5 at a height of 0.75, so five rows span 1.5
  // and one cell is 0.3 wide. Halfway through the 18 steps the walker is at 5,4, in the upper row,
  // where its height no longer changes, so the check does not hang on the exact frame.
  RunSeconds(1.5);
  // Halfway, on the upper row.
  Lua("near(Engine.SceneObject.Find('Walker').transform.position.y, 0.75, 0.01)");
  RunSeconds(2);
  EXPECT_THAT(LogFile(), HasSubstr("[Log] arrived\n"));
  Lua("near(Engine.SceneObject.Find('Walker').transform.position, Vector3(1.2, -0.75, 0))");
  // The grey walls stand in the middle column, and the walker is in the bottom right.
  const Shared<Texture2D> shot = Capture("paths.png");
  // All three channels must be bright, which a strongly coloured or dark pixel is not.
  const auto lit = [](const Color& c) { return c.r > 0.4f && c.g > 0.4f && c.b > 0.4f; };
  // The ten columns lie about the middle column, 90. On the right any lit pixel is enough, since
  // the walker covers little of its range.
  EXPECT_GT(ShareOf(*shot, 85, 95, lit), 0.1f);
  EXPECT_EQ(ShareOf(*shot, 0, 60, lit), 0);
  EXPECT_GT(ShareOf(*shot, 150, 180, lit), 0);
}

TEST_F(DocsTest, TheButtonsOfTheUiGuideReachTheScriptWhenTheyAreClicked) {
  ASSERT_EQ(RunSection("ui.md", "A button that reaches a script"), 2);
  RunFrames();
  // The screen is a sixth of the design size, whose middle is the canvas's origin.
  const auto click = [this](float canvas_y) {
    // A click at -200 on the canvas lands at 160 - 33.3 = 126.7 on the screen, and one at -350 at
    // 160 - 58.3 = 101.7. Both are in the middle column.
    const Vector2 point(90, 160 + canvas_y / 6);
    // The press and the release each get a frame of their own, so the interface sees the touch go
    // down before it sees it go up.
    for (const TouchPhase phase : {TouchPhase::kBegan, TouchPhase::kEnded}) {
      Input::FeedTouch(0, phase, point);
      RunFrames();
    }
  };
  click(-200);
  EXPECT_THAT(LogFile(), HasSubstr("[Log] Dialog says ok\n"));
  EXPECT_THAT(LogFile(), Not(HasSubstr("cancelled")));
  // The message by name that the guide gives for a run without a pointer does the same.
  constexpr std::string_view kInstead =
      R"(Engine.SceneObject.Find("Dialog"):SendMessage("CallLua", "ok"))";
  // The command must stand in the guide, in backticks, exactly as it is run below, so the text and
  // the test cannot drift apart.
  ASSERT_THAT(Guide("ui.md"), HasSubstr(fmt::format("`{}`", kInstead)));
  // The click has already logged the same line, so only what is added after this point can prove
  // that the message arrived.
  const size_t clicked = LogFile().size();
  Lua(kInstead);
  EXPECT_THAT(LogFile().substr(clicked), HasSubstr("[Log] Dialog says ok\n"));
  click(-350);
  EXPECT_THAT(LogFile(), HasSubstr("[Log] cancelled\n"));
  // Cancelling does more than log: the dialog itself is gone from the scene afterwards.
  EXPECT_EQ(Lua("return Engine.SceneObject.Find('Dialog') == nil"), "True");
}

TEST_F(DocsTest, TheScoreOfTheUiGuideIsDrawnAtTheTopOfTheScreenAsTheScriptWroteIt) {
  ASSERT_EQ(RunSection("ui.md", "A text that a script writes"), 2);
  EXPECT_EQ(Lua("return Engine.SceneObject.Find('ScoreBoard/Score')"
                ":GetComponent(Engine.UI.Text.GetClassType()).text"),
            "Score: 10");
  // A sixth of the design size: the text's rectangle is 100 pixels wide about the middle, and its
  // middle 133 pixels above the screen's, which is 160 from the bottom.
  const Shared<Texture2D> shot = Capture("score.png");
  const auto white = [](const Color& c) { return std::min({c.r, c.g, c.b}) > 0.8f; };
  // The text's middle is at 160 + 133 = 293, and ten rows on either side of it give 283 to 303.
  // The columns 40 to 140 are the 100 pixels about the middle, 90.
  const std::pair<int, int> line = {283, 303};
  EXPECT_GT(ShareOf(*shot, 40, 140, white, line), 0.01f);
  // A share is not negative, so the sum is zero only if both sides are. With the two checks of the
  // rows below and above, nothing white is left outside the text's rectangle.
  EXPECT_EQ(ShareOf(*shot, 0, 40, white, line) + ShareOf(*shot, 140, 180, white, line), 0);
  EXPECT_EQ(ShareOf(*shot, 0, 180, white, {0, line.first}), 0);
  EXPECT_EQ(ShareOf(*shot, 0, 180, white, {line.second, 320}), 0);
}

TEST_F(DocsTest, TheListOfTheUiGuideShowsItsLastLinesInItsViewAndScrollsBackUnderADrag) {
  ASSERT_EQ(RunSection("ui.md", "A list that scrolls"), 2);
  RunFrames();
  // Eight lines of 60 in a view of 300: the content stands 180 above the view's top.
  Lua(R"(
    local view = Engine.SceneObject.Find("Log/View"):GetComponent(Engine.UI.ScrollRect.GetClassType())
    near(view.content.anchored_position, Vector2(0, 180))
  )");
  // A sixth of the design size: the view is 50 pixels high about 43 from the bottom, and the text,
  // small and so never quite white, stays inside it.
  const Shared<Texture2D> shot = Capture("log.png");
  const auto text = [](const Color& c) { return std::min({c.r, c.g, c.b}) > 0.4f; };
  // A height of 50 about the row 43 gives the rows 18 to 68. The two checks that follow cover the
  // rest of the screen, so a line that ran out of the view would be seen.
  EXPECT_GT(ShareOf(*shot, 15, 165, text, {18, 68}), 0.005f);
  EXPECT_EQ(ShareOf(*shot, 0, 180, text, {68, 320}), 0);
  EXPECT_EQ(ShareOf(*shot, 0, 180, text, {0, 18}), 0);
  // A drag down, and the list comes to rest nearer its start.
  Vector2 point(90, 43);
  Input::FeedTouch(0, TouchPhase::kBegan, point);
  RunFrames();
  // Ten steps of 2 pixels move the finger from 43 down to 23, still inside the view. On the canvas
  // that is 20 * 6 = 120 of the 180 units that the list can scroll, about two thirds.
  for (int step = 0; step < 10; ++step) {
    point.y -= 2;
    Input::FeedTouch(0, TouchPhase::kMoved, point);
    RunFrames();
  }
  Input::FeedTouch(0, TouchPhase::kEnded, point);
  // The list may go on moving after the release, so its position is read only once it has had time
  // to settle. The bound of 0.3 leaves room below the two thirds of the drag itself.
  RunSeconds(2);
  EXPECT_EQ(Lua("local view = Engine.SceneObject.Find('Log/View'):GetComponent("
                "Engine.UI.ScrollRect.GetClassType())\n"
                "return tostring(view.normalized_position.y > 0.3)"),
            "true");
}

TEST_F(DocsTest, TheSceneThatTheAppsGuideLoadsReplacesAllButWhatIsKeptAlive) {
  ASSERT_EQ(RunSection("apps.md", "Changing scenes"), 2);
  // The load does not take effect inside the script's own call: the old scene's cube is still
  // there until a frame has run.
  EXPECT_EQ(Lua("return tostring(Engine.SceneObject.Find('Cube') ~= nil)"), "true");
  RunFrames();
  // The names are tried in a fixed order, so the joined text is the same in every run. The cube
  // and CanvasUI are missing from it, which shows that the old scene's other objects went.
  EXPECT_EQ(Lua("local found = {}\n"
                "for _, name in ipairs{'Cube', 'Ball', 'Music', 'GameMgr', 'CanvasUI'} do\n"
                "  if Engine.SceneObject.Find(name) then found[#found + 1] = name end\n"
                "end\n"
                "return table.concat(found, ' ')"),
            "Ball Music GameMgr");
  // The new camera sees the green ball in the middle.
  const Shared<Texture2D> shot = Capture("level2.png");
  const Color middle = shot->GetPixel(90, 160);
  EXPECT_TRUE(middle.g > 0.4f && middle.g > 2 * middle.r) << testing::PrintToString(middle);
}

TEST_F(DocsTest, TheFirstSceneOfTheAppsGuideStartsTheGame) {
  const std::vector<Block> blocks = BlocksOf(Guide("apps.md"), "Scene files");
  // The block is written by hand, as `StartGame` must find the guide's scene in place of the
  // starter's when it loads.
  ASSERT_EQ(blocks.front().info, "json scenes/main.json");
  WriteFile("scenes/main.json", blocks.front().code);
  StartGame();
  EXPECT_EQ(Lua("return tostring(Tessark.GameMgr.instance.state)"), "3");
  EXPECT_EQ(Lua("return Engine.SceneObject.Find('GameMgr/CanvasCombat/lv_effect').name"),
            "lv_effect");
}

/// The fenced block of `guide`'s section `heading` whose info is `info`.
std::string BlockOf(const std::string& guide, const std::string& heading, std::string_view info) {
  const std::vector<Block> blocks = BlocksOf(Guide(guide), heading);
  const auto found = std::ranges::find(blocks, info, &Block::info);
  if (found == blocks.end()) throw Error("{} has no block {} under {}", guide, info, heading);
  return found->code;
}

TEST_F(DocsTest, TheCurveAndTheGradientOfTheMotionGuideTakeTheShapesThatItGives) {
  const std::string block = BlockOf("motion.md", "Curves and gradients", "json");
  // The views point into `block`, which therefore has to live until the object is spawned. The
  // first line is the curve and the second the gradient, each a JSON value that is set into the
  // component as it stands.
  const std::vector<std::string_view> lines = Split(block, '\n');
  ASSERT_EQ(lines.size(), 2);
  Spawn(fmt::format(R"({{"name": "Sparks", "components": [{{"type": "Engine.ParticleSystem",
                        "size_over_life": {}, "color_over_life": {}}}]}})",
                    lines[0], lines[1]));
  // The slopes just before and just after the key at 0.3 must agree within 0.1, which a corner
  // there would break. The points at -1 and 2 lie outside the keys and must give the values of the
  // nearest end.
  Lua(R"(
    local sparks = Sparks:GetComponent(Engine.ParticleSystem.GetClassType())
    local curve, gradient = sparks.size_over_life, sparks.color_over_life
    -- Through its keys and level outside them, without a kink at 0.3, and with the slope given at 1.
    for _, at in ipairs{{-1, 0}, {0, 0}, {0.3, 1}, {1, 0}, {2, 0}} do near(curve:Evaluate(at[1]), at[2]) end
    local function slope(from, to) return (curve:Evaluate(to) - curve:Evaluate(from)) / (to - from) end
    near(slope(0.299, 0.3), slope(0.3, 0.301), 0.1)
    near(slope(0.999, 1), -2, 0.01)
    -- From opaque white to transparent red, in a straight blend.
    near(gradient:Evaluate(-1), Color(1, 1, 1, 1))
    near(gradient:Evaluate(0.5), Color(1, 0.5, 0.5, 0.5))
    near(gradient:Evaluate(2), Color(1, 0, 0, 0))
  )");
}

TEST_F(DocsTest, TheClipOfTheMotionGuideTurnsTheArmFadesTheLampAndSendsItsEvent) {
  WriteFile("clips/wave.json", BlockOf("motion.md", "Clips", "json clips/wave.json"));
  // The listener is registered before the robot is spawned, so no event of the clip can pass
  // unheard. `heard` is global because later chunks read it.
  Lua(R"(
    heard = {}
    Tessark.SDK.Instance:RegisterLuaObj{
      RecvFromSDK = function(self, text, sender)
        -- The platform's messages, JSON texts, come here too.
        if not text:find("^{") then heard[#heard + 1] = text .. " from " .. sender.name end
      end}
  )");
  Spawn(BlockOf("motion.md", "Clips", "json"));
  // A quarter of a second turns the arm by 22.5 degrees, or 90 a second, and takes the lamp's
  // green, blue and alpha from 1 to 0.75. The tolerances allow for the clip being sampled at whole
  // frames.
  RunSeconds(0.25);
  Lua(R"(
    near(Robot.transform:Find("Body/Arm").local_euler_angles, Vector3(0, 22.5, 0), 3)
    local lamp = Robot.transform:Find("Lamp").object:GetComponent(Engine.SpriteRenderer.GetClassType())
    near(lamp.color, Color(1, 0.75, 0.75, 0.75), 0.02)
    same(#heard, 0)
  )");
  // The event at 0.5 s, and again in the next pass, since the clip loops.
  RunSeconds(0.5);
  EXPECT_EQ(Lua("return table.concat(heard, ', ')"), "step from Robot");
  RunSeconds(1);
  EXPECT_EQ(Lua("return table.concat(heard, ', ')"), "step from Robot, step from Robot");
  // 1.75 s have run by now. At 90 degrees a second the arm stands at 67.5 when 0.75 s of a pass
  // are over, so the second pass began at 1 s.
  Lua(R"(near(Robot.transform:Find("Body/Arm").local_euler_angles, Vector3(0, 67.5, 0), 3))");
}

TEST_F(DocsTest, TheMixerOfTheMotionGuideExposesTheVolumeOfItsMasterGroup) {
  WriteFile("audio/mixer.json", BlockOf("motion.md", "Sound", "json audio/mixer.json"));
  Lua(BlockOf("motion.md", "Sound", "lua"));
  EXPECT_THAT(LogFile(), HasSubstr("[Log] master -10 dB, music -6 dB\n"));
  // A search for the master group gives the group itself first and then the one below it, so there
  // are two results. The array counts from 0, unlike a Lua table.
  EXPECT_EQ(Lua("local master = Engine.Assets.Load('audio/mixer.json'):FindGroups('Master')\n"
                "return master.Length .. ' ' .. master[0].volume .. ' ' .. master[1].name"),
            "2 -10 Music");
  EXPECT_EQ(Lua("return Engine.SceneObject.Find('Player'):GetComponent("
                "Engine.AudioSource.GetClassType()).output.name"),
            "Music");
}

TEST_F(DocsTest, TheCrateOfTheDrawingGuideIsDrawnWithItsTextureAndItsMaterialsValues) {
  // The guide names a picture that the test has to supply. Its width of 2 is checked below, which
  // shows that the material took this very file.
  Texture2D green(2, 2);
  for (int x = 0; x < 2; ++x) {
    for (int y = 0; y < 2; ++y) green.SetPixel(x, y, kGreen);
  }
  WriteFile("crate.png", green.EncodePng());
  WriteFile("templates/crate.json",
            BlockOf("drawing.md", "In scene files", "json templates/crate.json"));
  // The starter's cube stands at the origin and is hidden, so that the middle pixel can only come
  // from the crate.
  Lua(R"(
    Engine.SceneObject.Find("Cube"):SetActive(false)
    local crate = Engine.Object.Instantiate(Engine.Assets.Load("templates/crate.json"))
    local material = crate:GetComponent(Engine.MeshRenderer.GetClassType()).shared_material
    same(material.shader.name, "Lit")
    near(material.color, Color(1, 0.8, 0.6, 1))
    same(material.main_texture.width, 2)
    same(material:GetFloat("_Cull"), 0)
    near(material:GetVector("_MainTex_ST"), Vector4(2, 2, 0, 0))
  )");
  // The green texture times the material's colour: green alone.
  const Shared<Texture2D> shot = Capture("crate.png");
  // Pure green times the colour (1, 0.8, 0.6) is (0, 0.8, 0): red and blue must vanish, while the
  // bound for green is low enough to leave room for shading.
  const Color middle = shot->GetPixel(90, 160);
  EXPECT_TRUE(middle.g > 0.3f && middle.r < 0.05f && middle.b < 0.05f)
      << testing::PrintToString(middle);
}

TEST_F(DocsTest, TheShaderFileOfTheDrawingGuideIsFoundByItsNameAndDrawsItsColourHalfSeen) {
  WriteFile("shaders/glass.glsl", BlockOf("drawing.md", "Shader files", "glsl shaders/glass.glsl"));
  // The shader is looked up by the name Example/Glass, not by its file name. With the cube hidden
  // and the background black, what lies behind the quad is known, and a half-seen white gives 0.5
  // * 1 + 0.5 * 0 = 0.5.
  Lua(R"(
    local glass = Engine.SceneObject.CreatePrimitive("quad")
    glass.transform.position = Vector3(0, 0, -1)
    glass.transform.local_scale = Vector3(3, 3, 1)
    local material = Engine.Material.New(Engine.Shader.Find("Example/Glass"))
    glass:GetComponent(Engine.MeshRenderer.GetClassType()).shared_material = material
    same(material.render_queue, 3000)
    Engine.SceneObject.Find("Cube"):SetActive(false)
    Engine.SceneObject.Find("Camera"):GetComponent(Engine.Camera.GetClassType()).background_color =
      Color(0, 0, 0, 1)
  )");
  // Half of white over black.
  const Shared<Texture2D> shot = Capture("glass.png");
  const Color middle = shot->GetPixel(90, 160);
  EXPECT_NEAR(middle.r, 0.5f, 0.02f) << testing::PrintToString(middle);
  EXPECT_NEAR(middle.b, 0.5f, 0.02f) << testing::PrintToString(middle);
}

TEST_F(DocsTest, TheBundleOfTheUpdatesGuideIsReadAndItsTemplateMade) {
  const std::string template_file = "bundles/cards/card.json";
  // The template has to be on disk before the folder is packed, and the bundle has to be in place
  // before the guide's script asks for it.
  WriteFile(template_file, BlockOf("updates.md", "Bundles", "json " + template_file));
  const Scramble scramble;
  root.Write("persistent/BundlePack/cards.bundle",
             Publisher::PackBundle(launch.data_folder + "/bundles/cards", &scramble));
  ASSERT_EQ(RunSection("updates.md", "Bundles"), 2);
  // The guide's function gives false until the bundle is read, so it is called once a frame until
  // it gives something else. The bound of ten frames turns a bundle that never arrives into a
  // failure instead of an endless loop.
  for (int frame = 0; Lua("return tostring(TakeCard())") == "false"; ++frame) {
    ASSERT_LT(frame, 10);
    RunFrames();
  }
  EXPECT_EQ(Lua("return Engine.SceneObject.Find('Card'):GetComponent("
                "Engine.MeshFilter.GetClassType()).shared_mesh.name"),
            "quad");
}

TEST_F(DocsTest, TheMessagesThatTheMessagesGuideSendsReachItsReceiverAsItsCommentsShowThem) {
  // The receiver's section runs first, so that it is listening when the second section sends.
  ASSERT_EQ(RunSection("messages.md", "Receiving messages"), 1);
  EXPECT_THAT(LogFile(), HasSubstr("[Warning] bridge error: no network\n"));
  // The text is kept in a variable because the match below holds iterators into it.
  const std::string sending = Guide("messages.md");
  ASSERT_EQ(RunSection("messages.md", "Sending a message from a script"), 2);
  RunFrames(2);
  // The first group is the whole JSON text of a comment line in the guide, the second the
  // function's name inside it. The log must show both just as the comment does.
  static const std::regex kShown("\n-- (\\{\"func_name\":\"([^\"]+)\".*\\})\n");
  std::smatch shown;
  ASSERT_TRUE(std::regex_search(sending, shown, kShown));
  EXPECT_THAT(LogFile(),
              HasSubstr(fmt::format("[Log] heard {}: {}\n", shown[2].str(), shown[1].str())));
  EXPECT_THAT(
      LogFile(),
      HasSubstr(
          R"([Log] heard game.OnLevelUp: {"func_name":"game.OnLevelUp","param":{"uid":"10001","level":12}})"));
}

TEST_F(DocsTest, EachExampleOfTheTroubleshootingPageFailsWithItsMessageAndItsCureRuns) {
  const std::string page = Guide("troubleshooting.md");
  static const std::regex kFence("\n```lua\n([^]*?)\n```");
  // A marked line gives the code before the mark and the message after it. `f()  -- fails: bad`
  // becomes `fails([==[bad]==], function() f() end)`; the long brackets let a message hold quotes
  // without escapes.
  static const std::regex kFails(R"(^(.*?) *-- fails: (.*)$)");
  int failing = 0;
  for (auto it = std::sregex_iterator(page.begin(), page.end(), kFence);
       it != std::sregex_iterator(); ++it) {
    const std::string code = (*it)[1];
    std::string chunk;
    for (const std::string_view view : Split(code, '\n')) {
      // The match keeps iterators into this copy, so the copy has to outlive the use of `marked`.
      const std::string line(view);
      std::smatch marked;
      if (!std::regex_match(line, marked, kFails)) {
        chunk += line + "\n";
        continue;
      }
      chunk +=
          fmt::format("fails([==[{}]==], function() {} end)\n", marked[2].str(), marked[1].str());
      ++failing;
    }
    // What the page says of a destroyed object once its frame has ended.
    if (chunk.find("IsGone") != std::string::npos) chunk += "destroyed = {IsGone, held}\n";
    Lua(chunk);
  }
  // If the marks changed their form, every line would run as plain code and no message would be
  // tested; the count catches that.
  EXPECT_GT(failing, 5) << "the marks are read";
  RunFrames(2);
  // For a destroyed object the page's function gives true, although a plain comparison of the
  // reference with nil still gives false.
  EXPECT_EQ(
      Lua("return tostring(destroyed[1](destroyed[2])) .. ' ' .. tostring(destroyed[2] == nil)"),
      "true false");
  EXPECT_EQ(Lua("return Engine.SceneObject.Find('Held') == nil"), "True");
}

TEST_F(DocsTest, AFirstSceneWithoutCanvasUIFailsWithTheMessageThatTheTroubleshootingPageGives) {
  WriteFile("scenes/main.json", R"({"objects": [
    {"name": "GameMgr", "components": [{"type": "Tessark.GameMgr", "app_config": {"asset": "config.txt"}}]}]})");
  Load();
  RunFrames(2);
  // The same words are looked for among the errors and as a heading of the page, so changing
  // either alone fails the test.
  EXPECT_THAT(TakeErrors(),
              Contains(HasSubstr("the scene has no object CanvasUI with a canvas scaler")));
  EXPECT_THAT(Guide("troubleshooting.md"),
              HasSubstr("\n## \"the scene has no object CanvasUI with a canvas scaler\"\n"));
}

TEST_F(DocsTest, AGameThatLoadsTheValueLibraryTooLateLogsTheLinesThatTheTroubleshootingPageGives) {
  EXPECT_THAT(Guide("troubleshooting.md"),
              HasSubstr("\n## \"Push lua table Vector3 failed\" and \"Lua function Vector3.New not "
                        "exists\"\n"));
  constexpr std::string_view kRest =
      "function Update() end function LateUpdate() end function FixedUpdate() end\n"
      "function OnGUI() end function OnPause() end function OnLevelWasLoaded() end\n";
  for (const bool in_main : {false, true}) {
    SCOPED_TRACE(in_main ? "required in Main" : "required at the top");
    // Both rounds write the same functions, and only the place of the `require` differs: as the
    // chunk loads, or not until `Main` is called.
    root.Write("persistent/lua64/client/Main.lua",
               fmt::format("{}function Main() {} end\n{}", in_main ? "" : "require 'values'\n",
                           in_main ? "require 'values'" : "", kRest));
    StartGame();
    const std::vector<std::string> errors = TakeErrors();
    // The early `require` must leave no error at all. The late one must give the exact number, so
    // that a line more or less is noticed as well.
    EXPECT_EQ(errors.size(), in_main ? 32 : 0) << testing::PrintToString(errors);
    if (in_main) {
      EXPECT_THAT(errors, Contains("Push lua table Vector3 failed"));
      EXPECT_THAT(errors, Contains("Lua function Vector3.New not exists"));
    }
    // Once the tables are there, values cross either way.
    EXPECT_EQ(Lua("return tostring(Engine.SceneObject.Find('Cube').transform.position)"),
              "Vector3(0, 0, 0)");
    // The next round writes another Main.lua, which only a newly started game reads.
    Stop();
  }
}

TEST(DocsLinks, EveryLinkIntoTheReferenceReachesAnEntry) {
  const std::string reference = Guide("reference.md");
  int links = 0;
  for (const char* name : {"scripting.md", "updates.md", "apps.md", "messages.md", "ui.md",
                           "paths.md", "troubleshooting.md", "motion.md", "drawing.md"}) {
    const std::string guide = Guide(name);
    static const std::regex kLink(R"(\(reference\.md#([^)]+)\))");
    for (auto it = std::sregex_iterator(guide.begin(), guide.end(), kLink);
         it != std::sregex_iterator(); ++it, ++links) {
      EXPECT_THAT(reference, HasSubstr(fmt::format("<a id=\"{}\">", (*it)[1].str()))) << name;
    }
  }
  // Without a lower bound the test would also pass if the pattern found no link at all.
  EXPECT_GT(links, 10);
}

/// The anchor that a heading gets: lower case, without punctuation, words joined by "-".
std::string AnchorOf(std::string_view heading) {
  std::string anchor;
  for (const char c : heading) {
    if (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_') {
      anchor += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    } else if (c == ' ') {
      anchor += '-';
    }
  }
  return anchor;
}

TEST(DocsLinks, EveryLinkFromGuideToGuideReachesAHeading) {
  static const std::regex kLink(R"(\(([a-z]+\.md)#([^)]+)\))");
  // A heading is found by the newline before it, so one on the very first line of a guide is not
  // among the anchors.
  static const std::regex kHeading("\n#+ ([^\n]+)");
  // The scene-file reference, made by a tool, names its places.
  static const std::regex kNamedPlace(R"re(<a id="([^"]+)">)re");
  int links = 0;
  for (const char* name : {"scripting.md", "updates.md", "apps.md", "messages.md", "ui.md",
                           "paths.md", "troubleshooting.md", "motion.md", "drawing.md"}) {
    const std::string guide = Guide(name);
    for (auto it = std::sregex_iterator(guide.begin(), guide.end(), kLink);
         it != std::sregex_iterator(); ++it) {
      // Links into the reference have their own test above and are not counted here.
      if ((*it)[1] == "reference.md") continue;
      const std::string target = Guide((*it)[1]);
      std::set<std::string> anchors;
      for (auto h = std::sregex_iterator(target.begin(), target.end(), kHeading);
           h != std::sregex_iterator(); ++h) {
        anchors.insert(AnchorOf((*h)[1].str()));
      }
      for (auto a = std::sregex_iterator(target.begin(), target.end(), kNamedPlace);
           a != std::sregex_iterator(); ++a) {
        // These names are taken as they stand, while a heading first has to be turned into its
        // anchor.
        anchors.insert((*a)[1].str());
      }
      EXPECT_THAT(anchors, Contains((*it)[2].str())) << name << " links to " << (*it)[0];
      ++links;
    }
  }
  EXPECT_GT(links, 3);
}

}  // namespace
}  // namespace Tessark
