// The runner as a user starts it: a process of its own.

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <regex>

#include "platform/base/files.h"
#include "platform/base/text.h"
#include "support/child_process.h"
#include "support/host_test.h"
#include "support/pixels.h"

namespace Tessark {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// The limit for what takes a second or less on an idle machine.
constexpr auto kPatience = Patience(1s);

// Matches anywhere in the text, so one call checks a whole log of many lines.
auto HasErrorLine() { return testing::ContainsRegex("\\[(Error|Exception)\\]"); }

// Two ways to run: `Run` blocks in a shell and leaves standard error in `messages`, while
// `StartGame` returns a live process that a test can signal, measure and wait for.
class RunnerTest : public HostTest {
 protected:
  /// What the last run wrote to standard error.
  std::string messages;

  // `environment` holds shell assignments such as "NAME=value", which must stand before the
  // program. The shell splits `arguments`, so one string can carry several options.
  int Run(const std::string& arguments, const std::string& environment = "") {
    const std::string command =
        fmt::format("{} {} {} --persistent {} 2>{}", environment, TESSARK_RUNNER, arguments,
                    launch.persistent_folder, root / "stderr");
    // `std::system` gives a wait status, not an exit status, hence the macros in the return. -1
    // means that the shell did not exit by itself, and equals no status that a test expects.
    const int status = std::system(command.c_str());
    messages = Files::Read(root / "stderr");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // The script stays in the installed game after the run, so a later run in the same test has it
  // too.
  int RunGame(const std::string& script, const std::string& options) {
    AddToGame(script);
    return Run(launch.data_folder + " --headless " + options);
  }

  // Appended text runs after the game's own, so a global function defined here replaces an earlier
  // one of the same name. Repeated calls add up.
  void AddToGame(const std::string& script) {
    const std::string main = root / "persistent/lua64/client/Main.lua";
    Files::Write(main, Files::Read(main) + script);
  }

  /// Starts the runner headless on `app` (by default the test's own) and waits for the game.
  std::unique_ptr<ChildProcess> StartGame(const std::string& options, std::string app = "",
                                          const std::vector<std::string>& environment = {}) {
    std::vector<std::string> command = SplitCommand(TESSARK_RUNNER);
    command.insert(command.end(), {app.empty() ? launch.data_folder : app, "--headless",
                                   "--persistent", launch.persistent_folder});
    // No shell is involved here, so the options are split into words by hand.
    for (const std::string& argument : SplitCommand(options)) command.push_back(argument);
    // Waiting for this state change means that what a test does next falls into the running game,
    // not its start. If it never comes, the failure is recorded and the caller still gets the
    // process.
    auto runner = std::make_unique<ChildProcess>(command, root / "output", environment);
    EXPECT_TRUE(runner->WaitForOutput("GotoState: 1 to 3", kPatience)) << runner->Output();
    return runner;
  }

  /// A copy of the starter under `name`, to edit, run on a persistent folder of its own making.
  std::string CopyStarter(const std::string& name = "starter") {
    const std::string starter = root / name;
    std::filesystem::copy(kShowcase + "/../starter", starter,
                          std::filesystem::copy_options::recursive);
    // The starter installs its own scripts; none of the fixture's may stand in for them.
    std::filesystem::remove_all(launch.persistent_folder);
    return starter;
  }

  /// Publishes the app into its folder `download/`, from which its updater installs.
  void Publish(const std::string& app) {
    ChildProcess publisher(SplitCommand(TESSARK_PUBLISHER, {app, app + "/download"}),
                           root / "publish.log");
    // ASSERT leaves only this helper: after a failed publish the calling test goes on, with the
    // failure recorded.
    ASSERT_EQ(publisher.Wait(kPatience), 0);
  }

  /// Signals the runner, and gives its exit status and how long it took to end.
  static std::pair<std::optional<int>, Clock::duration> SignalAndWait(ChildProcess& runner,
                                                                      int signal) {
    // Taken before the signal is sent, so that the measured time cannot miss the start of the
    // shutdown.
    const auto sent = Clock::now();
    runner.Signal(signal);
    const std::optional<int> status = runner.Wait(kPatience);
    return {status, Clock::now() - sent};
  }
};

/// What the first group of `pattern` matches in each match in `text`.
std::vector<std::string> Find(const std::string& text, const std::string& pattern) {
  // The pattern needs a group. An empty one, `()`, gives an empty string for each match, which is
  // enough where only the number of matches counts.
  std::vector<std::string> found;
  const std::regex line(pattern);
  for (std::sregex_iterator it(text.begin(), text.end(), line), end; it != end; ++it) {
    found.push_back((*it)[1]);
  }
  return found;
}

/// A port on which connections are taken but never answered.
class SilentServer {
 public:
  SilentServer() {
    // Port 0 lets the system choose a free port, so that parallel tests do not collide. The
    // loopback address keeps the server on this machine.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    // The order matters: `getsockname` can tell the chosen port only after `bind`. Nothing calls
    // `accept`; the system completes connections up to the backlog by itself, and a client then
    // waits for an answer that does not come.
    if (bind(socket_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        listen(socket_, 8) != 0 ||
        getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
      throw Error("cannot listen");
    }
    port_ = ntohs(address.sin_port);
  }
  // A copy would close the same descriptor a second time.
  SilentServer(const SilentServer&) = delete;
  ~SilentServer() { close(socket_); }

  int port() const { return port_; }

 private:
  // Field initializers run before the constructor's body, which can therefore bind this socket at
  // once.
  int socket_ = socket(AF_INET, SOCK_STREAM, 0);
  int port_ = 0;
};

TEST_F(RunnerTest, TheOptionsReachTheScriptsAndQuitGivesTheStatus) {
  // `Quit(7)` is reached only if the assertion holds, so the status vouches for the options as
  // well. The frame count bounds the run should the script stop before it.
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
  // The parent of the shell that `os.execute` starts is the runner, so `$PPID` names it. The
  // script travels in a file, so the shell of `Run` does not expand the variable first.
  EXPECT_EQ(RunGame("function Main() os.execute('kill -TERM $PPID') end", ""), 0) << messages;
  EXPECT_THAT(messages, testing::EndsWith("OutLog Finish\n"));
}

TEST_F(RunnerTest, ASignalEndsARunPromptlyWhileADownloadWaitsAndASecondOneAtOnce) {
  // The test program and the runner then both run in the emulator, which delivers their signals
  // and keeps their clocks itself; the same test runs natively.
  if (TESSARK_EMULATED) GTEST_SKIP() << "signals and pacing are the emulator's here";
  const SilentServer server;
  // The global keeps the download referenced until the end. With SLOW_END set, `Destroy` spins for
  // a minute, which leaves time for a second signal. The text passes through `fmt::format`, so a
  // Lua table in it would need doubled braces.
  AddToGame(fmt::format(R"(
    download = Tessark.WWWEx("http://127.0.0.1:{}/never")
    function Destroy()
      Debugger.Log("destroying")
      if os.getenv("SLOW_END") then local t = os.time() while os.time() < t + 60 do end end
    end)",
                        server.port()));
  for (const int signal : {SIGINT, SIGTERM}) {
    const auto runner = StartGame("");
    // Gives the download time to connect, so that the signal arrives while it waits for its
    // answer.
    std::this_thread::sleep_for(200ms);
    const auto [status, took] = SignalAndWait(*runner, signal);
    EXPECT_EQ(status, 0) << runner->Output();
    EXPECT_LT(took, 5s) << "to end after a signal";
    EXPECT_THAT(runner->Output(), testing::EndsWith("destroying\n[Log] Lua module destroy\n"
                                                    "[Log] OutLog Finish\n"));
  }

