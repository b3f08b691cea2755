// The power-cut campaign. It records the file-system changes of the showcase updater's update from
// one release to the next, rebuilds each disk that a power cut at any change can leave, and
// starts each twice: without a server, when it must start a whole old or a whole new game, and
// then with one, after which exactly the new release must be installed, nothing staged and no file
// that the release drops left. Each disk is started so by the app that installed it, and again,
// from the disk as the cut left it, by a new version of the app, whose start-up deletes the
// installed updater and its list and unpacks its own. Last, the update is killed after some of its
// changes, a new version's start on what the kill left is recorded, and the disks that a cut
// during that start leaves are started by the new version in the same way.
//
//   tessark_power [--states N] [--seed S]
//
// --states starts the disks of the strict model and a sample of the others, N in all, each by both
// apps, and kills the update at N / 20 of its cuts; without it, every disk and every cut. Where
// this machine cannot mount the recording file system, it says why and ends with status 0.

#include <array>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <numeric>
#include <random>
#include <regex>
#include <thread>

#include <fmt/format.h>

#include "core/util/util.h"
#include "platform/base/files.h"
#include "support/child_process.h"
#include "support/power_cut.h"
#include "support/recording.h"
#include "support/static_server.h"
#include "support/temp_folder.h"

namespace Tessark {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Disk = PowerCut::Disk;

constexpr int kWorkers = 4;
/// Random combinations of droppable changes tried at each cut, besides each change alone.
constexpr int kCombinations = 8;
/// The disks started, besides those of the strict model, of those that a cut during the start
/// after a kill can leave.
constexpr size_t kDisksAfterAKill = 10;
/// The configuration's line in a new version of the app.
constexpr const char* kNewVersion = "version:new";

/// The files of a release, by their path on the server below "android/".
using Release = std::map<std::string, std::string>;

/// Two releases whose scripts work only together. The second drops a script and a bundle of the
/// first, replaces one of each and adds one of each, the script in a folder of its own.
Release MakeRelease(int version) {
  Release files = {
      {"lua64/Updater.lua",
       Engine::Files::Read(TESSARK_SHOWCASE_FOLDER "/packaged/lua64/Updater.lua")},
      {"lua64/part.lua", fmt::format("return {}", version)},
      {"lua64/client/Main.lua", fmt::format(R"(version = {}
        local function version_of(name)
          local found, value = pcall(require, name)
          return found and value
        end
        function Main()
          local own = version == 1 and "old" or "extra.more"
          local whole = version_of "part" == version and version_of(own) == version
          Debugger.Log("the game {{0}} is {{1}}", version, whole and "whole" or "mixed")
          Engine.Application.Quit(0)
        end)",
                                            version)},
      {"BundlePack/kept.bundle", std::string(4096, 'k')},
      {"BundlePack/part.bundle", std::string(1024 * version, 'p')},
  };
  if (version == 1) {
    files["lua64/old.lua"] = "return 1";
    files["BundlePack/old.bundle"] = std::string(2048, 'o');
  } else {
    files["lua64/extra/more.lua"] = fmt::format("return {}", version);
    files["BundlePack/extra.bundle"] = std::string(3000, 'e');
  }
  return files;
}

std::string ListOf(const Release& release) {
  std::string list;
  for (const auto& [path, bytes] : release) {
    list += fmt::format("{} {} android/{}\n", Util::md5(bytes), bytes.size(), path);
  }
  return list + "end\n";
}

void Publish(const Release& release, const std::string& site) {
  fs::remove_all(site);
  for (const auto& [path, bytes] : release) {
    fs::create_directories(fs::path(site + "/android/" + path).parent_path());
    Engine::Files::Write(site + "/android/" + path, bytes);
  }
  Engine::Files::Write(site + "/android/filelist", ListOf(release));
}

/// A copy of the showcase that downloads from `url`, with the showcase's configuration or, for a
/// new version of the app, one whose version differs.
void MakeApp(const std::string& folder, const std::string& url, bool new_version) {
  fs::copy(TESSARK_SHOWCASE_FOLDER, folder, fs::copy_options::recursive);
  fs::remove_all(folder + "/download");
  if (new_version) {
    const std::string config = folder + "/config.txt";
    Engine::Files::Write(config, std::regex_replace(Engine::Files::Read(config),
                                                    std::regex("version:[^\n]*"), kNewVersion));
  }
  Engine::Files::Write(
      folder + "/app.json",
      fmt::format(R"({{"download_url": "{}", "download_stall_seconds": 2, "frame_rate": 1000}})",
                  url));
}

