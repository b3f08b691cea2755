/*
 * Starts the game on prepared scripts, settings and scenes and checks how the boot component
 * unpacks files, runs the updater, falls back when it fails and moves between its states. The
 * later tests look at the script host: how scripts are found and loaded, and what happens to
 * handles, errors and coroutines when a state closes. Files have to be in place before the game
 * starts, since the start reads them. Most tests then compare the taken log, the taken errors and
 * the component's state number. Taking a log empties it, so a test often does so once just to drop
 * the messages of the start.
 */
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <thread>

#include "core/boot/game_mgr.h"
#include "core/lua/lua_script_mgr.h"
#include "core/lua/native_modules.h"
#include "core/util/util.h"
#include "platform/assets/assets.h"
#include "platform/base/files.h"
#include "platform/system/screen.h"
#include "platform/ui/canvas_scaler.h"
#include "support/host_test.h"

namespace Tessark {
namespace {

class BootTest : public HostTest {
 protected:
  void WriteScript(const std::string& name, const std::string& code) {
    // The prefix stays on the first line so that line numbers in error texts still match the given
    // code. Tests that need a file without the value types, or one that is not text, write it
    // through root instead.
    root.Write("persistent/lua64/" + name, "require 'values' " + code);
  }

  /// The switches logged so far, as "0>1 1>2 ".
  std::string Switches() {
    // Taking the log discards the lines that do not match as well, so a test that also needs other
    // messages has to go through the log itself.
    std::string switches;
    for (const std::string& line : TakeLog()) {
      int from = 0;
      int to = 0;
      // The result is 2 only if both numbers were read, which filters out the other lines.
      // "lua_mgr GotoState: 0 to 1" adds "0>1 ".
      if (std::sscanf(line.c_str(), "lua_mgr GotoState: %d to %d", &from, &to) == 2) {
        switches += fmt::format("{}>{} ", from, to);
      }
    }
    return switches;
  }

  std::string Stored(const std::string& name) { return Files::Read(root / ("persistent/" + name)); }
};

TEST_F(BootTest, UnpacksWhatIsMissingAndNeverOverwrites) {
  // This updater never asks for another state, so the test loads the game and runs a fixed number
  // of frames. If the unpack overwrote the file, kept would not be set.
  WriteScript("Updater.lua", "function Main() end function Update() kept = true end");
  Load();
  RunFrames(10);
  EXPECT_EQ(Lua("return kept"), "True");
  // The backup was missing, so it is unpacked, and from the packaged updater rather than from the
  // changed one beside it.
  EXPECT_EQ(Stored("lua64/UpdaterBackup.lua"),
            Files::Read(launch.data_folder + "/packaged/lua64/Updater.lua"));
  EXPECT_EQ(Stored("lua64/updater_filelist"), "");
  EXPECT_EQ(GameMgr::instance->lua_download_path, "android/lua64/");
  EXPECT_EQ(GameMgr::instance->svn_app_version_download_path, "android/apk/");
}

TEST_F(BootTest, ANewAppVersionReplacesTheUpdater) {
  // Line ends are mixed and the version is given twice. The later entry counts: with 1.0.2 it
  // would equal the stored version and nothing would be replaced.
  WriteFile("config.txt", "name:a\r\nversion:1.0.2\rversion:1.0.3\r\n");
  WriteFile("scenes/main.json", R"({"objects": [
    {"name": "CanvasUI", "components": [{"type": "Engine.UI.CanvasScaler"}]},
    {"components": [{"type": "Tessark.GameMgr", "app_config": {"asset": "config.txt"}}]}]})");
  // The version of the previous start. It differs from the configured 1.0.3, which makes the old
  // updater, its backup and its file list stale.
  root.Write("persistent/config", "version:1.0.2");
  root.Write("persistent/updater_filelist", "old");
  WriteScript("Updater.lua", "error('old')");
  WriteScript("UpdaterBackup.lua", "error('old')");
  StartGame();
  // Both old scripts raise an error as soon as they load, so state 3 is reached only with the
  // packaged updater in their place.
  EXPECT_EQ(GameMgr::instance->state, 3);
  EXPECT_FALSE(Files::IsFile(root / "persistent/updater_filelist"));
  EXPECT_EQ(Stored("lua64/UpdaterBackup.lua"), Stored("lua64/Updater.lua"));

