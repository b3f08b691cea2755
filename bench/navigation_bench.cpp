#include <lua.hpp>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <functional>
#include <limits>
#include <map>
#include <numbers>
#include <optional>

#include "comparison.h"
#include "core/boot/game_mgr.h"
#include "core/lua/lua_function.h"
#include "core/lua/lua_script_mgr.h"
#include "navigation/grid/a_star.h"
#include "navigation/grid_maps.h"
#include "navigation/list_finder.h"
#include "navigation/movers/move_mgr.h"
#include "support/test_app.h"

namespace Bench {
namespace {

using namespace Tessark;

constexpr int kSide = 256;
constexpr int kNoLimit = 1'000'000;
constexpr int kMoves = 10'000;

const std::vector<ListFinder::Step> kDirections{{1, 0}, {0, 1}, {-1, 0}, {0, -1}};

/// Rooms of 32 x 32 cells, with a door at a different place in each wall.
bool IsWall(int x, int y) {
  const int door = (x / 32 * 7 + y / 32 * 13) % 31;
  return (x % 32 == 31 && y % 32 != door) || (y % 32 == 31 && x % 32 != door);
}

Shared<AStar> OpenMap(int side) {
  const Shared<AStar> finder = Make<AStar>(side, side, kNoLimit);
  for (const auto& [x, y] : kDirections) finder->AddDirectionInfo(x, y);
  return finder;
}

void SearchRooms(benchmark::State& state) {
  const Shared<AStar> finder = OpenMap(kSide);
  for (int i = 0; i < kSide * kSide; ++i) {
    finder->SetMapPoint(i / kSide, i % kSide, IsWall(i / kSide, i % kSide));
  }
  for (auto _ : state) benchmark::DoNotOptimize(finder->GetPath(1, 1, 250, 250).value());
}

void SearchRoomsOnLists(benchmark::State& state) {
  ListFinder finder(kSide, kSide, kNoLimit);
  finder.directions = kDirections;
  for (ListFinder::Cell& cell : finder.cells) cell.is_wall = IsWall(cell.x, cell.y);
  for (auto _ : state) benchmark::DoNotOptimize(finder.Find({1, 1}, {250, 250}).value());
}

Loop TenSteps(int side) {
  return [side](benchmark::State& state) {
    const Shared<AStar> finder = OpenMap(side);
    for (auto _ : state) benchmark::DoNotOptimize(finder->GetPath(20, 20, 25, 25).value());
  };
}

// Searches on generated maps, with the eight moves that scripts give a finder for such a map: the
// diagonal ones second in each pair, so that they cut no corner.

constexpr int kMapSide = 512;
constexpr int kQueries = 24;
constexpr uint32_t kSeed = 18;

/// A map and the queries that are timed on it: pairs of cells from and to.
struct Trial {
  GridMap map;
  std::vector<std::pair<GridMap::Cell, GridMap::Cell>> queries;
};

const Trial& TrialOn(GridMap (*make)(int, uint32_t)) {
  static std::map<GridMap (*)(int, uint32_t), Trial> trials;
  auto found = trials.find(make);
  if (found == trials.end()) {
    GridMap map = make(kMapSide, kSeed);
    auto queries = map.Queries(kQueries, kSeed);
    found = trials.emplace(make, Trial{std::move(map), std::move(queries)}).first;
  }
  return found->second;
}

Shared<AStar> FinderOn(const GridMap& map) {
  const Shared<AStar> finder = Make<AStar>(map.side, map.side, kNoLimit);
  for (int x = 0; x < map.side; ++x) {
    for (int y = 0; y < map.side; ++y) finder->SetMapPoint(x, y, map.IsWall(x, y));
  }
  constexpr int kMoves[8][2] = {{1, 0},  {1, 1},   {0, 1},  {-1, 1},
                                {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
  for (const auto& [x, y] : kMoves) finder->AddDirectionInfo(x, y);
  for (const auto& [x, y] : kDirections) finder->AddCheckDirectionInfo(x, y);
  return finder;
}

/// A plain A* over the same eight moves: octile costs and heuristic, a binary heap that keeps
/// stale entries and skips them, and a stamp per cell in place of clearing. It stops when it takes
/// the end from the heap.
class TextbookAStar {
 public:
  explicit TextbookAStar(const GridMap& map) : map_(map), nodes_(map.walls.size()) {}

  /// The cells after the start up to the end, or none when the end cannot be reached.
  std::optional<std::vector<GridMap::Cell>> FindPath(GridMap::Cell from, GridMap::Cell to) {
    ++search_;
    heap_.clear();
    const int start = Index(from);
    const int end = Index(to);
    nodes_[start] = {0, -1, search_, false};
    Push(0, start);
    while (!heap_.empty()) {
      std::ranges::pop_heap(heap_, std::greater<>());
      const int current = heap_.back().second;
      heap_.pop_back();
      if (nodes_[current].is_closed) continue;
      if (current == end) return PathTo(end);
      nodes_[current].is_closed = true;
      Expand(current, to);
    }
    return std::nullopt;
  }

 private:
  struct Node {
    float g;
    int parent;
    uint32_t search;
    bool is_closed;
  };

  static constexpr float kDiagonal = std::numbers::sqrt2_v<float>;

  int Index(GridMap::Cell cell) const { return cell.first * map_.side + cell.second; }

  bool IsFree(int x, int y) const {
    return x >= 0 && y >= 0 && x < map_.side && y < map_.side && !map_.IsWall(x, y);
  }

  static float Octile(int x, int y, GridMap::Cell to) {
    const int dx = std::abs(to.first - x);
    const int dy = std::abs(to.second - y);
    return static_cast<float>(std::max(dx, dy)) +
           (kDiagonal - 1) * static_cast<float>(std::min(dx, dy));
  }

  void Push(float f, int cell) {
    heap_.emplace_back(f, cell);
    std::ranges::push_heap(heap_, std::greater<>());
  }

  void Expand(int current, GridMap::Cell to) {
    constexpr int kMoves[8][2] = {{1, 0}, {0, 1},  {-1, 0},  {0, -1},
                                  {1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    const int x = current / map_.side;
    const int y = current % map_.side;
    for (const auto& [dx, dy] : kMoves) {
      if (!IsFree(x + dx, y + dy)) continue;
      const bool is_diagonal = dx != 0 && dy != 0;
      if (is_diagonal && (!IsFree(x + dx, y) || !IsFree(x, y + dy))) continue;
      const int next = Index({x + dx, y + dy});
      Node& node = nodes_[next];
      const float g = nodes_[current].g + (is_diagonal ? kDiagonal : 1);
      if (node.search == search_ && (node.is_closed || node.g <= g)) continue;
      node = {g, current, search_, false};
      Push(g + Octile(x + dx, y + dy, to), next);
    }
  }

  std::vector<GridMap::Cell> PathTo(int end) const {
    std::vector<GridMap::Cell> path;
    for (int cell = end; nodes_[cell].parent >= 0; cell = nodes_[cell].parent) {
      path.emplace_back(cell / map_.side, cell % map_.side);
    }
    std::ranges::reverse(path);
    return path;
  }

  const GridMap& map_;
  std::vector<Node> nodes_;
  std::vector<std::pair<float, int>> heap_;
  uint32_t search_ = 0;
};

/// The best time of each query over the iterations of a loop. Each is taken in processor time of
/// this thread, so that a query loses nothing to other work on a busy machine.
class BestTimes {
 public:
  explicit BestTimes(size_t count) : best_(count, std::numeric_limits<double>::infinity()) {}

  template <class Work>
  void Time(size_t query, const Work& work) {
    const double start = Now();
    work();
    best_[query] = std::min(best_[query], Now() - start);
  }

  double operator[](size_t query) const { return best_[query]; }

 private:
  static double Now() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec);
  }

  std::vector<double> best_;
};

/// Gives a loop the median of `cost(query)` over the queries as its cost: the few long searches
/// across a map say little of what a query costs.
void ReportMedian(benchmark::State& state, size_t count,
                  const std::function<double(size_t)>& cost) {
  std::vector<double> costs;
  for (size_t query = 0; query < count; ++query) costs.push_back(cost(query));
  std::ranges::nth_element(costs, costs.begin() + count / 2);
  state.counters[kCostCounter] = costs[count / 2];
}

/// Times each query alone. `make` gives the search of a query by its number, which is built anew
/// for each run of the loop.
Loop MedianQuery(const Trial& trial, std::function<std::function<void(size_t)>()> make) {
  return [&trial, make](benchmark::State& state) {
    const std::function<void(size_t)> search = make();
    BestTimes times(trial.queries.size());
    for (auto _ : state) {
      for (size_t i = 0; i < trial.queries.size(); ++i) times.Time(i, [&] { search(i); });
    }
    ReportMedian(state, trial.queries.size(), [&](size_t i) { return times[i]; });
  };
}

Loop OurQueries(const Trial& trial) {
  return MedianQuery(trial, [&trial] {
    return [&trial, finder = FinderOn(trial.map)](size_t query) {
      const auto& [from, to] = trial.queries[query];
      benchmark::DoNotOptimize(finder->GetPath(from.first, from.second, to.first, to.second));
    };
  });
}

Loop TextbookQueries(const Trial& trial) {
  return MedianQuery(trial, [&trial] {
    return [&trial, finder = std::make_shared<TextbookAStar>(trial.map)](size_t query) {
      benchmark::DoNotOptimize(
          finder->FindPath(trial.queries[query].first, trial.queries[query].second));
    };
  });
}

/// A host whose scripts have `query(i)`, which finds the path of query i with `find`, a call on
/// the four numbers in `q`, and takes every point of it at the indexes that `indexes` gives. A
/// bound path pushes each point as it is taken.
class ScriptedQueries {
 public:
  ScriptedQueries(const Trial& trial, std::string_view find, std::string_view indexes) {
    std::string queries;
    for (const auto& [from, to] : trial.queries) {
      queries += fmt::format("{{{}, {}, {}, {}}}, ", from.first, from.second, to.first, to.second);
    }
    app_.Lua(fmt::format(R"(
      local queries = {{{}}}
      function query(i)
        local q = queries[i]
        local path, point = {}
        for j = {} do point = path[j] end
        return point
      end)",
                         queries, find, indexes));
    query_ = FromValue<Shared<LuaFunction>>(app_.GetGlobal("query"));
  }

  lua_State* L() const { return LuaScriptMgr::Instance->lua->L(); }
  TestApp& app() { return app_; }

  void Run(size_t query) {
    if (!query_->Invoke(query + 1)) throw Error("{}", app_.TakeErrors().front());
  }

 private:
  TestApp app_;
  Shared<LuaFunction> query_;
};

constexpr std::string_view kBoundPath = "finder:GetPath(q[1], q[2], q[3], q[4])";
constexpr std::string_view kBoundIndexes = "0, path.Length - 1";

Loop ScriptQueries(const Trial& trial) {
  return MedianQuery(trial, [&trial] {
    auto script = std::make_shared<ScriptedQueries>(trial, kBoundPath, kBoundIndexes);
    script->app().SetGlobal("finder", ToValue(FinderOn(trial.map)));
    return [script](size_t query) { script->Run(query); };
  });
}

/// What a script adds to a search: the call, and a push of each point of the path. Each query is
/// searched in C++ and from the script in turn, and the difference of their best times counts.
Loop ScriptOverhead(const Trial& trial) {
  return [&trial](benchmark::State& state) {
    ScriptedQueries script(trial, kBoundPath, kBoundIndexes);
    const Shared<AStar> finder = FinderOn(trial.map);
    script.app().SetGlobal("finder", ToValue(finder));
    BestTimes searches(trial.queries.size());
    BestTimes calls(trial.queries.size());
    for (auto _ : state) {
      for (size_t i = 0; i < trial.queries.size(); ++i) {
        const auto& [from, to] = trial.queries[i];
        searches.Time(i, [&] {
          benchmark::DoNotOptimize(finder->GetPath(from.first, from.second, to.first, to.second));
        });
        calls.Time(i, [&] { script.Run(i); });
      }
    }
    ReportMedian(state, trial.queries.size(), [&](size_t i) { return calls[i] - searches[i]; });
  };
}

/// What a function written by hand for one path would do: push its points as tables {x, y}.
int PushPoints(lua_State* L) {
  const auto& paths =
      *static_cast<const std::vector<AStar::Path>*>(lua_touserdata(L, lua_upvalueindex(1)));
  const AStar::Path& path = paths.at(lua_tointeger(L, 1) - 1);
  lua_createtable(L, path.size(), 0);
  for (int i = 0; i < path.size(); ++i) {
    lua_createtable(L, 0, 2);
    lua_pushinteger(L, path[i]->x);
    lua_setfield(L, -2, "x");
    lua_pushinteger(L, path[i]->y);
    lua_setfield(L, -2, "y");
    lua_rawseti(L, -2, i + 1);
  }
  return 1;
}

/// The paths of the queries, found beforehand, pushed from C and taken as the script above takes
/// them.
Loop PushedPaths(const Trial& trial) {
  return [&trial](benchmark::State& state) {
    const Shared<AStar> finder = FinderOn(trial.map);
    std::vector<AStar::Path> paths;
    for (const auto& [from, to] : trial.queries) {
      paths.push_back(finder->GetPath(from.first, from.second, to.first, to.second).value());
    }
    ScriptedQueries script(trial, "push_points(i)", "1, #path");
    lua_pushlightuserdata(script.L(), &paths);
    lua_pushcclosure(script.L(), PushPoints, 1);
    lua_setglobal(script.L(), "push_points");
    BestTimes calls(trial.queries.size());
    for (auto _ : state) {
      for (size_t i = 0; i < trial.queries.size(); ++i) calls.Time(i, [&] { script.Run(i); });
    }
    ReportMedian(state, trial.queries.size(), [&](size_t i) { return calls[i]; });
  };
}

/// Paths of 511 steps along the rows of a map without walls, whose search takes few more steps:
/// what a script adds to them stands out of the noise of the search.
const Trial& StraightPaths() {
  static const Trial trial = [] {
    Trial straight{GridMap(kMapSide), {}};
    for (int i = 0; i < kQueries; ++i) {
      straight.queries.push_back({{i * 20, 0}, {i * 20, kMapSide - 1}});
    }
    return straight;
  }();
  return trial;
}

bool CompareOn(const char* name, GridMap (*make)(int, uint32_t)) {
  const Trial& trial = TrialOn(make);
  return Compare({fmt::format("navigation: {} of 512 x 512, median query", name), OurQueries(trial),
                  "a textbook A*", TextbookQueries(trial), 1.25}) &&
         Compare({fmt::format("navigation: {} of 512 x 512, from a script", name),
                  ScriptQueries(trial), "a textbook A*", TextbookQueries(trial), 1.25});
}

void FramesOfMoves(benchmark::State& state) {
  TestApp app;
  app.StartEngine();
  const Ref<MoveMgr> mover = SceneObject::New("Mover")->AddComponent<MoveMgr>();
  for (int i = 0; i < kMoves; ++i) mover->MoveTo(SceneObject::New("")->transform(), kOne, 1e9f);
  for (auto _ : state) app.RunFrames();
}

void PlainLoopOfMoves(benchmark::State& state) {
  TestApp app;
  app.StartEngine();
  std::vector<Transform*> transforms;
  for (int i = 0; i < kMoves; ++i) transforms.push_back(&SceneObject::New("")->transform());
  float time = 0;
  for (auto _ : state) {
    time += 1.0f / 60;
    for (Transform* each : transforms) each->set_position(LerpUnclamped({}, kOne, time / 1e9f));
  }
}

const bool kAdded[] = {
    Compare({"navigation: across 256 x 256 with rooms", SearchRooms, "the same on plain lists",
             SearchRoomsOnLists, 0.02}),
    Compare(
        {"navigation: 10 steps on 2,048 x 2,048", TenSteps(2048), "on 64 x 64", TenSteps(64), 2}),
    CompareOn("a maze", GridMap::Maze),
    CompareOn("rooms", GridMap::Rooms),
    CompareOn("open ground", GridMap::Open),
    Compare({"navigation: what a script adds to a path of 511 steps",
             ScriptOverhead(StraightPaths()), "pushing its points from C",
             PushedPaths(StraightPaths()), 1}),
    Compare({"navigation: 10,000 moves", FramesOfMoves, "a plain loop", PlainLoopOfMoves, 3}),
};

}  // namespace
}  // namespace Bench