/// Runs the app on a persistent folder until it ends, or is ended for taking too long, and gives
/// what it logged. A game ends its run as soon as it starts.
std::string Start(const std::string& app, const std::string& persistent, const std::string& log) {
  ChildProcess runner(SplitCommand(TESSARK_RUNNER, {app, "--headless", "--screen", "32x32",
                                                    "--persistent", persistent}),
                      log, {"ALSOFT_DRIVERS=null"});
  if (runner.Wait(Patience(2s))) return runner.Output();
  runner.Signal(SIGKILL);
  runner.Wait(Patience(1s));
  return runner.Output() + "\n(the run did not end)";
}

/// "1" or "2" for a whole game, "mixed" for a mixed one, or "none" when none started.
std::string GameOf(const std::string& log) {
  std::smatch game;
  if (!std::regex_search(log, game, std::regex("the game ([0-9]+) is (whole|mixed)")))
    return "none";
  return game[2] == "whole" ? game[1].str() : "mixed";
}

/// What differs from the new release installed alone, or the empty text.
std::string Misplaced(const Disk& disk, const Release& release) {
  Disk wanted = {{"lua64/updater_filelist", ListOf(release)},
                 {"lua64/UpdaterBackup.lua", release.at("lua64/Updater.lua")}};
  for (const auto& [path, bytes] : release) wanted[path] = bytes;
  std::string wrong;
  for (const auto& [path, bytes] : disk) {
    const bool installed = path.starts_with("lua64/") || path.starts_with("BundlePack/");
    const auto release_file = wanted.find(path);
    if (bytes && (installed || path.starts_with("staging/")) &&
        (release_file == wanted.end() || release_file->second != bytes)) {
      wrong += fmt::format(" {} is {};", path,
                           release_file == wanted.end() ? "left" : "not the release's");
    }
  }
  for (const auto& [path, bytes] : wanted) {
    if (!disk.contains(path)) wrong += fmt::format(" {} is missing;", path);
  }
  return wrong;
}

/// How a disk is started: by the app that installed it, or by a new version of it.
struct Road {
  const char* name;
  bool new_version;
  std::string offline;
  std::string online;
};

struct Outcome {
  std::string game;
  /// Whether the update had committed, by the list on the disk or by the time of the cut, so that
  /// the start must finish it.
  bool committed = false;
  /// What the start with the server got wrong, if anything.
  std::string after_update;
};

/// A disk that some cut leaves, with one way to make it and the models that allow it.
struct State {
  size_t cut = 0;
  std::set<size_t> lost;
  std::set<std::string> models;
  /// The cuts whose disk in the strict model this is.
  size_t strict_cuts = 0;
  /// The change of the update after which it was killed, when the cut came during the next start.
  std::optional<size_t> killed;
  /// By road.
  std::array<Outcome, 2> outcomes;
};

/// Every distinct disk, by its digest; a disk left after the commit list was written for good
/// counts apart from the same disk left before.
std::map<std::string, State> StatesOf(const PowerCut& cuts, size_t committed, uint32_t seed,
                                      size_t first_cut = 0) {
  std::map<std::string, State> states;
  std::mt19937 random(seed);
  const auto add = [&](const char* model, size_t cut, std::set<size_t> lost) {
    std::string text = cut > committed ? "committed\n" : "";
    for (const auto& [path, bytes] : cuts.After(cut, lost)) {
      text += fmt::format("{}\n{}\n", path, bytes ? Util::md5(*bytes) : "folder");
    }
    State& state = states.try_emplace(Util::md5(text), State{cut, lost}).first->second;
    state.models.insert(model);
    state.strict_cuts += model == std::string_view("strict");
  };
  for (size_t cut = first_cut; cut <= cuts.changes(); ++cut) {
    const std::vector<size_t> droppable = cuts.Droppable(cut);
    add("strict", cut, {droppable.begin(), droppable.end()});
    add("reordered", cut, {});
    for (const size_t change : droppable) add("reordered", cut, {change});
    for (int combination = 0; combination < kCombinations && droppable.size() > 1; ++combination) {
      std::set<size_t> lost;
      for (const size_t change : droppable) {
        if (random() % 2) lost.insert(change);
      }
      add("reordered", cut, lost);
    }
  }
  return states;
}