  // Keeps the lines about the change and the deletions, so that their order can be compared
  // exactly without the rest of the log.
  std::vector<std::string> changes;
  for (const std::string& line : TakeLog()) {
    if (line.starts_with("version change") || line.starts_with("File.Delete")) {
      changes.push_back(line);
    }
  }
  const std::string& scripts = GameMgr::instance->lua_path;
  EXPECT_THAT(
      changes,
      ElementsAre("version change    1.0.3   1.0.2", "File.Delete   " + scripts + "Updater.lua",
                  "File.Delete   " + Application::persistent_folder() + "/updater_filelist",
                  "File.Delete   " + scripts + "UpdaterBackup.lua"));
}

TEST_F(BootTest, AFailedCopyIsLoggedAndTheStartGoesOn) {
  launch.platform = Platform::kIos;
  // Only this one file is taken out of the package, so one copy fails and the others go through.
  std::filesystem::remove(launch.data_folder + "/packaged/lua64/updater_filelist");
  StartGame();
  EXPECT_EQ(GameMgr::instance->state, 3);
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::MatchesRegex("get .*updater_filelist fail: .*")));
}

TEST_F(BootTest, TheScriptFolderIsMadeEvenWhenNothingCanBeUnpacked) {
  std::filesystem::remove_all(launch.data_folder + "/packaged");
  // Removes the folder as well as the packaged files, since an existing folder would hide that
  // nobody had made it.
  std::filesystem::remove_all(root / "persistent/lua64");
  StartGame();
  EXPECT_TRUE(Files::IsFolder(root / "persistent/lua64"));
  const std::vector<std::string> errors = TakeErrors();
  // Stops the test here if there are fewer than three errors, because the range taken next would
  // otherwise run past the end. Later errors, from scripts that are not there, are left open.
  ASSERT_GE(errors.size(), 3u);
  EXPECT_THAT(std::vector(errors.begin(), errors.begin() + 3),
              testing::Each(testing::MatchesRegex("get .* fail: .*")));
  // With neither an updater nor a backup to run, the boot ends in the fallback state.
  EXPECT_EQ(GameMgr::instance->state, 10);
}

TEST_F(BootTest, ADeveloperSourceFolderTakesThePlaceOfTheUnpack) {
  std::filesystem::create_directories(root / "a/source");
  // The scripts are moved rather than copied, so nothing is left in the persistent folder and
  // anything found there later would come from an unpack.
  std::filesystem::rename(root / "persistent/lua64", root / "a/source/script");
  root.Write("a/source/script/Updater.lua",
             Files::Read(launch.data_folder + "/packaged/lua64/Updater.lua"));
  // A file in temp_data answers for a module under data, so data.cfg gives the overriding value.
  root.Write("temp_data/cfg.lua", "return 'overridden'");
  EXPECT_EQ(Lua("return require 'data.cfg'"), "overridden");
  EXPECT_THAT(TakeLog(), Contains("StartLuaFalseTrue"));
  EXPECT_FALSE(Files::IsFile(root / "persistent/lua64/Updater.lua"));
}

TEST_F(BootTest, AFailingUpdaterFallsBackToTheBackupAndThenToTheGame) {
  // A syntax error, so this file already fails while it is loaded. The backup loads, gets true as
  // its argument, and fails only in its first Update, which tests the second step of the fallback.
  WriteScript("Updater.lua", "function Main( end");
  WriteScript("UpdaterBackup.lua",
              "function Main(is_backup) assert(is_backup) end function Update() error('late') end");
  StartGame();
  // State 10 takes the place of the usual 3 after the backup has failed.
  EXPECT_EQ(Switches(), "0>1 1>2 2>10 ");
  // The script error is reported with its kind; the boot component logs the failure's own text,
  // the traceback and the place.
  EXPECT_THAT(
      TakeErrors(),
      ElementsAre(StartsWith("__StartLuaUpdater Fail: Updater.lua:1:"),
                  StartsWith("LuaScriptError: UpdaterBackup.lua:1: late\nstack traceback:"),
                  StartsWith("UpdaterBackup.lua:1: late\nstack traceback:"), std::string(38, 'X')));
  // Hooks exists only when the game's own scripts have run, so the game did start despite both
  // failures.
  EXPECT_EQ(Lua("return type(Hooks)"), "table");
}