  const auto runner = StartGame("", "", {"SLOW_END=1"});
  runner->Signal(SIGINT);
  // The second signal must come during the shutdown that the first one began, so wait until
  // `Destroy` has started.
  EXPECT_TRUE(runner->WaitForOutput("destroying", kPatience));
  const auto [status, took] = SignalAndWait(*runner, SIGINT);
  // The shell's convention for a process ended by a signal: 128 + 2 = 130 for SIGINT.
  EXPECT_EQ(status, 128 + SIGINT);
  EXPECT_LT(took, 5s) << "to end after the second signal";
  EXPECT_THAT(runner->Output(), Not(HasSubstr("OutLog Finish")));
}

TEST_F(RunnerTest, AHeadlessRunKeepsToTheFrameRateUnlessItsLengthIsGiven) {
  // The test program and the runner then both run in the emulator, which delivers their signals
  // and keeps their clocks itself; the same test runs natively.
  if (TESSARK_EMULATED) GTEST_SKIP() << "signals and pacing are the emulator's here";
  AddToGame(R"(function Hooks.Update()
    local frame = Engine.Time.frame_count
    if frame % 30 == 0 then
      Debugger.Log("frame {0}: game {1} real {2}", frame, Engine.Time.time, Engine.Time.real_time)
    end
  end)");
  // From "frame 30: game 0.5 real 0.52", `Find` gives "0.5 real 0.52", whose words 0 and 2 are the
  // numbers. The colon keeps frame 30 apart from frame 300. Without exactly one such line both
  // values are zero, which the callers' checks reject.
  const auto game_and_real = [](const std::string& output, int frame) {
    const auto found = Find(output, fmt::format("frame {}: game ([^ ]+ real [^\n]+)", frame));
    if (found.size() != 1) return std::pair(0.0, 0.0);
    const std::vector<std::string_view> numbers = Split(found[0], ' ');
    return std::pair(std::stod(std::string(numbers.at(0))), std::stod(std::string(numbers.at(2))));
  };
  for (const int rate : {60, 30}) {
    WriteFile("app.json", fmt::format(R"({{"frame_rate": {}}})", rate));
    const auto runner = StartGame("");
    ASSERT_TRUE(runner->WaitForOutput("frame 150:", kPatience)) << runner->Output();
    // Read while the runner still lives, before the signal ends it.
    const double cpu = runner->CpuSeconds();
    SignalAndWait(*runner, SIGTERM);
    const auto [game_30, real_30] = game_and_real(runner->Output(), 30);
    const auto [game_150, real_150] = game_and_real(runner->Output(), 150);
    // Frames 30 to 150 are 120 frames: 2 seconds at a rate of 60 and 4 at 30. Taking differences
    // leaves the time of the start out.
    const double seconds = 120.0 / rate;
    // Frames may come later on a loaded machine, but never sooner.
    EXPECT_GT(real_150 - real_30, 0.95 * seconds) << rate;
    EXPECT_LT(real_150 - real_30, 3 * seconds) << rate;
    EXPECT_NEAR(game_150 - game_30, real_150 - real_30, 0.1 * seconds) << rate;
    EXPECT_LT(cpu, real_150) << "an idle app keeps a core busy";
  }

  const auto runner = StartGame("--frames 1200");
  EXPECT_EQ(runner->Wait(kPatience), 0);
  const auto [game, real] = game_and_real(runner->Output(), 1200);
  // 1,200 frames in 20 game seconds make 1/60 second a frame, although app.json still holds the
  // rate of 30 from the loop's last pass. The real time must stay under half of that, so the
  // frames cannot have been paced.
  EXPECT_NEAR(game, 20, 1e-3);
  EXPECT_LT(real, 10) << "1,200 frames of an app that draws nothing";
}

TEST_F(RunnerTest, TheStarterDrawsAFullScreenEveryFrameInBoundedMemory) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "a sanitizer keeps memory of its own";
#endif
  const auto runner = StartGame("--frames 1200", kShowcase + "/../starter");
  size_t peak = 0;
  while (runner->Running()) {
    peak = std::max(peak, runner->PeakResidentBytes());
    std::this_thread::sleep_for(10ms);
  }
  // 300 shifted by 20 bits is 300 MiB in bytes.
  EXPECT_LT(peak, 300u << 20);
  // Without a single sample the peak would stay 0 and the limit above would hold for nothing.
  EXPECT_GT(peak, 0u);
}

TEST_F(RunnerTest, TheTerminalShowsARepeatedErrorOnceWithItsCountsAndTheFileKeepsEveryLine) {
  // `Vectr3` is not defined, so each update fails with a call to a nil global.
  AddToGame("function Hooks.Update() Vectr3(1, 2, 3) end");
  const auto runner = StartGame("");
  const auto began = Clock::now();
  std::this_thread::sleep_for(2500ms);
  SignalAndWait(*runner, SIGTERM);
  const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
  const std::string output = runner->Output();
  const std::string file = Files::Read(root / "persistent/outLog.txt");

  // The optional prefix covers both forms in which the error is reported.
  const std::string error = "(?:LuaScriptError: )?client/Main.lua:[0-9]+: attempt to call global";
  const auto counts = Find(output, R"(\[Error\] … the same error ([0-9]+) more times?: )" + error);
  // Each frame reports the error twice, in two forms; each form is shown once.
  EXPECT_EQ(Find(output, R"(\[Error\] ())" + error).size(), 2u) << output;
  EXPECT_GE(counts.size(), 2u);
  // For a run of 2.5 seconds this allows 2 * 3.5 = 7 counts.
  EXPECT_LE(counts.size(), 2 * (seconds + 1)) << "a count per form at most once a second";
  size_t repeats = 0;
  for (const std::string& count : counts) repeats += std::stoi(count);
  // Each count stands for lines that the terminal held back. With two lines shown and counts of 70
  // and 70, the file must hold 142. This balances only if the counts still pending at the end are
  // written too.
  EXPECT_EQ(Find(file, R"(\[Error\] ())" + error).size(), repeats + 2);
  EXPECT_GT(repeats, 60u) << "2.5 s of frames";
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
      {"", R"({"frame_rate": 0})", "app.json: frame_rate: a frame rate from 1 to 1000 expected"},
  };
  for (const auto& each : cases) {
    WriteFile("app.json", each.app_json);
    EXPECT_EQ(Run(launch.data_folder + " --headless " + each.arguments), 2) << each.message;
    // One line with its newline splits into the line and an empty text, so exactly two elements
    // mean exactly one message.
    EXPECT_THAT(Split(messages, '\n'), ElementsAre(HasSubstr(each.message), ""));
  }
  EXPECT_EQ(Run(root / "nowhere"), 2);
}

