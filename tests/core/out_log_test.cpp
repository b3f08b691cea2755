#include "core/log/out_log.h"

#include <cstdlib>
#include <filesystem>

#include "core/boot/game_mgr.h"
#include "platform/base/files.h"
#include "support/host_test.h"

namespace Tessark {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::ContainsRegex;
using testing::UnorderedElementsAre;

class OutLogTest : public HostTest {
 protected:
  std::string LogText() { return Files::Read(root / "persistent/outLog.txt"); }

  std::string WriteAged(const std::string& name, fs::file_time_type written) {
    root.Write("persistent/" + name, name);
    fs::last_write_time(root / ("persistent/" + name), written);
    return name;
  }
};

TEST_F(OutLogTest, TheFileHoldsEveryLineFromStartToFinish) {
  Lua("OutLog.LuaWarn('from a script') Debugger.Log('{1} {0} {2} {', 'a', 1)");
  Log::Write(LogType::kAssert, "two\nlines", "the stack");
  EXPECT_THAT(LogText(),
              ContainsRegex("^\xEF\xBB\xBF<[0-9:]{8}(\\.[0-9]{7})?>\\[Log\\] OutLog Start\n"));
  EXPECT_THAT(LogText(), ContainsRegex("Warning\\] from a script\n<[^\n]*Log\\] 1 a \\{2\\} \\{\n"
                                       "<[^\n]*Assert\\] two\nlines\n$"));
  EXPECT_THAT(TakeLog(), Not(Contains("from a script")));
  Stop();
  OutLog::LuaError("after the end");
  EXPECT_THAT(LogText(), testing::EndsWith("[Log] OutLog Finish\n"));
}

TEST_F(OutLogTest, ThePreviousLogIsArchivedAndOldArchivesGo) {
  const auto now = fs::file_time_type::clock::now();
  const auto stamp =
      FormatLocalTime(std::chrono::file_clock::to_sys(now - 1h), "%Y-%m-%d_%H-%M-%S");
  WriteAged("outLog.txt", now - 1h);
  WriteAged("logs/TessarkLog_" + stamp + ".txt", now - 9 * 24h);
  WriteAged("logs/anything", now - 10 * 24h - 1s);
  Load();
  std::vector<std::string> archives;
  for (const auto& entry : fs::directory_iterator(root / "persistent/logs")) {
    archives.push_back(entry.path().filename());
  }
  EXPECT_THAT(archives, UnorderedElementsAre("TessarkLog_" + stamp + ".txt",
                                             "TessarkLog_" + stamp + "_1.txt"));
  EXPECT_EQ(Files::Read(root / ("persistent/logs/TessarkLog_" + stamp + "_1.txt")), "outLog.txt");
}

TEST_F(OutLogTest, OnlyErrorsAreShownAndAFailingShowFunctionIsNotCalledAgain) {
  Lua(R"(
    shown = {}
    OutLog.RegisterShowLogFunction(function(text) shown[#shown + 1] = text error("in show") end)
    OutLog.LuaWarn("warning") OutLog.LuaError("error")
    same(table.concat(shown), "error")
    Tessark.GameMgr.instance:GotoState(3)
  )");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("in show")));
  RunFrames();
  Lua("OutLog.LuaError('for a closed state')");
}

TEST_F(OutLogTest, EachTypeIsWrittenByNameAndOnlyErrorsAndExceptionsAreShown) {
  Lua("shown = {} OutLog.RegisterShowLogFunction(function(text) shown[#shown + 1] = text end)");
  for (const LogType type :
       {LogType::kError, LogType::kAssert, LogType::kWarning, LogType::kLog, LogType::kException}) {
    Log::Write(type, fmt::format("a line of {}", LogTypeName(type)));
    EXPECT_THAT(LogText(),
                testing::EndsWith(fmt::format("[{0}] a line of {0}\n", LogTypeName(type))));
  }
  EXPECT_EQ(Lua("return table.concat(shown, ', ')"), "a line of Error, a line of Exception");
  EXPECT_EQ(TakeErrors().size(), 2u);
}

TEST_F(OutLogTest, ADevelopmentBuildWritesScriptLinesTwice) {
  WriteFile("app.json", R"({"development": true})");
  Lua("OutLog.LuaLog('twice')");
  EXPECT_THAT(LogText(), ContainsRegex("twice\n[^\n]*twice\n"));
}

TEST_F(OutLogTest, TheScriptsKeepTheOnScreenLines) {
  Lua(R"(
    OutLog.AddLines("a") OutLog.AddLines("b") OutLog.RemoveLines(0)
    same(OutLog.GetLinesCount(), 1) same(OutLog.mLines:Get(0), "b")
    fails("out of range", OutLog.RemoveLines, 1)
    OutLog.mLines:Clear()
  )");
}

}  // namespace
}  // namespace Tessark