/// The states to start: those of the strict model, then others at random, `count` in all.
std::vector<State*> Chosen(std::map<std::string, State>& states, size_t count, uint32_t seed) {
  std::vector<State*> strict, others;
  for (auto& [digest, state] : states)
    (state.models.contains("strict") ? strict : others).push_back(&state);
  std::shuffle(others.begin(), others.end(), std::mt19937(seed));
  others.resize(std::min(others.size(), count > strict.size() ? count - strict.size() : 0));
  strict.insert(strict.end(), others.begin(), others.end());
  return strict;
}

class Campaign {
 public:
  Campaign() {
    Publish(MakeRelease(1), site_);
    for (const Road& road : roads_) {
      MakeApp(road.online, server_.url(), road.new_version);
      MakeApp(road.offline, "http://127.0.0.1:1/", road.new_version);
    }
    Expect(Start(roads_[0].online, installed_, work_ / "install.log"), "1", "the first release");
    if (!Engine::Files::IsFile(installed_ + "/config")) {
      throw Engine::Error("the first release saved no configuration, so no new app would show");
    }
    Publish(MakeRelease(2), site_);
  }

  /// Records the update, or gives why it cannot.
  std::optional<std::string> Record() {
    try {
      Expect(Recorded(installed_, roads_[0].online, log_, "update"), "2", "the recorded update");
    } catch (const Recording::Unmountable& failure) {
      return failure.what();
    }
    return std::nullopt;
  }

  /// Starts the disks and gives whether every one passed.
  bool Run(std::optional<size_t> count, uint32_t seed) {
    const std::vector<Change> changes = ChangeLog::Read(log_);
    committed_ = CommittedAt(changes);
    const PowerCut cuts(installed_, changes);
    std::map<std::string, State> states = StatesOf(cuts, committed_, seed);
    std::vector<State*> chosen = Chosen(states, count.value_or(states.size()), seed);
    fmt::print("{} changes recorded; {} distinct disks, {} of them started\n", cuts.changes(),
               states.size(), chosen.size());
    InParallel(chosen.size(), [&](size_t index, int worker) {
      for (size_t road = 0; road < roads_.size(); ++road) {
        chosen[index]->outcomes[road] = Try(cuts, *chosen[index], roads_[road], worker, committed_);
      }
    });
    bool passed = true;
    for (size_t road = 0; road < roads_.size(); ++road) {
      fmt::print("Started by {}:\n", roads_[road].name);
      size_t lost_cuts = 0;
      for (const State* state : chosen) {
        const Outcome& outcome = state->outcomes[road];
        if (outcome.committed && outcome.game == "1") lost_cuts += state->strict_cuts;
      }
      fmt::print("  {} of {} cuts after the commit lose it in the strict model\n", lost_cuts,
                 cuts.changes() - committed_);
      ReportModels(DisksByModel(states), chosen, road);
      passed = ShowFailures(chosen, road) && passed;
    }
    return RunKills(cuts, changes, count ? std::max<size_t>(1, *count / 20) : cuts.changes() + 1,
                    seed) &&
           passed;
  }

 private:
  /// Disks that a kill and then a cut leave: the update is killed after some change, a new
  /// version of the app starts on what the kill left, and the power is cut during that start, which
  /// syncs folders that the update had changed. `kills` of the update's cuts are tried, and a
  /// sample of the disks that each leaves.
  bool RunKills(const PowerCut& update, const std::vector<Change>& changes, size_t kills,
                uint32_t seed) {
    std::vector<size_t> killed(changes.size() + 1);
    std::iota(killed.begin(), killed.end(), 0);
    std::shuffle(killed.begin(), killed.end(), std::mt19937(seed));
    killed.resize(std::min(kills, killed.size()));
    std::vector<std::vector<State>> started(killed.size());
    std::vector<std::map<std::string, int>> disks_of(killed.size());
    InParallel(killed.size(), [&](size_t index, int worker) {
      try {
        started[index] =
            StartAfterKill(update, changes, killed[index], seed, worker, disks_of[index]);
      } catch (const std::exception& failure) {
        State& state = started[index].emplace_back(State{.killed = killed[index]});
        state.outcomes[1].after_update =
            fmt::format(" the start was not recorded: {};", failure.what());
      }
    });
    std::map<std::string, int> disks;
    for (const auto& some : disks_of) {
      for (const auto& [model, count] : some) disks[model] += count;
    }
    std::vector<State*> chosen;
    for (std::vector<State>& some : started) {
      for (State& state : some) chosen.push_back(&state);
    }
    fmt::print("Killed at {} of the update's cuts, started by {} and cut during that start:\n",
               killed.size(), roads_[1].name);
    ReportModels(disks, chosen, 1);
    return ShowFailures(chosen, 1);
  }