TEST_F(BootTest, AnUpdaterWithoutMainIsToldSoBeforeItsMissingValueFunctions) {
  // Written without the usual prefix, so the file has neither Main nor the value types.
  root.Write("persistent/lua64/Updater.lua", "x = 1");
  StartGame();
  EXPECT_EQ(Switches(), "0>1 1>2 2>3 ");
  std::vector<std::string> wanted{"Lua function Main not exists"};
  // An updater needs only these; the game caches the rest.
  for (const char* name : {"Vector3.Get", "Vector2.Get", "Quaternion.Get", "Color.Get",
                           "Vector3.New", "Vector2.New", "Quaternion.New", "Color.New"}) {
    // Takes the part before the dot: "Vector3.Get" gives "Vector3". Each of the eight names adds
    // two messages, first for the table and then for the function, and with the first and last
    // entry that makes 18.
    const std::string_view table(name, std::strchr(name, '.'));
    wanted.push_back(fmt::format("Push lua table {} failed", table));
    wanted.push_back(fmt::format("Lua function {} not exists", name));
  }
  wanted.push_back("__StartLuaUpdater Fail: the scripts have no function Main");
  // Compares the whole list, since the order is the point: the missing Main is named first and the
  // failed start last.
  EXPECT_EQ(TakeErrors(), wanted);
}

TEST_F(BootTest, AValueFunctionThatTheStartMissedIsLookedUpWhenFirstNeeded) {
  // The value types come into being inside Main, after the start has looked for them and missed
  // them.
  root.Write("persistent/lua64/Updater.lua", "function Main() require 'values' end");
  Load();
  RunFrames(10);
  // Drops the complaints about the functions missed at the start, which are expected here.
  TakeErrors();
  // Setting the scale needs Vector3.Get and reading it needs Vector3.New, so both are looked up
  // late. Doubling (1, 2, 3) gives (2, 4, 6).
  EXPECT_EQ(Lua(R"(
    local transform = Tessark.GameMgr.instance.transform
    transform.local_scale = Vector3(1, 2, 3)
    transform.local_scale = transform.local_scale * 2
    return tostring(transform.local_scale))"),
            "Vector3(2, 4, 6)");
}

TEST_F(BootTest, TheUpdaterReadsTheMessageHandlerAtEachCallAndTheGameKeepsItsOwn) {
  // Main replaces the global traceback after the updater has been loaded. Level 0 keeps the place
  // out of the message, so the handler turns "update" into exactly "replaced update".
  WriteScript("Updater.lua", R"(
    function Main() traceback = function(message) return "replaced " .. message end end
    function Update() error("update", 0) end)");
  StartGame();
  EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("LuaScriptError: replaced update"),
                                        StartsWith("replaced update")));
  // The same replacement in the running game must have no effect: the error still comes with a
  // real traceback.
  Lua("traceback = function() return 'replaced' end Hooks.LateUpdate = function() error('late') "
      "end");
  RunFrames();
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::AllOf(HasSubstr("late\nstack traceback:"),
                                                       Not(HasSubstr("replaced")))));
}

TEST_F(BootTest, ScriptErrorsInTheGameAreLoggedAndChangeNothing) {
  Lua("function Hooks.LateUpdate() error('late') end function Hooks.OnPause() error('pause') end");
  // Two frames give one message each, so a failing hook is neither switched off nor reported
  // twice.
  RunFrames(2);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("late"), HasSubstr("late")));
  // The hook runs inside this call and not in the next frame, so its errors can be taken at once.
  // This path adds a second line to the script error.
  World::Current().SetPaused(true);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("pause"), HasSubstr("PCall Fail")));
  // Raises a table, which holds no text to show, so a fixed message has to stand in for it.
  Lua("Hooks = {Update = function() error({}) end}");
  RunFrames();
  EXPECT_THAT(TakeErrors(),
              ElementsAre(HasSubstr("Unknown Lua Error"), HasSubstr("Unknown Lua Error")));
  // Zero means that no switch is pending: script errors in the game do not send it to another
  // state.
  EXPECT_EQ(GameMgr::instance->next_state, 0);
}

TEST_F(BootTest, AFailingDestroyStillClosesTheState) {
  // The request makes the next frame close the state, and closing calls the script's Destroy,
  // which fails.
  Lua("function Destroy() error('destroy') end Tessark.GameMgr.instance:GotoState(4)");
  TakeLog();
  RunFrames();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("destroy"), HasSubstr("PCall Fail")));
  EXPECT_THAT(TakeLog(), Contains("Lua module destroy"));
  EXPECT_EQ(GameMgr::instance->state, 4);
  // Destroy was defined in the old state, so nil shows that a new one is in use.
  EXPECT_EQ(Lua("return tostring(Destroy)"), "nil");
}

