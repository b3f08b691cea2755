#include <lua.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>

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

struct Query {
  GridMap::Cell from;
  GridMap::Cell to;
};

struct Trial {
  GridMap map;
  std::vector<Query> queries;
};

const Trial& TrialOn(GridMap (*make)(int, uint32_t)) {
  static std::map<GridMap (*)(int, uint32_t), Trial> trials;
  auto found = trials.find(make);
  if (found == trials.end()) {
    GridMap map = make(kMapSide, kSeed);
    std::vector<Query> queries;
    for (const auto& [from, to] : map.Queries(kQueries, kSeed)) queries.push_back({from, to});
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

/// Times each query alone, keeps the best time of each over the iterations, and gives the median
/// of those as the cost: the few long searches across a map say little of what a query costs.
Loop MedianQuery(const Trial& trial, std::function<std::function<void(const Query&)>()> make) {
  return [&trial, make](benchmark::State& state) {
    const std::function<void(const Query&)> search = make();
    std::vector<double> best(trial.queries.size(), std::numeric_limits<double>::infinity());
    for (auto _ : state) {
      for (size_t i = 0; i < trial.queries.size(); ++i) {
        const auto start = std::chrono::steady_clock::now();
        search(trial.queries[i]);
        const std::chrono::duration<double, std::nano> took =
            std::chrono::steady_clock::now() - start;
        best[i] = std::min(best[i], took.count());
      }
    }
    std::ranges::nth_element(best, best.begin() + best.size() / 2);
    state.counters[kCostCounter] = best[best.size() / 2];
  };
}

Loop OurQueries(const Trial& trial) {
  return MedianQuery(trial, [&trial] {
    return [finder = FinderOn(trial.map)](const Query& query) {
      const auto& [from, to] = query;
      benchmark::DoNotOptimize(finder->GetPath(from.first, from.second, to.first, to.second));
    };
  });
}

Loop TextbookQueries(const Trial& trial) {
  return MedianQuery(trial, [&trial] {
    return [finder = std::make_shared<TextbookAStar>(trial.map)](const Query& query) {
      benchmark::DoNotOptimize(finder->FindPath(query.from, query.to));
    };
  });
}

/// What a binding written by hand for this one method would do: the search in C++, and then the
/// path pushed as a table of tables {x, y}.
int FindAndPush(lua_State* L) {
  auto& finder = *static_cast<AStar*>(lua_touserdata(L, lua_upvalueindex(1)));
  const std::optional<AStar::Path> path = finder.GetPath(lua_tointeger(L, 1), lua_tointeger(L, 2),
                                                         lua_tointeger(L, 3), lua_tointeger(L, 4));
  lua_createtable(L, path->size(), 0);
  for (int i = 0; i < path->size(); ++i) {
    lua_createtable(L, 0, 2);
    lua_pushinteger(L, (*path)[i]->x);
    lua_setfield(L, -2, "x");
    lua_pushinteger(L, (*path)[i]->y);
    lua_setfield(L, -2, "y");
    lua_rawseti(L, -2, i + 1);
  }
  return 1;
}

/// How a script finds a path with a query's four numbers, and walks the indexes of the path.
struct ScriptSearch {
  const char* call;
  const char* indexes;
};

constexpr ScriptSearch kBound{"finder:GetPath", "0, path.Length - 1"};
constexpr ScriptSearch kByHand{"find_and_push", "1, #path"};

/// Runs every query of the trial from a script, which reads each point of each path. The cost is
/// per query.
Loop ScriptQueries(const Trial& trial, ScriptSearch search) {
  return [&trial, search](benchmark::State& state) {
    TestApp app;
    const Shared<AStar> finder = FinderOn(trial.map);
    std::string queries;
    for (const auto& [from, to] : trial.queries) {
      queries += fmt::format("{{{}, {}, {}, {}}},", from.first, from.second, to.first, to.second);
    }
    app.Lua(fmt::format(R"(
      local queries = {{{}}}
      function run()
        local sum = 0
        for i = 1, #queries do
          local q = queries[i]
          local path = {}(q[1], q[2], q[3], q[4])
          for j = {} do
            local p = path[j]
            sum = sum + p.x + p.y
          end
        end
        return sum
      end)",
                        queries, search.call, search.indexes));
    app.SetGlobal("finder", ToValue(finder));
    lua_State* L = LuaScriptMgr::Instance->lua->L();
    lua_pushlightuserdata(L, finder.get());
    lua_pushcclosure(L, FindAndPush, 1);
    lua_setglobal(L, "find_and_push");
    const auto run = FromValue<Shared<LuaFunction>>(app.GetGlobal("run"));
    for (auto _ : state) {
      if (!run->Invoke()) throw Error("{}", app.TakeErrors().front());
    }
    state.SetItemsProcessed(state.iterations() * trial.queries.size());
  };
}

bool CompareOn(const char* name, GridMap (*make)(int, uint32_t)) {
  const Trial& trial = TrialOn(make);
  return Compare({fmt::format("navigation: {} of 512 x 512, median query", name), OurQueries(trial),
                  "a textbook A*", TextbookQueries(trial), 1.25}) &&
         Compare({fmt::format("navigation: {} of 512 x 512 from a script", name),
                  ScriptQueries(trial, kBound), "the search, pushed as tables",
                  ScriptQueries(trial, kByHand), 1});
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
    Compare({"navigation: 10,000 moves", FramesOfMoves, "a plain loop", PlainLoopOfMoves, 3}),
};

}  // namespace
}  // namespace Bench