  /// Records the new version's start on what a kill after `kill` changes of the update left, and
  /// starts a sample of the disks that a cut during it leaves. Counts in `disks` those it chose
  /// from.
  std::vector<State> StartAfterKill(const PowerCut& update, const std::vector<Change>& changes,
                                    size_t kill, uint32_t seed, int worker,
                                    std::map<std::string, int>& disks) const {
    const std::string name = fmt::format("kill{}", worker), disk = work_ / name;
    fs::remove_all(disk);
    PowerCut::Write(update.After(kill, {}), disk);
    Recorded(disk, roads_[1].offline, work_ / (name + ".changes"), name);
    std::vector<Change> both(changes.begin(), changes.begin() + ptrdiff_t(kill));
    for (Change& change : ChangeLog::Read(work_ / (name + ".changes"))) {
      both.push_back(std::move(change));
    }
    // Once the update's commit was written for good, every later disk is committed; before, only
    // the disk itself tells.
    const size_t committed = kill > committed_ ? committed_ : both.size();
    const PowerCut cuts(installed_, both);
    std::map<std::string, State> states = StatesOf(cuts, committed, seed + uint32_t(kill), kill);
    disks = DisksByModel(states);
    std::vector<State> started;
    for (State* state : Chosen(states, kDisksAfterAKill, seed + uint32_t(kill))) {
      state->killed = kill;
      state->outcomes[1] = Try(cuts, *state, roads_[1], worker, committed);
      started.push_back(*state);
    }
    return started;
  }

  /// Runs `work(index, worker)` for each index below `count` on the workers. The work must catch
  /// its own failures and record them as the outcome of its disks.
  template <class Work>
  void InParallel(size_t count, const Work& work) {
    std::atomic<size_t> next = 0;
    std::vector<std::jthread> workers;
    for (int worker = 0; worker < kWorkers; ++worker) {
      workers.emplace_back([&, worker] {
        for (size_t index; (index = next++) < count;) work(index, worker);
      });
    }
  }

  static std::map<std::string, int> DisksByModel(const std::map<std::string, State>& states) {
    std::map<std::string, int> disks;
    for (const auto& [digest, state] : states) {
      for (const std::string& model : state.models) ++disks[model];
    }
    return disks;
  }

 private:
  /// Starts `app` on a copy of `disk` through the recording file system, which writes each change
  /// to `log`, and gives what the app logged. `name` keeps apart the files of recordings made at
  /// once.
  std::string Recorded(const std::string& disk, const std::string& app, const std::string& log,
                       const std::string& name) const {
    const std::string backing = work_ / (name + "_backing");
    fs::remove_all(backing);
    fs::copy(disk, backing, fs::copy_options::recursive);
    Recording recording(TESSARK_RECORDER, backing, work_ / (name + "_mount"), log);
    std::string output = Start(app, work_ / (name + "_mount"), work_ / (name + ".log"));
    recording.Stop();
    return output;
  }

  /// The change after which the commit list is written for good: the sync of its folder that
  /// follows its rename into place.
  static size_t CommittedAt(const std::vector<Change>& changes) {
    size_t index = 0;
    while (index < changes.size() && changes[index].to != "staging/android/ready") ++index;
    while (index < changes.size() && changes[index].kind != Change::Kind::kSyncFolder) ++index;
    return index;
  }

  void Expect(const std::string& log, const std::string& game, const char* what) const {
    if (GameOf(log) != game) {
      throw Engine::Error("{} did not start the game {}:\n{}", what, game, log);
    }
  }

