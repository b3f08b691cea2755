/*
 * Checks the on-screen log by what a player would see: log calls and scripts add lines, frames
 * draw them, and the tests count red pixels, click at fixed points and read the console's
 * counters. Drawn results exist only after frames have run. The last test stands apart and checks
 * from Lua how one component switches others on and off.
 */
#include <thread>

#include "core/boot/game_mgr.h"
#include "core/log/in_game_debug_lua.h"
#include "core/log/out_log.h"
#include "platform/base/files.h"
#include "support/gui.h"
#include "support/host_test.h"
#include "support/pixels.h"

namespace Tessark {
namespace {

class ConsoleTest : public HostTest {
 protected:
  ConsoleTest() {
    launch.screen_width = 900;
    launch.screen_height = 600;
  }

  // InGameDebugLua refers to the console by the path GameMgr/Corvalen, so the child's name and
  // that path have to change together. The scene has to be on disk before StartGame, and the
  // instance is read only after it.
  Ref<DebugLogManager> StartWithConsole() {
    WriteFile("scenes/main.json", R"({"objects": [
      {"name": "CanvasUI", "components": [{"type": "Engine.UI.CanvasScaler"}]},
      {"name": "GameMgr",
       "components": [{"type": "Tessark.GameMgr"},
                      {"type": "Tessark.InGameDebugLua", "debug_log": {"object": "GameMgr/Corvalen"}}],
       "children": [{"name": "Corvalen",
                     "components": [{"type": "Tessark.DebugLogManager", "hears_engine_log": false}]}]}]})");
    StartGame();
    return GameMgr::instance->out_log->in_game_debug_log_mgr;
  }

  /// The pixels in an area, from the top left, that are mostly red.
  static int CountRed(const Rect& area) {
    // The area counts y from the top while Read counts it from the bottom: at height 600, an area
    // at y 24 with height 24 starts at 600 - 24 - 24 = 552.
    const float bottom = static_cast<float>(Screen::height()) - area.y - area.height;
    const auto pixels = Screenshots::Read({area.x, bottom, area.width, area.height})->GetPixels();
    return static_cast<int>(
        std::ranges::count_if(pixels, [](const Color& c) { return c.r > 0.7f && c.g < 0.5f; }));
  }
};

TEST_F(ConsoleTest, ScriptsDrawButtonsInTheGuiPassOnly) {
  Lua(R"(
    clicks = {}
    function Hooks.OnGUI()
      for i = 1, 2 do
        if Engine.Gui.Button(Engine.Rect(10, i * 100, 200, 50), "同 label") then clicks[#clicks + 1] = i end
      end
    end
    fails("GUI pass", Engine.Gui.Line, "too early")
  )");
  // The buttons cover y 100 to 150 and 200 to 250, so 225 hits the second and 175 falls into the
  // gap between them.
  ClickGui(*this, {100, 225});
  ClickGui(*this, {100, 175});
  EXPECT_EQ(Lua("return table.concat(clicks)"), "2");
}

TEST_F(ConsoleTest, TheScriptsLinesAreDrawnInRedFromTheTop) {
  Lua("OutLog.AddLines('first') OutLog.AddLines('第二行')");
  RunFrames(2);
  EXPECT_GT(CountRed({0, 0, 100, 24}), 20);
  EXPECT_GT(CountRed({0, 24, 100, 24}), 60);
  // Two lines of 24 pixels each end at 48, so nothing red may appear from 50 down.
  EXPECT_EQ(CountRed({0, 50, 900, 550}), 0);
  Lua("Tessark.GameMgr.instance.out_log.show_on_screen = false");
  RunFrames();
  EXPECT_EQ(CountRed({0, 0, 100, 48}), 0);
  // The lines are static and outlive this test's game, so they could show up in a later test of
  // the same process.
  OutLog::mLines.Clear();
}

TEST_F(ConsoleTest, TheFirstRealErrorBringsUpThePopupWhichOpensTheWindow) {
  const Ref<DebugLogManager> console = StartWithConsole();
  // The same text is left out as an error but counted as a warning.
  Log::Error("input: Stale touch detected! (3)");
  Log::Warning("Stale touch detected!");
  EXPECT_TRUE(console->wait_for_set_ui_pos);
  EXPECT_EQ(console->Count(DebugConsole::kError), 0);
  EXPECT_EQ(console->Count(DebugConsole::kWarning), 1);

  // A line from another thread is counted at the next frame, not at the call. The join ensures
  // that it was logged before the first count.
  std::thread([] { Log::Error("a real error 错误"); }).join();
  EXPECT_EQ(console->Count(DebugConsole::kError), 0);
  RunFrames();
  EXPECT_EQ(console->Count(DebugConsole::kError), 1);
  ClickGui(*this, {820, 300});
  ASSERT_TRUE(console->is_window_open());
  RunFrames(3);
  EXPECT_GT(CountRed({0, 0, 900, 300}), 100);

  // The search hides the real error and leaves the warning, which is not drawn in red.
  console->search = "Stale";
  console->StartAndShow();
  RunFrames();
  EXPECT_TRUE(console->is_window_open());
  EXPECT_EQ(CountRed({0, 0, 900, 300}), 0);
  EXPECT_EQ(TakeErrors().size(), 2u);
}

TEST_F(ConsoleTest, TheSinkPassesLinesToTheConsoleOnlyWhileItShowsThem) {
  const Ref<DebugLogManager> console = StartWithConsole();
  const int before = console->Count(DebugConsole::kWarning);
  Lua("Tessark.GameMgr.instance.out_log.show_on_screen = false");
  Log::Warning("kept from the console");
  EXPECT_EQ(console->Count(DebugConsole::kWarning), before);
  EXPECT_THAT(Files::Read(root / "persistent/outLog.txt"), HasSubstr("kept from the console"));
  Lua("Tessark.GameMgr.instance.out_log.show_on_screen = true");
  Log::Warning("passed on");
  EXPECT_EQ(console->Count(DebugConsole::kWarning), before + 1);
}

TEST_F(ConsoleTest, ScriptsCanAskForThePopup) {
  const Ref<DebugLogManager> console = StartWithConsole();
  EXPECT_LT(console->popup_position.x, 0);
  Lua("Tessark.GameMgr.instance:GetComponent(Tessark.InGameDebugLua.GetClassType()):"
      "ShowGameDebugConsole()");
  EXPECT_EQ(console->popup_position, Vector2(750, 225));
}

using LuaToEngineCompTest = HostTest;

TEST_F(LuaToEngineCompTest, SwitchesItsTargetsOrAComponentByName) {
  // The null target has to be skipped. The object A stands for one component, the NodeInfo listed
  // first, so the collider stays on until it is named.
  Spawn(
      R"({"name": "A", "components": [{"type": "Tessark.NodeInfo"}, {"type": "Engine.BoxCollider"},
    {"type": "Tessark.LuaToEngineComp", "target_comps": [null, {"object": "A"}]}]})");
  Lua(R"(
    local function get(class) return A:GetComponent(class.GetClassType()) end
    local switch = get(Tessark.LuaToEngineComp)
    switch:SetCompEnabled(false)
    assert(not get(Tessark.NodeInfo).enabled and get(Engine.BoxCollider).enabled)
    for _, name in ipairs{"Collider", "Transform", "Nothing"} do switch:SetCompEnabled(name, false) end
    assert(not get(Engine.BoxCollider).enabled)
  )");
}

}  // namespace
}  // namespace Tessark