TEST_F(BootTest, TheScriptsHearEachCallbackInItsOrder) {
  // Records each call with its name and one "(%.3f" for each argument, so a missing or additional
  // argument changes the text. The time scale of 1.2 makes scaled and real time differ: 0.0167
  // seconds times 1.2 is 0.020, and arguments in the wrong order would show.
  Lua(R"(
    calls = {}
    for _, name in ipairs{"Update", "LateUpdate", "FixedUpdate", "OnGUI"} do
      Hooks[name] = function(...) calls[#calls + 1] = name .. ("(%.3f"):rep(select("#", ...)):format(...) end
    end
    Engine.Time.time_scale = 1.2
    function Destroy() OutLog.LuaLog(tostring(Tessark.GameMgr.instance.game_mgr_data:Get("is_game_mgr_destroy"))) end
  )");
  RunFrames();
  EXPECT_EQ(Lua("return table.concat(calls, ' ')"),
            "FixedUpdate(0.020 Update(0.020(0.017 LateUpdate(0.020 OnGUI");
  Stop();
  // Read after the stop, as Destroy writes the line while the game closes. It shows that the flag
  // was already set when the script ran.
  EXPECT_THAT(Stored("outLog.txt"), HasSubstr("[Log] true\n"));
}

TEST_F(BootTest, TheLastRequestOfAFrameDecidesTheSwitch) {
  // The request for 7 is replaced by 0, which means no request, so the next frame switches
  // nothing.
  Lua("game = Tessark.GameMgr.instance game:GotoState(7) game:GotoState(0)");
  TakeLog();
  RunFrames();
  // Here 3 replaces 7, and a switch to the current state still counts: it is logged as 3>3 and
  // starts the scripts anew, which the next check sees by the lost global game.
  Lua("game:GotoState(7) game:GotoState(3) game.lua_mgr = nil");
  RunFrames();
  EXPECT_EQ(Lua("return game"), "nil");
  Lua("Tessark.GameMgr.instance:GotoState(5)");
  RunFrames(2);
  EXPECT_EQ(Switches(), "3>3 3>5 5>3 ");
}

TEST_F(BootTest, AForcedStateStartsTheGameOnceWhenTheCallHasReturned) {
  // The forced switch is asked for by a function of the very state it closes. It has to wait until
  // that function returns, which the line after the request shows by still setting sdk_info.
  Lua(R"(function Hooks.Update()
    Tessark.GameMgr.instance:ForceGotoState(1)
    Tessark.GameMgr.instance.sdk_info = "went on"
  end)");
  TakeLog();
  RunFrames();
  EXPECT_EQ(GameMgr::instance->state, 1);
  EXPECT_EQ(GameMgr::instance->sdk_info, "went on");
  // Three more frames give the switch a chance to repeat. One entry in the log means that it
  // happened once.
  RunFrames(3);
  EXPECT_EQ(Switches(), "3>1 ");
  EXPECT_EQ(Lua("return type(Hooks)"), "table");
}

TEST_F(BootTest, AForcedStateOfZeroOrLessOnlyCancelsThePendingSwitch) {
  // Each pair asks for a state and takes it back, once with 0 after GotoState and once with -1
  // after ForceGotoState. If either cancel failed, a switch to 3 or 4 would appear in the log.
  WriteScript("Updater.lua", R"(function Main() end
    function Update()
      local game = Tessark.GameMgr.instance
      game:GotoState(3) game:ForceGotoState(0)
      game:ForceGotoState(4) game:ForceGotoState(-1)
    end)");
  Load();
  RunFrames(10);
  EXPECT_EQ(Switches(), "0>1 ");
  EXPECT_EQ(GameMgr::instance->state, 1);
  EXPECT_EQ(Lua("return type(Hooks)"), "nil");
}

TEST_F(BootTest, ReloadingTheFirstSceneKeepsTheOneBootComponent) {
  // Loading the scene again brings a second boot component. The marker lives in the current Lua
  // state and would be lost if that component started the scripts once more.
  Lua("Engine.Scenes.Load('scenes/main.json') marker = 1");
  const Ref<GameMgr> first = GameMgr::instance;
  RunFrames(3);
  EXPECT_EQ(GameMgr::instance, first);
  // After the one object is destroyed none may be found by that name, so the second copy was
  // really removed and not just ignored.
  Lua("same(marker, 1) Engine.Object.Destroy(Engine.SceneObject.Find('GameMgr'))");
  RunFrames();
  EXPECT_FALSE(SceneObject::Find("GameMgr"));
  EXPECT_EQ(LuaScriptMgr::Instance, nullptr);
}

TEST_F(BootTest, ABootComponentDestroyedBeforeTheFirstSwitchOnlyNotesIt) {
  // No frame is run, so the component exists but has not switched to its first state and has no
  // script host to close.
  Load();
  GameMgr& game = *GameMgr::instance;
  game.object().DestroyNow();
  EXPECT_TRUE(game.game_mgr_data.Contains("is_game_mgr_destroy"));
  EXPECT_FALSE(game.lua_mgr);
  RunFrames(3);
  EXPECT_EQ(LuaScriptMgr::Instance, nullptr);
  EXPECT_THAT(TakeLog(), testing::AllOf(Not(Contains("Lua module destroy")),
                                        Not(Contains(StartsWith("lua_mgr GotoState")))));
}

TEST_F(BootTest, TheResolutionIsCutTowardTheDesignSize) {
  struct Case {
    // The first two are the screen before the cut and the next two the one expected after it. The
    // last is the expected fix_screen_width; souce_screen_height is expected to hold the height
    // from before the cut.
    int width, height, new_width, new_height, stored_width;
  };
  StartGame();
  GameMgr& game = *GameMgr::instance;
  // The shape is kept and fractions are dropped: 1440 x 3200 is cut to a height of 1536, and 1440
  // * 1536 / 3200 = 691.2 gives 691. A wide screen is cut to a width of 1080, so 1920 x 1080
  // becomes 1080 * 1080 / 1920 = 607.5, hence 607. 720 x 1280 is left alone.
  for (const Case& c : std::initializer_list<Case>{{1080, 1920, 864, 1536, 0},
                                                   {720, 1280, 720, 1280, 0},
                                                   {1440, 2560, 864, 1536, 864},
                                                   {1440, 3200, 691, 1536, 691},
                                                   {1080, 2340, 708, 1536, 708},
                                                   {2400, 1080, 1080, 486, 1080},
                                                   {1920, 1080, 1080, 607, 1080}}) {
    // Sets the size anew for each case, because the call under test changes the screen itself. The
    // component is shared by the cases and keeps its fields between them.
    Screen::SetResolution(c.width, c.height);
    game.SetScreenResolution();
    EXPECT_EQ(std::tuple(Screen::width(), Screen::height(), game.fix_screen_width,
                         game.souce_screen_height),
              std::tuple(c.new_width, c.new_height, c.stored_width, c.height));
  }
}

TEST_F(BootTest, TheCanvasMatchesTheHeightOfAWideScreenOnce) {
  // Set before the start, because the match is chosen then. A square screen already counts as
  // wide.
  launch.screen_width = launch.screen_height = 1000;
  StartGame();
  const auto scaler = SceneObject::Find("CanvasUI")->GetComponent<UI::CanvasScaler>();
  EXPECT_EQ(scaler->match, 1);
  // A tall screen would call for a different match, but the choice is not made again.
  Screen::SetResolution(500, 1000);
  RunFrames();
  EXPECT_EQ(scaler->match, 1);
}

TEST_F(BootTest, TheChildSearchGoesDepthFirst) {
  // One X lies deeper but in the first branch, the other is a direct child that comes later. Depth
  // first finds the one under A; a search by levels would find the other. The root itself is not a
  // candidate, so looking for p gives nil.
  Spawn(
      R"({"name": "p", "children": [{"name": "A", "children": [{"name": "X"}]}, {"name": "X"}]})");
  Lua(R"(
    local find = Tessark.GameMgr.FindChildTransformRecursively
    same(find("X", p.transform).parent.name, "A") same(find("p", p.transform), nil)
  )");
}

using ScriptHostTest = BootTest;

TEST_F(ScriptHostTest, AScriptIsFoundUnderItsOwnNameOrItsHashedOne) {
  StartGame();
  const std::string folder = *Util::lua_path + "/";
  // The MD5 of "ui/panel.luatessark.script".
  const std::string hashed = "be9d80dfa9bf9617a9f8f90851cd2367";
  // While neither file exists the plain path is the answer.
  EXPECT_EQ(Util::LuaPath("ui/panel"), folder + "ui/panel.lua");
  WriteScript(hashed, "return 'hashed'");
  EXPECT_EQ(Lua("return require 'ui.panel'"), "hashed");
  // With both files present the plain one wins. The module is already loaded, so require would
  // return its old result; dofile and loadfile read the file again, and give the second value 2
  // and then "plain", joined as "2plain".
  WriteScript("ui/panel.lua", "return 'plain', 2");
  EXPECT_EQ(Lua("return select(2, dofile 'ui.panel') .. loadfile('ui.panel')()"), "2plain");
  // The extension is recognised in capitals too, so no second one is added.
  EXPECT_EQ(Util::LuaPath("X.LUA"), folder + "X.LUA");

  WriteScript("broken.lua", "end");
  // The loaders fail in different ways: require raises an error, dofile gives no values for a
  // missing file, and for a broken one it returns the message as its result.
  Lua(R"(
    fails("Loader lua file failed: ui/missing.lua", require, "ui.missing")
    fails("broken.lua:1:", require, "broken")
    same(select("#", dofile "missing"), 0)
    assert(dofile("broken"):find("broken.lua:1:"))
  )");
  EXPECT_FALSE(LuaScriptMgr::Instance->DoFile("client/Main.lua"));
}

TEST_F(ScriptHostTest, BytecodeLoadsOnlyWhereTheAppAllowsIt) {
  for (const bool allowed : {false, true}) {
    // The setting is read at the start, so each round stops the game, rewrites app.json and starts
    // again.
    Stop();
    WriteFile("app.json", fmt::format(R"({{"bytecode_scripts": {}}})", allowed));
    StartGame();
    const std::string bytecode = Lua("return string.dump(function() return 'compiled' end)");
    // Bytecode is known by its first bytes, so it is written without the text that WriteScript
    // puts in front.
    root.Write("persistent/lua64/compiled.lua", bytecode);
    root.Write("persistent/lua64/run.lua", bytecode);
    if (allowed) {
      EXPECT_EQ(
          Lua("return require 'compiled' .. loadstring(string.dump(function() return 1 end))()"),
          "compiled1");
      continue;
    }
    // The refusal covers require, loadstring and load alike, while ordinary text still loads
    // through the same functions.
    Lua(R"(
      fails("compiled.lua is compiled bytecode, and this app loads scripts only as text", require,
            "compiled")
      same(loadstring(string.dump(function() end)), nil)
      same(load(string.dump(function() end)), nil)
      same(loadstring("return 2")(), 2))");
    EXPECT_THAT([] { LuaScriptMgr::Instance->DoFile("run.lua"); },
                FailsWith("run.lua is compiled bytecode"));
  }
}

TEST_F(ScriptHostTest, MissingFunctionsAreNamedOnceEvenUnderStrictGlobals) {
  // From the last line on, reading an undeclared global raises an error, so the host must look for
  // its functions without triggering that. LateUpdate is the one left out, and net is declared
  // early so that only its field handler is missing.
  WriteScript("client/Main.lua", R"(
    net = {}
    function Main() end function Update() end function FixedUpdate() end
    function OnGUI() end function OnPause() end function OnLevelWasLoaded() end
    setmetatable(_G, {__index = function(_, name) error("undeclared " .. name) end}))");
  // Three frames would call LateUpdate three times, yet a single message is expected, so the miss
  // is remembered.
  RunFrames(3);
  EXPECT_THAT(TakeErrors(), ElementsAre("Lua function LateUpdate not exists"));
  EXPECT_FALSE(LuaScriptMgr::Instance->CallLuaFunction("net.handler.OnMsg"));
  EXPECT_THAT(TakeErrors(), ElementsAre("Push lua table net.handler failed"));
}

TEST_F(ScriptHostTest, FailingTracebacksDoNotRecurse) {
  // The handler that should describe an error fails, and so does the library function it could
  // fall back on. An error in reporting an error must not start another report without end.
  WriteScript("client/Main.lua", R"(
    function traceback() error("handler") end
    function debug.traceback() error("traceback") end
    function Main() error("main") end)");
  StartGame();
  const std::vector<std::string> errors = TakeErrors();
  // The exact number of messages is left open; the limit only proves that reporting stops.
  EXPECT_LT(errors.size(), 12u);
  EXPECT_THAT(errors.back(), StartsWith("__StartLuaGame Fail: "));
}

TEST_F(ScriptHostTest, AHostThatNeverStartedClosesQuietly) {
  StartGame();
  // Building a second host makes it the current instance at once, though it has no Lua state yet.
  // Destroying it must cope with that and log no error.
  const Shared<LuaScriptMgr> host = LuaScriptMgr::Build();
  EXPECT_EQ(LuaScriptMgr::Instance, host.get());
  TakeLog();
  host->Destroy();
  EXPECT_THAT(TakeLog(), ElementsAre("Lua module destroy"));
  EXPECT_EQ(host->lua, nullptr);
  EXPECT_EQ(LuaScriptMgr::Instance, nullptr);
}

TEST_F(ScriptHostTest, TheMillisecondStampIsTheUtcTimeLessTheLocalDate) {
  using namespace std::chrono;
  // Milliseconds in a day: 24 * 60 * 60 * 1000.
  constexpr double kDay = 86'400'000;
  const auto utc_time_of_day = [] {
    return std::fmod(duration<double, std::milli>(system_clock::now().time_since_epoch()).count(),
                     kDay);
  };
  // Copied into a string because the pointer from getenv may become invalid once the variable is
  // set.
  const std::string zone = std::getenv("TZ") ? std::getenv("TZ") : "";
  // Fourteen hours east, where the local date is often a day ahead of the UTC one.
  setenv("TZ", "EAST-14", 1);
  // Makes the C library take up the changed zone; the call after the restore does the same.
  tzset();
  const double before = utc_time_of_day();
  const double stamp = Util::GetMillisecond();
  const double after = utc_time_of_day();
  zone.empty() ? unsetenv("TZ") : setenv("TZ", zone.c_str(), 1);
  tzset();

  // The stamp is negative when the local date is ahead. At 20:00 UTC the local date is the next
  // day: 72,000,000 - 86,400,000 = -14,400,000.
  EXPECT_GE(stamp, -kDay);
  EXPECT_LT(stamp, kDay);
  // Adding a day and taking the remainder brings it back to the UTC time of day, here 72,000,000,
  // which must lie between the two readings.
  const double time_of_day = std::fmod(stamp + kDay, kDay);
  // Across UTC midnight the two readings wrap around.
  if (before <= after) {
    EXPECT_GE(time_of_day, before);
    EXPECT_LE(time_of_day, after);
  }
}

TEST_F(ScriptHostTest, TheNativeModulesWorkAndFollowTheirFlags) {
  // The match gives 3, the position after "ab". The additional parentheses around the deflated
  // text cut its results to the first before they reach inflate. Port 0 lets the system choose a
  // free one. UseLpeg is turned off before the switch because the flag is read when the next state
  // is built.
  Lua(R"(
    same(require("cjson").decode('{"a":[1]}').a[1], 1)
    same(require("cjson.safe").decode("{"), nil)
    same(require("lpeg").P("ab"):match("abc"), 3)
    same(require("zlib").inflate()((require("zlib").deflate()("text", "finish"))), "text")
    assert(require("socket.core").udp():setsockname("127.0.0.1", 0))
    same(_LuaScriptMgr, 0) same(package.preload.ffi, nil)
    same(HostTypes["Engine.Transform"], Engine.Transform.GetClassType())
    Const.UseLpeg = false
    Tessark.GameMgr.instance:GotoState(3)
  )");
  RunFrames();
  // The flag lies outside the Lua state and outlasts it, so it is turned on again for the tests
  // that follow.
  Lua("same(package.loaded.lpeg, nil) Const.UseLpeg = true");
}

TEST_F(ScriptHostTest, HandlesDroppedOnOtherThreadsAreReleasedInTheirOwnState) {
  // The keys are weak, so an entry vanishes in a collection once nothing refers to its table. That
  // makes it visible whether the reference held by a C++ handle was really released.
  Lua("alive = setmetatable({}, {__mode = 'k'}) function make() local t = {} alive[t] = true "
      "return t end");
  Values handles;
  // More than the ring holds, so that the other thread has to wait.
  for (int i = 0; i < 1500; ++i)
    handles.push_back(LuaScriptMgr::Instance->CallLuaFunction("make")->at(0));
  // Kept past the switch of states, to be called and dropped when the state it came from is
  // closed.
  Value of_closed_state = GetGlobal("make");
  std::atomic<bool> done = false;
  // While this thread waits for room, the main thread has to run frames, since they empty the
  // ring. Joining at once would leave both waiting for each other.
  std::thread dropper([&] {
    handles.clear();
    done = true;
  });
  while (!done) RunFrames();
  dropper.join();
  // Releases what was dropped after the last frame of the loop.
  RunFrames();
  Lua("collectgarbage() same(next(alive), nil) Tessark.GameMgr.instance:GotoState(3)");
  RunFrames();

  // A function of a closed state fails quietly instead of running in the new one.
  EXPECT_FALSE(FromValue<LuaFunction>(of_closed_state).Invoke());
  // Dropping it must not free a reference in the new state, where the same number may belong to
  // something else. The chunk at the end shows that the new state is unharmed.
  std::thread([&] { of_closed_state = Value(); }).join();
  RunFrames();
  Lua("same(Engine.SceneObject('a').transform.position, Vector3())");
}

TEST_F(ScriptHostTest, AFailingUpdateLeavesTheFreedReferencesForALaterFrame) {
  Lua("alive = setmetatable({}, {__mode = 'k'}) function make() local t = {} alive[t] = true "
      "return t end Hooks.Update = function() error('update') end");
  Value handle = LuaScriptMgr::Instance->CallLuaFunction("make")->at(0);
  // The join makes sure that the handle was dropped before the next frame begins.
  std::thread([&] { handle = Value(); }).join();
  RunFrames();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("update"), HasSubstr("update")));
  // The frame's update failed before the freed references were dealt with, so the table is still
  // held. They must be kept for later and not lost.
  EXPECT_EQ(Lua("collectgarbage() return next(alive) ~= nil"), "True");
  // With the failing hook gone the next frame completes, and the reference is released then.
  Lua("Hooks.Update = nil");
  RunFrames();
  Lua("collectgarbage() same(next(alive), nil)");
}

