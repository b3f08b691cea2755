// The showcase's updater, on the real host, against a server that holds what the build publishes.

#include <filesystem>
#include <thread>

#include "core/boot/game_mgr.h"
#include "core/util/util.h"
#include "platform/base/files.h"
#include "platform/base/text.h"
#include "support/host_test.h"
#include "support/web_server.h"

namespace Tessark {
namespace {

namespace fs = std::filesystem;

class UpdateTest : public HostTest {
 protected:
  void SetUp() override {
    launch.screen_width = launch.screen_height = 32;
    fs::remove_all(launch.persistent_folder);
    CopyFromShowcase(".");
    fs::rename(launch.data_folder + "/download", root / "site");
    server->Serve(root / "site");
    WriteFile("app.json",
              ReplaceAll(Files::Read(kShowcase + "/app.json"), "download/", server->url()));
  }

  /// Changes a script on the server, as a new release does.
  void Publish(const std::string& name, const std::string& code) {
    const std::string path = "android/lua64/" + name;
    const std::string before = Files::Read(root / "site/android/filelist");
    std::string list = fmt::format("{} {} {}\n", Util::md5(code), code.size(), path);
    for (const std::string_view line : Split(before, '\n')) {
      if (!line.empty() && !line.ends_with(path)) list.append(line).append("\n");
    }
    root.Write("site/" + path, code);
    root.Write("site/android/filelist", list);
  }

  /// A release whose parts work only together.
  void Release(int version) {
    Publish("part.lua", fmt::format("return {}", version));
    Publish("client/Main.lua", Files::Read(kShowcase + "/scripts/client/Main.lua") +
                                   fmt::format("version = {} assert(require 'part' == version) "
                                               "function Main() end",
                                               version));
  }

  /// Starts the app anew and runs it until the game has started, or `stop` says so.
  void Play(const std::function<bool()>& stop = [] { return false; }) {
    Stop();
    TakeLog();
    Load();
    for (int frame = 0; GameMgr::instance->state < 3 && !stop(); ++frame) {
      ASSERT_LT(frame, 20'000) << testing::PrintToString(TakeLog());
      RunFrames();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  std::optional<WebServer> server{std::in_place};
};

TEST_F(UpdateTest, GoesTheWholeRoad) {
  Play();
  Lua(R"(loader = Tessark.Util.LoadFromStreamAsync(
           Tessark.GameMgr.instance.bundle_path .. "showcase.bundle"))");
  RunUntil(*this, "loader.resBundleCreateRequest.is_done");
  EXPECT_EQ(Lua("return loader.resBundleCreateRequest.bundle:Load('note.txt').text"),
            Files::Read(kShowcase + "/bundles/showcase/note.txt"));

  Play();
  EXPECT_THAT(TakeLog(), Contains(StartsWith("updater: fetched 0 files,")));

  Release(2);
  Play();
  EXPECT_THAT(TakeLog(), Contains(StartsWith("updater: fetched 2 files,")));
  EXPECT_EQ(Lua("return version"), "2");

  // A file that does not match the list keeps the whole release out.
  for (const auto& [forged, refusal] : {std::pair{"return 4", "wrong MD5"},
                                        std::pair{"return 'forged'", "larger than its limit"}}) {
    Release(3);
    root.Write("site/android/lua64/part.lua", forged);
    Play();
    EXPECT_THAT(TakeLog(), Contains(HasSubstr(refusal)));
    EXPECT_EQ(Lua("return version"), "2");
  }

  Release(3);
  Publish("../../escaped.lua", "");
  Play();
  EXPECT_THAT(TakeLog(), Contains(HasSubstr("the file list names")));
  EXPECT_EQ(Lua("return version"), "2");

  server.reset();
  Play();
  EXPECT_THAT(TakeLog(), Contains(HasSubstr("connect")));
  EXPECT_EQ(Lua("return version"), "2");
}

TEST_F(UpdateTest, NoFileIsHashedTwiceAndNoDownloadIsReadBackToBeChecked) {
  Release(1);
  Play();
  Release(2);
  // Staged whole by an update that was cut short, and so checked once and not downloaded again.
  const std::string staged_part = Util::md5("android/lua64/part.lua");
  root.Write("persistent/staging/android/" + staged_part,
             Files::Read(root / "site/android/lua64/part.lua"));
  constexpr std::string_view kCounter = R"(
    local md5file = Tessark.Util.md5file
    local util = {md5file = function(path) Debugger.Log("hashed {0}", path) return md5file(path) end}
    Tessark = setmetatable({Util = setmetatable(util, {__index = Tessark.Util})},
                           {__index = Tessark})
  )";
  root.Write("persistent/lua64/Updater.lua",
             std::string(kCounter) + Files::Read(kShowcase + "/packaged/lua64/Updater.lua"));
  Play();
  const std::vector<std::string> log = TakeLog();
  // The new Main.lua, and the counting updater's own file, which is not the listed one.
  EXPECT_THAT(log, Contains(StartsWith("updater: fetched 2 files,")));
  EXPECT_EQ(Lua("return version"), "2");
  std::map<std::string, int> hashed;
  for (const std::string& line : log) {
    if (line.starts_with("hashed ")) ++hashed[fs::path(line.substr(7)).lexically_normal()];
  }
  for (const auto& [path, times] : hashed) EXPECT_EQ(times, 1) << path;
  const std::string staging = fs::path(root / "persistent/staging/android/").lexically_normal();
  EXPECT_EQ(hashed[staging + staged_part], 1);
  EXPECT_FALSE(hashed.contains(staging + Util::md5("android/lua64/client/Main.lua")));
}

TEST_F(UpdateTest, TheBackupRepairsABrokenUpdater) {
  Release(1);
  root.Write("persistent/lua64/Updater.lua", "error('broken')");
  Play();
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("broken")));
  EXPECT_THAT(TakeLog(), Contains("updater: running the backup"));
  EXPECT_EQ(Lua("return version"), "1");
  Play();
  EXPECT_THAT(TakeLog(), Not(Contains("updater: running the backup")));
}

TEST_F(UpdateTest, AnUpdateKilledAtAnyStepLeavesAWholeGame) {
  Release(0);
  Play();
  // The downloads go into their staged files whole, and every lasting change after them is a
  // rename or an atomic write. This one stops dead at the nth: the commit, three files moved, the
  // list, the configuration.
  constexpr std::string_view kKiller = R"(
    local left = {}
    local function killing(change)
      return function(...)
        left = left - 1
        killed = left == 0
        while killed do coroutine.yield() end
        return change(...)
      end
    end
    os.rename = killing(os.rename)
    local util = {{WriteFileAtomically = killing(Tessark.Util.WriteFileAtomically)}}
    Tessark = setmetatable({{Util = setmetatable(util, {{__index = Tessark.Util}})}},
                           {{__index = Tessark}})
  )";
  const std::string updater = Files::Read(kShowcase + "/packaged/lua64/Updater.lua");
  constexpr int kCommit = 1;
  for (int step = 1; step <= 6; ++step) {
    Release(step);
    root.Write("persistent/lua64/Updater.lua", fmt::format(kKiller, step) + updater);
    Play([this] { return GameMgr::instance->state == 1 && Lua("return killed") == "True"; });
    ASSERT_EQ(GameMgr::instance->state, 1) << step;

    root.Write("persistent/lua64/Updater.lua", updater);
    fs::rename(root / "site/android", root / "site/away");
    Play();
    EXPECT_EQ(Lua("return version"), std::to_string(step <= kCommit ? 0 : step)) << step;
    fs::rename(root / "site/away", root / "site/android");
  }
}

}  // namespace
}  // namespace Tessark
