// The showcase's updater in the runner, as a phone meets it: bad lists, dripping and lying servers,
// a full disk, oversized bundles and damaged scripts, each over HTTP on the loopback interface.

#include <signal.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "core/util/util.h"
#include "platform/assets/archive.h"
#include "platform/base/files.h"
#include "platform/base/text.h"
#include "support/child_process.h"
#include "support/host_test.h"
#include "support/static_server.h"
#include "support/web_server.h"

namespace Tessark {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

class UpdateRoadTest : public HostTest {
 protected:
  void SetUp() override {
    CopyFromShowcase(".");
    fs::remove_all(launch.data_folder + "/download");
    fs::remove_all(launch.persistent_folder);
    fs::create_directory(root / "site");
  }

  /// Points the app at `url`, with the settings given as JSON members.
  void Configure(const std::string& url, const std::string& settings = "") {
    WriteFile("app.json", fmt::format(R"({{"download_url": "{}", "development": true,
                                           "download_stall_seconds": 2{}}})",
                                      url, settings.empty() ? "" : ", " + settings));
  }

  /// Publishes a release whose two scripts work only together, with any further lines of the list.
  void Release(int version, const std::string& more_lines = "") {
    Publish("lua64/Updater.lua", Files::Read(kShowcase + "/packaged/lua64/Updater.lua"));
    Publish("lua64/part.lua", fmt::format("return {}", version));
    Publish("lua64/client/Main.lua", fmt::format(R"(version = {}
      function Main()
        Debugger.Log("the game {{0}} is {{1}}", version, require "part" == version and "whole" or "mixed")
        Engine.Application.Quit(0)
      end)",
                                                 version));
    WriteList(more_lines);
  }

  void WriteList(const std::string& more_lines = "") {
    std::string list = more_lines;
    for (const auto& [path, bytes] : published_) {
      list += fmt::format("{} {} android/{}\n", Util::md5(bytes), bytes.size(), path);
    }
    root.Write("site/android/filelist", list + "end\n");
  }

  void Publish(const std::string& path, const std::string& bytes) {
    published_[path] = bytes;
    root.Write("site/android/" + path, bytes);
  }

  /// Starts the app and waits for it to end, or ends it once it has logged `end_at`; gives what it
  /// logged, and notes its peak memory and how long it ran.
  std::string Start(const std::vector<std::string>& wrapper = {}, const std::string& end_at = "") {
    std::vector<std::string> command = wrapper;
    for (const std::string& part :
         SplitCommand(TESSARK_RUNNER, {launch.data_folder, "--headless", "--screen", "32x32",
                                       "--persistent", launch.persistent_folder})) {
      command.push_back(part);
    }
    const auto began = Clock::now();
    ChildProcess app(command, root / "log");
    if (!end_at.empty()) {
      EXPECT_TRUE(app.WaitForOutput(end_at, Patience(6s))) << app.Output();
      app.Signal(SIGTERM);
    }
    const std::optional<int> status = app.Wait(Patience(6s));
    peak_bytes_ = app.PeakResidentBytes();
    seconds_ = std::chrono::duration<double>(Clock::now() - began).count();
    EXPECT_EQ(status, 0) << app.Output();
    return app.Output();
  }

  /// Installs a release and checks that the game reaches it.
  void Install(int version) {
    Release(version);
    EXPECT_THAT(Start(), HasSubstr(fmt::format("the game {} is whole", version)));
  }

  /// Whether any file is left in the staging folder.
  bool Staged() const {
    const std::string staging = root / "persistent/staging";
    return fs::exists(staging) &&
           fs::recursive_directory_iterator(staging) != fs::recursive_directory_iterator();
  }

  std::map<std::string, std::string> published_;
  size_t peak_bytes_ = 0;
  double seconds_ = 0;
};