TEST_F(ScriptHostTest, AStateOutlivesACallThatDestroysItsHost) {
  StartGame();
  // Logging is called by the script, so the host is destroyed in the middle of that script's call.
  const Log::Hook hook([](const std::string& text, const std::string&, LogType) {
    if (text == "now") GameMgr::instance->object().DestroyNow();
  });
  Lua("function run() Debugger.Log('now') return Engine.SceneObject('after').name end");
  // The function goes on after the host is gone, makes an object and returns its name. The state
  // must therefore stay open until the outermost call has returned.
  EXPECT_THAT(FromValue<LuaFunction>(GetGlobal("run")).CallWith(), ElementsAre(ToValue("after")));
  RunFrames();
}

TEST_F(ScriptHostTest, AnUpdateMayDestroyItsOwnHost) {
  StartGame();
  const Log::Hook hook([](const std::string& text, const std::string&, LogType) {
    if (text == "now") GameMgr::instance->object().DestroyNow();
  });
  // Here the host itself makes the call, so it also has to survive its own update until the hook
  // returns. The second frame shows that nothing still runs it.
  Lua("Hooks.Update = function() Debugger.Log('now') end");
  RunFrames(2);
  EXPECT_EQ(LuaScriptMgr::Instance, nullptr);
  EXPECT_THAT(TakeErrors(), ElementsAre());
}