TEST_F(RunnerTest, TheStarterAppRunsWithoutAnError) {
  EXPECT_EQ(Run(kShowcase + "/../starter --headless --screen 32x32 --frames 20"), 0);
  // Reaching the game's state shows that the log is free of errors because the app ran, not
  // because it stopped early.
  EXPECT_THAT(messages, testing::AllOf(HasSubstr("GotoState: 1 to 3"), Not(HasErrorLine())));
}

TEST_F(RunnerTest, TheStarterShowsTheFirstScriptErrorInItsConsole) {
  const std::string starter = CopyStarter();
  const std::string main = starter + "/scripts/client/Main.lua";
  const std::string script = Files::Read(main);
  for (const bool mistyped : {false, true}) {
    // Each pass starts from the unedited `script`, so the second does not carry the first one's
    // addition. The tenth frame leaves the console time to react to the error.
    Files::Write(main, (mistyped ? ReplaceAll(script, "Vector3(", "Vectr3(") : script) + R"(
      local frames = 0
      function LateUpdate()
        frames = frames + 1
        if frames == 10 then
          local console = Tessark.GameMgr.instance.out_log.in_game_debug_log_mgr
          Debugger.Log("the popup shows: " .. tostring(console.popup_position.x >= 0))
        end
      end)");
    Publish(starter);
    const auto runner = StartGame("--frames 200 --screen 270x480", starter);
    EXPECT_EQ(runner->Wait(Patience(2s)), 0) << "200 drawn frames";
    // fmt writes a bool as "true" or "false", just as Lua's `tostring` does, so the popup is
    // expected exactly in the mistyped run.
    EXPECT_THAT(runner->Output(), HasSubstr(fmt::format("the popup shows: {}", mistyped)));
  }
}