TEST_F(UpdateRoadTest, AListThatCannotBeInstalledKeepsTheGameAndARepairedOneIsTaken) {
  const StaticServer server(root / "site", root / "server.log");
  Configure(server.url());
  Install(1);
  std::string deep = "android/lua64/";
  for (int i = 0; i < 31; ++i) deep += "a/";
  const std::pair<std::string, std::string> cases[] = {
      {"android/lua64/client", "inside a file"},
      {"android/lua64/part.lua/inner.lua", "inside a file"},
      {"android/lua64//twice.lua", "the file list names"},
      {"android/lua64/./here.lua", "the file list names"},
      {"android/lua64/" + std::string(1011, 'a') + ".lua", "a path longer than"},
      {deep + "x.lua", "a path longer than"}};
  for (const auto& [bad, reason] : cases) {
    Release(2, fmt::format("{} 18 {}\n", std::string(32, '0'), bad));
    const std::string log = Start();
    EXPECT_THAT(log, HasSubstr("the game 1 is whole")) << bad;
    EXPECT_THAT(log, HasSubstr("updater: the update failed: ")) << bad;
    EXPECT_THAT(log, HasSubstr(reason)) << bad;
    EXPECT_FALSE(Staged()) << bad;
  }
  Install(2);
}

TEST_F(UpdateRoadTest, ACommitListIsUsedOnlyWhenWholeAndInstallable) {
  const StaticServer server(root / "site", root / "server.log");
  Configure(server.url());
  Install(1);
  const std::string list = Files::Read(root / "site/android/filelist");
  const std::string folder_line = std::string(32, 'a') + " 1 android/lua64/client\n";
  for (const std::string& ready : {std::string(), list.substr(0, list.size() / 2),
                                   folder_line + list, ReplaceAll(list, "end\n", "")}) {
    fs::rename(root / "site/android", root / "site/away");
    root.Write("persistent/staging/android/ready", ready);
    const std::string log = Start();
    EXPECT_THAT(log, HasSubstr("the committed update is dropped"));
    EXPECT_THAT(log, HasSubstr("the game 1 is whole"));
    EXPECT_FALSE(Staged());
    fs::rename(root / "site/away", root / "site/android");
  }
  Install(2);
}

