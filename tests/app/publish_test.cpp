// An app's own update road, as a team takes it: a copy of the starter, published by the publisher,
// served by a plain static server and run as a process of its own.

#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>

#include <fmt/format.h>

#include "platform/base/files.h"
#include "support/child_process.h"
#include "support/static_server.h"
#include "support/temp_folder.h"

namespace Tessark {
namespace {

namespace fs = std::filesystem;
using std::chrono::seconds;
using testing::HasSubstr;
using testing::Not;
namespace Files = Engine::Files;

class PublishTest : public testing::Test {
 protected:
  void SetUp() override {
    // As `cp -rL` copies it: each link becomes the file that it points to.
    fs::copy(TESSARK_STARTER_FOLDER, app, fs::copy_options::recursive);
    fs::remove_all(app + "/download");
    Files::Write(app + "/app.json", fmt::format(R"({{"download_url": "{}"}})", server.url()));
    main_script = Files::Read(app + "/scripts/client/Main.lua");
  }

  /// Changes the game's main script and publishes the app.
  void Release(int number) {
    Files::Write(app + "/scripts/client/Main.lua",
                 main_script + fmt::format("Debugger.Log('release {{0}}', {})\n", number));
    ChildProcess publisher(SplitCommand(TESSARK_PUBLISHER, {app, site}), root / "publish.log");
    ASSERT_EQ(publisher.Wait(Patience(seconds(6))), 0) << publisher.Output();
  }

  /// Runs the app until its game logs `text`; returns what it wrote.
  std::string RunUntil(const std::string& text) {
    ChildProcess runner(
        SplitCommand(TESSARK_RUNNER, {app, "--headless", "--persistent", persistent}),
        root / "run.log", {"ALSOFT_DRIVERS=null"});
    const bool arrived = runner.WaitForOutput(text, Patience(seconds(6)));
    runner.Signal(SIGTERM);
    EXPECT_EQ(runner.Wait(Patience(seconds(1))), 0);
    EXPECT_TRUE(arrived) << runner.Output();
    return runner.Output();
  }

  TempFolder root;
  std::string main_script;
  const std::string app = root / "my-app";
  const std::string site = root / "site";
  const std::string persistent = root / "persistent";
  StaticServer server{(fs::create_directories(site), site), root / "server.log"};
};

TEST_F(PublishTest, EachReleaseOfACopiedStarterReachesItThroughAStaticServer) {
  // The test program and the runner then both run in the emulator, which delivers their signals
  // and keeps their clocks itself; the same test runs natively.
  if (TESSARK_EMULATED) GTEST_SKIP() << "signals and pacing are the emulator's here";
  Release(1);
  // The updater is the one that the app was started with, and is not fetched.
  EXPECT_THAT(RunUntil("release 1"), HasSubstr("updater: fetched 2 files, of 3 listed"));
  // The scripts are stored under hashed names, and so are found only through the setting.
  EXPECT_FALSE(Files::IsFile(persistent + "/lua64/client/Main.lua"));

  Release(2);
  const std::string second = RunUntil("release 2");
  EXPECT_THAT(second, HasSubstr("updater: fetched 1 files, of 3 listed"));
  EXPECT_THAT(second, Not(HasSubstr("release 1")));

  // Without a server the installed release starts, although its scripts have hashed names.
  Files::Write(app + "/app.json", R"({"download_url": "http://127.0.0.1:1/"})");
  EXPECT_THAT(RunUntil("release 2"), HasSubstr("Couldn't connect"));
}

}  // namespace
}  // namespace Tessark
