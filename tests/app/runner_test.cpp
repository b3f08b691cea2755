// The runner as a user starts it: a process of its own.

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "platform/base/files.h"
#include "platform/base/text.h"
#include "support/host_test.h"

namespace Tessark {
namespace {

auto HasErrorLine() { return testing::ContainsRegex("\\[(Error|Exception)\\]"); }

class RunnerTest : public HostTest {
 protected:
  /// What the last run wrote to standard error.
  std::string messages;

  int Run(const std::string& arguments, const std::string& environment = "") {
    const std::string command =
        fmt::format("{} {} {} --persistent {} 2>{}", environment, TESSARK_RUNNER, arguments,
                    launch.persistent_folder, root / "stderr");
    const int status = std::system(command.c_str());
    messages = Files::Read(root / "stderr");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  int RunGame(const std::string& script, const std::string& options) {
    const std::string main = root / "persistent/lua64/client/Main.lua";
    Files::Write(main, Files::Read(main) + script);
    return Run(launch.data_folder + " --headless " + options);
  }
};

TEST_F(RunnerTest, TheOptionsReachTheScriptsAndQuitGivesTheStatus) {
  EXPECT_EQ(RunGame(R"(function Main()
    assert(Engine.Screen.width == 300 and Tessark.GameMgr.instance.platform_folder_name == "ios/")
    Engine.Application.Quit(7)
  end)",
                    "--platform ios --screen 300x200 --frames 100"),
            7)
      << messages;
}

TEST_F(RunnerTest, ItRunsExactlyTheFramesAskedForAndThenDestroysTheScene) {
  EXPECT_EQ(RunGame("function Destroy() Debugger.Log('ended at {0}', Engine.Time.frame_count) end",
                    "--frames 40"),
            0);
  EXPECT_THAT(messages, HasSubstr("ended at 40"));
}

TEST_F(RunnerTest, ASignalEndsTheRunInOrder) {
  EXPECT_EQ(RunGame("function Main() os.execute('kill -TERM $PPID') end", ""), 0) << messages;
  EXPECT_THAT(messages, testing::EndsWith("OutLog Finish\n"));
}

TEST_F(RunnerTest, WhatCannotStartGivesOneMessageAndStatusTwo) {
  const struct {
    const char *arguments, *app_json, *message;
  } cases[] = {
      {"--screen 100x", "{}", "--screen: 100x is not WxH"},
      {"--platform moon", "{}", "--platform: moon"},
      {"--frames -1", "{}", "--frames"},
      {"--fast", "{}", "--fast"},
      {"", "{", "app.json: parse error at line 1"},
      {"", R"({"layers": [1]})", "app.json: layers[0]: a text expected"},
      {"", R"({"first_scene": "none.json"})", "none.json: No such file"},
  };
  for (const auto& each : cases) {
    WriteFile("app.json", each.app_json);
    EXPECT_EQ(Run(launch.data_folder + " --headless " + each.arguments), 2) << each.message;
    EXPECT_THAT(Split(messages, '\n'), ElementsAre(HasSubstr(each.message), ""));
  }
  EXPECT_EQ(Run(root / "nowhere"), 2);
}

TEST_F(RunnerTest, TheStarterAppRunsWithoutAnError) {
  EXPECT_EQ(Run(kShowcase + "/../starter --headless --screen 32x32 --frames 20"), 0);
  EXPECT_THAT(messages, testing::AllOf(HasSubstr("GotoState: 1 to 3"), Not(HasErrorLine())));
}

TEST_F(RunnerTest, TheShowcaseToursEveryScreenWithoutAnError) {
  std::filesystem::remove_all(launch.persistent_folder);
  ASSERT_EQ(Run(kShowcase + " --headless --screen 135x240 --frames 100000",
                "SHOWCASE_TOUR=" + root.path()),
            0)
      << messages;
  EXPECT_THAT(messages, Not(HasErrorLine()));
  for (const auto& screen : std::filesystem::directory_iterator(kShowcase + "/screens")) {
    const std::string name = screen.path().stem();
    if (screen.is_regular_file() &&
        Files::IsFile(kShowcase + "/scripts/screens/" + name + ".lua")) {
      EXPECT_TRUE(Files::IsFile(root / (name + ".png"))) << name;
    }
  }
}

}  // namespace
}  // namespace Tessark