TEST_F(ScriptHostTest, CoroutinesResumeAndWrapAsLuaDefinesThem) {
  // Results keep a trailing nil: true, "back" and nil count as 3. The wrapped counter gives 1,
  // then 1 + 2 = 3. In the nested cases each successful resume puts a true in front, so the
  // refusal is the third result at one level and the fourth at two. For broken, the two places
  // "Lua:n: " are removed and counted.
  Lua(R"(
    local co = coroutine.create(function(a, b)
      local c = coroutine.yield(a + b, "yielded")
      return c, nil
    end)
    local _, sum, word = coroutine.resume(co, 1, 2)
    same(sum, 3) same(word, "yielded")
    same(select("#", coroutine.resume(co, "back")), 3)
    local ok, message = coroutine.resume(co)
    same(ok, false) same(message, "cannot resume dead coroutine")

    local failing = coroutine.create(function() error({code = 7}) end)
    ok, message = coroutine.resume(failing)
    same(ok, false) same(message.code, 7)
    local itself
    itself = coroutine.create(function() return coroutine.resume(itself) end)
    same(select(3, coroutine.resume(itself)), "cannot resume running coroutine")
    local outer
    outer = coroutine.create(function()
      return coroutine.resume(coroutine.create(function() return coroutine.resume(outer) end))
    end)
    same(select(4, coroutine.resume(outer)), "cannot resume running coroutine")
    fails("coroutine expected", coroutine.resume, 5)

    local counter = coroutine.wrap(function(n) while true do n = n + coroutine.yield(n) end end)
    same(counter(1), 1) same(counter(2), 3)
    local broken = coroutine.wrap(function() error("broken") end)
    -- The place of the call comes before the place of the error.
    local _, where = pcall(function() broken() end)
    same(select(2, where:gsub("Lua:%d+: ", "")), 2)
    assert(where:find("broken$"), where)
    fails("cannot resume dead coroutine", broken)
    fails("function expected", coroutine.wrap, 5)
  )");
}

TEST_F(ScriptHostTest, CoroutinesNestedWithoutEndEndInAnErrorAndTheGameGoesOn) {
  // The first frame nests through wrap and the second through resume, each without end. The third
  // does neither and must run as usual.
  Lua(R"(
    local function wrapped() return coroutine.wrap(wrapped)() end
    local function resumed() return assert(coroutine.resume(coroutine.create(resumed))) end
    frames = 0
    function Hooks.Update()
      frames = frames + 1
      if frames == 1 then wrapped() elseif frames == 2 then resumed() end
    end
  )");
  RunFrames(3);
  // Each failing update is reported twice, so two bad frames give four messages and the third
  // frame gives none.
  EXPECT_THAT(TakeErrors(),
              ElementsAre(HasSubstr("C stack overflow"), HasSubstr("C stack overflow"),
                          HasSubstr("C stack overflow"), HasSubstr("C stack overflow")));
  EXPECT_EQ(Lua("return frames"), "3");
}

}  // namespace
}  // namespace Tessark