TEST_F(RunnerTest, AnEditOfTheAppsScriptsRunsOnceItIsPublishedAndUntilThenTheStartSaysSo) {
  namespace fs = std::filesystem;
  const std::string starter = CopyStarter("my-app");
  const std::string main = starter + "/scripts/client/Main.lua";
  const auto start = [&] {
    EXPECT_EQ(Run(starter + " --headless --screen 32x32 --frames 60"), 0) << messages;
  };
  // The command is named so that it runs from the working folder, which here is outside the
  // project.
  const std::string publish = fs::canonical(kShowcase + "/../../tools/publish");
  const auto notice = [&publish](const std::string& app) {
    return fmt::format(
        "[Warning] {0}/scripts/ differs from the scripts that the game runs (client/Main.lua), "
        "since the updater installs only what is published: run {1} {0} "
        "{0}/download/, then start again\n",
        app, publish);
  };

  Publish(starter);
  start();
  EXPECT_THAT(messages, Not(HasSubstr("differs")));
  // Changes only the source folder; the installed copy stays as published, so the next start must
  // warn and still run the old script.
  Files::Write(main, Files::Read(main) + "Debugger.Log('the edit runs')\n");
  // The runner names the app as its user would type it: from the folder that holds it, and
  // from anywhere else by its whole path, not by a climb of "..".
  start();
  EXPECT_THAT(messages, testing::AllOf(HasSubstr(notice(fs::canonical(starter).string())),
                                       Not(HasSubstr("the edit runs"))));
  const fs::path here = fs::current_path();
  // The runner inherits this folder. It is restored right after the run, before the checks,
  // because the whole test process shares it.
  fs::current_path(root / "");
  start();
  fs::current_path(here);
  EXPECT_THAT(messages, HasSubstr(notice("my-app")));
  Publish(starter);
  start();
  EXPECT_THAT(messages, testing::AllOf(HasSubstr("the edit runs"), Not(HasSubstr("differs"))));
}