TEST_F(UpdateRoadTest, AnEndlessPathOrAHugeInstalledListEndsTheStartSoon) {
  const StaticServer server(root / "site", root / "server.log");
  Configure(server.url());
  Install(1);
  const double plain_seconds = seconds_;
  std::string endless = "android/lua64/";
  for (int i = 0; i < 20'000; ++i) endless += "a/";
  Release(2, fmt::format("{} 1 {}x.lua\n", std::string(32, '0'), endless));
  std::string log = Start();
  EXPECT_THAT(log, HasSubstr("names a path longer than 1024 bytes or 32 folders"));
  EXPECT_THAT(log, HasSubstr("the game 1 is whole"));
  EXPECT_FALSE(Staged());
  const double endless_seconds = seconds_;
  const size_t endless_peak = peak_bytes_;

  // The last update dropped 100,000 files, which are gone already.
  const std::string installed = root / "persistent/lua64/updater_filelist";
  std::string lines;
  for (int i = 0; i < 100'000; ++i) {
    lines += fmt::format("{} 1 android/lua64/gone/{}.lua\n", std::string(32, '0'), i);
  }
  root.Write("persistent/lua64/updater_filelist", lines + Files::Read(installed));
  Release(2);
  log = Start();
  EXPECT_THAT(log, HasSubstr("the game 2 is whole"));

  RecordProperty("seconds",
                 fmt::format("{:.2f} {:.2f} {:.2f}", plain_seconds, endless_seconds, seconds_));
  RecordProperty("peak_megabytes", fmt::format("{} {}", endless_peak >> 20, peak_bytes_ >> 20));
  for (const auto& [seconds, peak] :
       {std::pair(endless_seconds, endless_peak), std::pair(seconds_, peak_bytes_)}) {
    // A bound for a hang or a quadratic read, not a speed: a process test's patience with a start
    // without them, which a busy machine, a sanitizer or the emulator slows as much.
    const auto plain = std::chrono::milliseconds(std::lround(plain_seconds * 1000));
    EXPECT_LT(seconds, 1 + std::chrono::duration<double>(Patience(plain)).count())
        << "a start without them took " << plain_seconds << " s";
    // A sanitizer or the emulator keeps memory of its own.
    if (!kSanitized && !TESSARK_EMULATED) {
      EXPECT_LT(peak, size_t{300} << 20);
    }
  }
}

TEST_F(UpdateRoadTest, EightDownloadsAtTheSizeCapGoToDiskAndNotToMemory) {
  if (kSanitized) GTEST_SKIP() << "a sanitizer keeps memory of its own";
  if (TESSARK_EMULATED) GTEST_SKIP() << "a gigabyte through the emulator takes too long";
  constexpr size_t kCap = 134'217'728;
  // Written a block at a time: a child's peak counts the peak of the process that started it.
  const std::string big = root / "site/big";
  {
    std::string block(1 << 16, '\0');
    for (size_t i = 0; i < block.size(); ++i) block[i] = static_cast<char>(i * 31 % 251);
    std::ofstream file(big, std::ios::binary);
    for (size_t size = 0; size < kCap; size += block.size()) file << block;
  }
  const std::string md5 = Util::md5file(big);
  std::string lines;
  fs::create_directories(root / "site/android/BundlePack");
  for (int i = 0; i < 8; ++i) {
    const std::string path = fmt::format("android/BundlePack/big{}.bundle", i);
    fs::create_hard_link(big, root / ("site/" + path));
    lines += fmt::format("{} {} {}\n", md5, kCap, path);
  }
  const StaticServer server(root / "site", root / "server.log");
  Configure(server.url());
  Install(1);
  const size_t without_downloads = peak_bytes_;
  Release(2, lines);
  EXPECT_THAT(Start(), HasSubstr("the game 2 is whole"));
  RecordProperty("peak_megabytes_without_downloads", std::to_string(without_downloads >> 20));
  RecordProperty("peak_megabytes", std::to_string(peak_bytes_ >> 20));
  EXPECT_LT(peak_bytes_, size_t{300} << 20);
  EXPECT_LT(peak_bytes_, without_downloads + (size_t{64} << 20));
  EXPECT_EQ(fs::file_size(root / "persistent/BundlePack/big7.bundle"), kCap);
  EXPECT_FALSE(Staged());
}

TEST_F(UpdateRoadTest, ADrippingServerHoldsNothingUp) {
  WebServer server;
  // What the site does not hold drips: one byte just before the stall watch would give up, which
  // allows two seconds.
  for (const std::string path : {"android/filelist", "android/lua64/slow.lua"}) {
    server.On(path, [this, path](const WebServer::Request&) {
      WebServer::Reply reply;
      const std::string file = root / ("site/" + path);
      if (fs::exists(file)) return WebServer::Reply{Files::Read(file)};
      reply.stream = [](size_t offset) {
        std::this_thread::sleep_for(1800ms);
        return offset < 1000 ? std::string("0") : std::string();
      };
      return reply;
    });
  }
  server.Serve(root / "site");
  Configure(server.url());
  Install(1);

  fs::remove(root / "site/android/filelist");
  std::string log = Start();
  EXPECT_THAT(log, HasSubstr("filelist: the server is too slow"));
  EXPECT_THAT(log, HasSubstr("the game 1 is whole"));

  Release(2, std::string(32, '0') + " 1000 android/lua64/slow.lua\n");
  log = Start();
  EXPECT_THAT(log, HasSubstr("slow.lua: the server is too slow"));
  EXPECT_THAT(log, HasSubstr("the game 1 is whole"));
  EXPECT_FALSE(Staged());
}

TEST_F(UpdateRoadTest, AServerThatSendsMoreThanListedIsCutOffAtTheListedSize) {
  WebServer server;
  server.Serve(root / "site");
  constexpr size_t kGigabyte = size_t{1} << 30;
  for (const size_t announced : {kGigabyte, size_t{0}}) {
    server.On(fmt::format("android/lua64/big{}.lua", announced), [announced](const auto&) {
      WebServer::Reply reply;
      reply.length = announced;
      reply.stream = [](size_t offset) {
        return offset < kGigabyte ? std::string(1 << 16, '-') : std::string();
      };
      return reply;
    });
  }
  Configure(server.url());
  Install(1);
  const size_t without_download = peak_bytes_;
  for (const size_t announced : {kGigabyte, size_t{0}}) {
    Release(2, fmt::format("{} 1076 android/lua64/big{}.lua\n", std::string(32, '0'), announced));
    const std::string log = Start();
    // An announced gigabyte may meet the app's own limit before the updater has lowered it.
    EXPECT_THAT(log, testing::ContainsRegex(
                         "the download is larger than its limit of (1076|134217728) bytes"));
    EXPECT_THAT(log, HasSubstr("the game 1 is whole"));
    EXPECT_FALSE(Staged());
    // A sanitizer's own memory, and this process's that a child's peak counts from its start,
    // grow with the served gigabyte.
    if (!kSanitized) {
      EXPECT_LT(peak_bytes_, without_download + (size_t{64} << 20));
    }
  }
}

TEST_F(UpdateRoadTest, AFullDiskKeepsTheGameAndLeavesNoStagedFiles) {
  const StaticServer server(root / "site", root / "server.log");
  Configure(server.url());
  Install(1);
  Publish("BundlePack/big.bundle", std::string(1 << 20, 'b'));
  Release(2);
  // In a mount namespace of its own, the persistent folder is a small file system, filled up.
  const std::string persistent = launch.persistent_folder;
  fs::rename(persistent, root / "installed");
  fs::create_directory(persistent);
  const std::string script = fmt::format(
      "mount -t tmpfs -o size=4m tessark {0} && cp -a {1}/. {0} && "
      "(dd if=/dev/zero of={0}/filler bs=4096 2>/dev/null; exec \"$@\") && "
      "if find {0}/staging -type f | grep -q .; then echo the staging folder is left; fi; "
      "rm {0}/filler && exec \"$@\"",
      persistent, root / "installed");
  const std::vector<std::string> wrapper = {"unshare", "-rm", "sh", "-c", script, "sh"};
  if (std::system("unshare -rm true 2>/dev/null") != 0) GTEST_SKIP() << "no mount namespaces";
  const std::string log = Start(wrapper);
  EXPECT_THAT(log, HasSubstr("No space left on device"));
  EXPECT_THAT(log, HasSubstr("the game 1 is whole"));
  EXPECT_THAT(log, Not(HasSubstr("the staging folder is left")));
  EXPECT_THAT(log, HasSubstr("the game 2 is whole"));
  // Neither the updater nor its backup fails: the game is reached on the updater's own road.
  EXPECT_THAT(log, Not(HasSubstr("__StartLuaUpdater")));
  EXPECT_THAT(log, Not(HasSubstr("running the backup")));
}

TEST_F(UpdateRoadTest, ADamagedBytecodeScriptIsAnErrorThatNamesItAndNoCrash) {
  const StaticServer server(root / "site", root / "server.log");
  Configure(server.url());
  Install(1);
  Release(2);
  // The signature of compiled bytecode, and then noise that the runtime would not check.
  Publish("lua64/client/Main.lua", "\x1bLJ\x02" + std::string(200, '\xff'));
  WriteList();
  const std::string log = Start({}, "__StartLuaGame Fail");
  EXPECT_THAT(log, HasSubstr("client/Main.lua is compiled bytecode, and this app loads scripts "
                             "only as text"));
}

TEST_F(UpdateRoadTest, ABundleThatUnpacksBeyondItsLimitIsRefused) {
  const StaticServer server(root / "site", root / "server.log");
  Configure(server.url(), R"("bundle_max_unpacked_bytes": 1048576)");
  root.Write("site/bomb.zip", WriteArchive({{"zeros", std::string(size_t{64} << 20, '\0')}}));
  // What a start needs without the bundle: the drawing driver alone takes about 100 MB.
  Install(1);
  const size_t without_bundle = peak_bytes_;
  Publish("lua64/client/Main.lua", R"(
    local www
    function Main() www = Tessark.WWWEx(Tessark.GameMgr.instance.download_url .. "bomb.zip") end
    function Update()
      if not www.isDone then return end
      Debugger.Log("the bundle is {0}", tostring(www.resBundle))
      Engine.Application.Quit(0)
    end)");
  WriteList();
  const std::string log = Start();
  EXPECT_THAT(log, HasSubstr("it unpacks to more than its limit of 1048576 bytes"));
  EXPECT_THAT(log, HasSubstr("the bundle is nil"));
  if (!kSanitized) {
    EXPECT_LT(peak_bytes_, without_bundle + (size_t{32} << 20));
  }
}

}  // namespace
}  // namespace Tessark