  /// Starts the disk that the state leaves by the road. An exception is the outcome's failure.
  Outcome Try(const PowerCut& cuts, const State& state, const Road& road, int worker,
              size_t committed) const try {
    const std::string disk = work_ / fmt::format("disk{}", worker);
    fs::remove_all(disk);
    const Disk cut = cuts.After(state.cut, state.lost);
    const auto ready = cut.find("staging/android/ready");
    Outcome outcome;
    const auto installed = cut.find("lua64/updater_filelist");
    outcome.committed = state.cut > committed ||
                        (ready != cut.end() && ready->second == ListOf(release_)) ||
                        (installed != cut.end() && installed->second == ListOf(release_));
    PowerCut::Write(cut, disk);
    const std::string first = Start(road.offline, disk, disk + ".log");
    outcome.game = GameOf(first);
    // Only a disk whose configuration is of the app before shows a new one.
    const auto config = cut.find("config");
    if (road.new_version && config != cut.end() && config->second &&
        config->second->find(kNewVersion) == std::string::npos &&
        first.find("version change") == std::string::npos) {
      outcome.after_update += " the start saw no new version;";
    }
    const std::string log = Start(road.online, disk, disk + ".log");
    if (GameOf(log) != "2") {
      std::smatch why;
      std::regex_search(log, why, std::regex("updater: [^\n]*"));
      outcome.after_update += fmt::format(" the new game did not start ({});", why.str());
    }
    outcome.after_update += Misplaced(PowerCut::Read(disk), release_);
    return outcome;
  } catch (const std::exception& failure) {
    return Outcome{.after_update = fmt::format(" {};", failure.what())};
  }

  void ReportModels(const std::map<std::string, int>& disks, const std::vector<State*>& chosen,
                    size_t road) const {
    for (const char* model : {"strict", "reordered"}) {
      std::map<std::string, int> games;
      int started = 0, wrong = 0, lost_commits = 0;
      for (const State* state : chosen) {
        if (!state->models.contains(model)) continue;
        const Outcome& outcome = state->outcomes[road];
        ++started;
        ++games[outcome.game];
        wrong += !outcome.after_update.empty();
        lost_commits += outcome.committed && outcome.game == "1";
      }
      fmt::print(
          "  {}: {} disks, {} started: {} old ({} of them after the commit), {} new, {} mixed, "
          "{} without a game; {} not left with exactly the new release by the next update\n",
          model, disks.contains(model) ? disks.at(model) : 0, started, games["1"], lost_commits,
          games["2"], games["mixed"], games["none"], wrong);
    }
  }

  /// Shows the first disks that the road started wrongly, and gives whether there were none.
  bool ShowFailures(const std::vector<State*>& chosen, size_t road) const {
    int shown = 0;
    for (const State* state : chosen) {
      const Outcome& outcome = state->outcomes[road];
      const bool whole = outcome.game == (outcome.committed ? "2" : "1") || outcome.game == "2";
      if (whole && outcome.after_update.empty()) continue;
      if (++shown > 10) continue;
      if (state->killed) {
        fmt::print("  Killed after change {}, cut after change {}, losing", *state->killed,
                   state->cut);
      } else {
        fmt::print("  After change {}, losing", state->cut);
      }
      for (const size_t change : state->lost) fmt::print(" {}", change);
      fmt::print(": the game {}{};{}\n", outcome.game, outcome.committed ? " after a commit" : "",
                 outcome.after_update);
    }
    return shown == 0;
  }

  TempFolder work_;
  const std::string site_ = work_ / "site";
  const std::array<Road, 2> roads_ = {
      Road{"the app that installed them", false, work_ / "offline", work_ / "online"},
      Road{"a new version of the app", true, work_ / "new_offline", work_ / "new_online"}};
  const std::string installed_ = work_ / "installed", log_ = work_ / "changes";
  size_t committed_ = 0;
  StaticServer server_{(fs::create_directories(site_), site_), work_ / "server.log"};
  const Release release_ = MakeRelease(2);
};

}  // namespace
}  // namespace Tessark

int main(int argc, char** argv) {
  std::optional<size_t> count;
  uint32_t seed = 1;
  for (int index = 1; index < argc; index += 2) {
    const std::string option = argv[index];
    if (index + 1 == argc || (option != "--states" && option != "--seed")) {
      std::fprintf(stderr, "usage: %s [--states N] [--seed S]\n", argv[0]);
      return 2;
    }
    const unsigned long value = std::stoul(argv[index + 1]);
    if (option == "--states") {
      count = value;
    } else {
      seed = uint32_t(value);
    }
  }
  try {
    const auto began = std::chrono::steady_clock::now();
    Tessark::Campaign campaign;
    if (const auto reason = campaign.Record()) {
      fmt::print("The power-cut campaign is skipped: {}\n", *reason);
      return 0;
    }
    const bool passed = campaign.Run(count, seed);
    fmt::print("The campaign took {:.0f} s\n",
               std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
    return passed ? 0 : 1;
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "%s\n", failure.what());
    return 1;
  }
}