TEST_F(RunnerTest, TheGamesFirstFrameShowsNoneOfTheUpdatersView) {
  const std::string starter = CopyStarter();
  const std::string main = starter + "/scripts/client/Main.lua";
  // The locals hold the earlier functions before the globals are replaced; otherwise each wrapper
  // would call itself. The first picture is asked for in `Main`, the later one in the tenth
  // update.
  Files::Write(main, Files::Read(main) + R"(
    local main, update, frames = Main, Update, 0
    function Main() main() Tessark.EngineUtil.CaptureScreen("first.png") end
    function Update(...)
      update(...)
      frames = frames + 1
      if frames == 10 then Tessark.EngineUtil.CaptureScreen("later.png") end
    end)");
  Publish(starter);
  ASSERT_EQ(Run(starter + " --headless --screen 270x480 --frames 90"), 0) << messages;

  Texture2D first;
  Texture2D later;
  first.LoadImage(Files::Read(root / "persistent/first.png"));
  later.LoadImage(Files::Read(root / "persistent/later.png"));
  // Shows that a picture was really loaded before its pixels are compared.
  ASSERT_EQ(first.width(), 270);
  // The view's status and progress bar cross the middle of the screen well beyond the turning
  // cube, where nothing else changes.
  for (int x = 0; x < 80; ++x) {
    for (int y = 0; y < first.height(); ++y) {
      // ASSERT stops at the first differing pixel instead of reporting thousands.
      ASSERT_EQ(first.GetPixel(x, y), later.GetPixel(x, y)) << x << ", " << y;
    }
  }
}

TEST_F(RunnerTest, TheShowcaseToursEveryScreenWithoutAnError) {
  std::filesystem::remove_all(launch.persistent_folder);
  // The variable hands the tour the folder in which the pictures are looked for below. The large
  // frame count is an upper bound that keeps a stuck tour from running on.
  ASSERT_EQ(Run(kShowcase + " --headless --screen 135x240 --frames 100000",
                "SHOWCASE_TOUR=" + root.path()),
            0)
      << messages;
  EXPECT_THAT(messages, Not(HasErrorLine()));
  // The folder is listed at run time, so a new screen is covered without a change here.
  for (const auto& screen : std::filesystem::directory_iterator(kShowcase + "/screens")) {
    const std::string name = screen.path().stem();
    // Only a screen with a script of the same name must have left a picture; other entries are
    // passed over.
    if (screen.is_regular_file() &&
        Files::IsFile(kShowcase + "/scripts/screens/" + name + ".lua")) {
      EXPECT_TRUE(Files::IsFile(root / (name + ".png"))) << name;
    }
  }
}

}  // namespace
}  // namespace Tessark
