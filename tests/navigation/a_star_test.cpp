/*
 * Compares `AStar` with the plain `ListFinder` and checks what scripts can do with a finder. A map
 * is first set up as a `ListFinder`, at random or by `ListsOn`; `FinderLike` copies it into an
 * `AStar`, and `StepsOf` turns the answer into a form that can be compared. Three outcomes are
 * kept apart: no path, an empty path when the search stopped at its limit, and a path of steps.
 * The digests of the large maps rest on the makers in `GridMap`, on `kSettings` and on the seeds.
 */
#include "navigation/grid/a_star.h"

#include <map>
#include <random>
#include <string>

#include "navigation/grid/grid_records.h"
#include "navigation/grid_maps.h"
#include "navigation/list_finder.h"
#include "support/allocations.h"
#include "support/host_test.h"

namespace Tessark {
namespace {

using Steps = std::optional<std::vector<ListFinder::Step>>;
using AStarTest = HostTest;

Steps StepsOf(const std::optional<AStar::Path>& path) {
  if (!path) return std::nullopt;
  // Without `std::in_place` this would hold no vector, and an empty path could not be told from no
  // path.
  Steps steps(std::in_place);
  for (const Shared<Vector2P> step : *path) steps->emplace_back(step->x, step->y);
  return steps;
}

// Copies the map and the moves, but nothing of a search. The moves keep their order, because a
// move's place in the list decides ties and whether its corners are checked.
Shared<AStar> FinderLike(const ListFinder& lists) {
  const Shared<AStar> finder = Make<AStar>(lists.rows, lists.columns, lists.limit);
  for (const ListFinder::Cell& cell : lists.cells) {
    finder->SetMapPoint(cell.x, cell.y, cell.is_wall);
    finder->SetMapGridIsBlock(cell.x, cell.y, cell.is_block);
    finder->SetMapWeight(cell.x, cell.y, cell.weight);
  }
  for (const auto& [x, y] : lists.directions) finder->AddDirectionInfo(x, y);
  for (const auto& [x, y] : lists.checks) finder->AddCheckDirectionInfo(x, y);
  finder->SetWhenXOffestY(lists.stagger_period, lists.stagger_shift);
  return finder;
}

TEST_F(AStarTest, GivesTheSameAnswersAsPlainLists) {
  std::mt19937 random(7);
  const auto below = [&random](int count) { return static_cast<int>(random() % count); };
  int found = 0;
  int gave_up = 0;
  for (int round = 0; round < 300; ++round) {
    // Sides run from 2 to 15. About a third of the maps get a limit from -2 to 27, low enough to
    // stop searches early.
    ListFinder lists(2 + below(14), 2 + below(14), below(3) ? 1000 : below(30) - 2);
    for (ListFinder::Cell& cell : lists.cells) {
      cell.is_wall = below(6) == 0;
      cell.is_block = below(8) == 0;
      cell.weight = below(4) == 0 ? static_cast<float>(below(40) - 4) / 7 : 0;
    }
    // The ninth move repeats the first, so a list left at full length also tries a duplicate.
    // Unshuffled, the diagonals stand at the even places, where corners are checked; shuffled, a
    // straight move can land there.
    lists.directions = {{1, 0},   {1, 1},  {0, 1},  {-1, 1}, {-1, 0},
                        {-1, -1}, {0, -1}, {1, -1}, {1, 0}};
    if (below(2)) std::ranges::shuffle(lists.directions, random);
    lists.directions.resize(4 + below(6));
    if (below(2)) lists.checks = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    lists.stagger_period = below(3);
    lists.stagger_shift = below(3) - 1;

    const Shared<AStar> finder = FinderLike(lists);
    // The searches share one finder, so anything an earlier one wrongly left in the cells can show
    // in a later answer.
    for (int search = 0; search < 8; ++search) {
      const ListFinder::Step from(below(lists.rows), below(lists.columns));
      const ListFinder::Step to(below(lists.rows), below(lists.columns));
      const Steps wanted = lists.Find(from, to);
      ASSERT_EQ(StepsOf(finder->GetPath(from.first, from.second, to.first, to.second)), wanted)
          << round;
      if (wanted) ++(wanted->empty() ? gave_up : found);
    }
  }
  EXPECT_GT(found, 500);
  EXPECT_GT(gave_up, 50);
}

/// A map as a script would set a finder up for it: eight moves, of which the diagonal ones cut no
/// corner. A dressed map also has weights and blocked cells, and a staggered one shifts a move out
/// of every second row.
struct Setting {
  const char* name;
  GridMap (*make)(int side, uint32_t seed);
  bool is_dressed = false;
  bool is_staggered = false;
  // Above the 65,536 cells of the largest map here. A search closes a cell at most once, so it
  // ends before this limit.
  int limit = 1'000'000;
};

// `kDigests` is read by the same index, so a setting added, removed or moved here needs the same
// done there.
const Setting kSettings[] = {
    {"maze", GridMap::Maze},
    {"rooms", GridMap::Rooms},
    {"open ground", GridMap::Open},
    {"dressed maze", GridMap::Maze, true, false, 120},
    {"dressed rooms", GridMap::Rooms, true},
    {"dressed open ground", GridMap::Open, true},
    {"staggered rooms", GridMap::Rooms, true, true},
    {"staggered open ground", GridMap::Open, false, true, 2000},
};

ListFinder ListsOn(const Setting& setting, int side) {
  const GridMap map = setting.make(side, 5);
  ListFinder lists(side, side, setting.limit);
  std::mt19937 random(11);
  for (ListFinder::Cell& cell : lists.cells) {
    cell.is_wall = map.IsWall(cell.x, cell.y);
    if (!setting.is_dressed) continue;
    cell.is_block = random() % 20 == 0;
    cell.weight = random() % 8 == 0 ? static_cast<float>(random() % 30) / 8 : 0;
  }
  lists.directions = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
  lists.checks = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
  // Moves that change the row from an odd x land one column lower: {1, 0} leads from (1, 5) to (2,
  // 4).
  if (setting.is_staggered) std::tie(lists.stagger_period, lists.stagger_shift) = std::pair(2, -1);
  return lists;
}

/// Queries between cells of the largest region, and a few from or to anywhere.
std::vector<std::pair<ListFinder::Step, ListFinder::Step>> QueriesOn(const Setting& setting,
                                                                     int side, int count) {
  auto queries = setting.make(side, 5).Queries(count, 3);
  // Replaces the ends of the first eighth of the queries: of 40, the fifth ends at (28, 52). Such
  // a cell may be a wall or cut off, which brings in searches without a path.
  for (int i = 0; i < count / 8; ++i) queries[i].second = {i * 7 % side, i * 13 % side};
  return queries;
}

TEST_F(AStarTest, GivesTheSameAnswersAsPlainListsOnMapsOfEachKind) {
  std::map<std::string, int> outcomes;
  for (const Setting& setting : kSettings) {
    ListFinder lists = ListsOn(setting, 32);
    const Shared<AStar> finder = FinderLike(lists);
    for (const auto& [from, to] : QueriesOn(setting, 32, 12)) {
      const Steps wanted = lists.Find(from, to);
      ASSERT_EQ(StepsOf(finder->GetPath(from.first, from.second, to.first, to.second)), wanted)
          << setting.name << " from " << testing::PrintToString(from) << " to "
          << testing::PrintToString(to);
      ++outcomes[!wanted ? "none" : wanted->empty() ? "gave up" : "found"];
    }
  }
  EXPECT_GT(outcomes["found"], 60);
  EXPECT_GT(outcomes["none"], 0);
  // Only the dressed maze can give up here: its limit is 120, while the 2000 of the staggered open
  // ground is above the 1024 cells of a map of this side.
  EXPECT_GT(outcomes["gave up"], 0);
}

/// On maps too large for plain lists to search in good time, the paths must stay those that the
/// finder gave when it was last checked against them: these are their digests.
TEST_F(AStarTest, KeepsItsPathsOnLargeMaps) {
  const uint64_t kDigests[] = {5396663040736999032u,  17765800839097231803u, 17499375061139453986u,
                               3560682969650816706u,  9665184767743589317u,  3124820894243177358u,
                               11984333341503116476u, 2302754638867127669u};
  for (size_t i = 0; i < std::size(kSettings); ++i) {
    const Shared<AStar> finder = FinderLike(ListsOn(kSettings[i], 256));
    uint64_t digest = 14695981039346656037u;
    const auto add = [&digest](int64_t value) { digest = (digest ^ value) * 1099511628211u; };
    for (const auto& [from, to] : QueriesOn(kSettings[i], 256, 40)) {
      const Steps steps = StepsOf(finder->GetPath(from.first, from.second, to.first, to.second));
      // The length goes in before the steps, with -1 for no path, so that no path and an empty one
      // add different values.
      add(steps ? static_cast<int64_t>(steps->size()) : -1);
      for (const auto& [x, y] : steps.value_or(std::vector<ListFinder::Step>())) add(x * 256 + y);
    }
    EXPECT_EQ(digest, kDigests[i]) << kSettings[i].name;
  }
}

TEST_F(AStarTest, ASearchAllocatesOnlyItsResult) {
  ListFinder lists(64, 64, 100000);
  lists.directions = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
  const Shared<AStar> finder = FinderLike(lists);
  // A start equal to the end is never found, so this visits every cell.
  EXPECT_EQ(CountAllocations([&] { EXPECT_FALSE(finder->GetPath(0, 0, 0, 0)); }), 0u);
}

TEST_F(AStarTest, ScriptsFindAndReadPaths) {
  // The weight of 2.5 makes the way through (0, 1) dearer, so the path is (1, 0), (1, 1), (1, 2).
  // The wall set at (9, 9) is off the map and raises no error. With `max_dit` at 0 the search
  // stops after its first round and gives an empty path, not nil.
  Lua(R"(
    local AStar, Vector2P = Tessark.AStar, Tessark.Vector2P
    finder = AStar(2, 3, 100)
    finder:AddDirectionInfo(0, 1) finder:AddDirectionInfo(1, 0)
    finder:SetMapPoint(0, 2, 1) finder:SetMapPoint(9, 9, 1) finder:SetMapWeight(0, 1, 2.5)
    local path = finder:GetPath(Vector2P(0, 0), Vector2P(1, 2))
    same(AStar.GetPathLength(path), 3) same(AStar.GetPathX(path, 0), 1) same(AStar.GetPathY(path, 2), 2)
    same(tostring(path[1]), [[Vector2P: ( 1, 1)]])
    same(select(2, AStar.GetVector2PInfo(path[2])), 2)
    same(finder:GetPathInIntArr(0, 0, 1, 2)[2][1], 2)
    same(finder:GetPath(0, 0, 0, 2), nil)
    finder:PrintMapPoints() finder:GetMapWeight(0, 1)
    finder.max_dit = 0
    same(finder:GetPath(0, 0, 1, 2).Length, 0)
    fails("invalid arguments to method: Tessark.AStar.GetPath", finder.GetPath, finder, 1)
  )");
  // Row 1 is printed before row 0, so the wall at (0, 2) shows in the second line.
  EXPECT_THAT(TakeLog(), testing::IsSupersetOf(
                             {"0  0  0  \n0  0  1  \n", "========weight=========2.5", "路径过远"}));
}

TEST_F(AStarTest, CellsAreOpaqueHandlesThatOutliveTheirFinderAndBadSizesAreErrors) {
  Lua(R"(
    finder = Tessark.AStar(3, 3, 100)
    finder:AddDirectionInfo(0, 1)
    finder:GetPath(1, 0, 1, 2)
    cell = finder.map[1][2]
    same(finder:GetPathFramParents(nil, cell).Length, 2)
    same(finder:GetDirectionsCanMove(finder.map[1][1]):Get(0), cell)
    for _, member in ipairs{"x", "parent", "g", "is_wall"} do
      fails("unknown member name " .. member, function() return cell[member] end)
    end
  )");
  // What the search left in the cells, which only the host reads.
  const Point& cell = FromValue<Point>(GetGlobal("cell"));
  const Shared<Point> start = cell.parent()->parent();
  // The parents lead from (1, 2) over (1, 1) to the start at (1, 0). The start keeps h = 0, since
  // only cells reached from another one are scored.
  EXPECT_EQ(fmt::format("{} {} {} {} {} {}", cell.g(), cell.h(), cell.parent()->f(),
                        cell.parent()->h(), start->g(), start->h()),
            "2 0 2 1 0 0");
  EXPECT_EQ(start->parent(), nullptr);

  // A script can raise `column_count` past the real width of 3, and indexes must still be checked
  // against the map itself. With the one move (0, 1), a NaN or infinite weight on (1, 1) closes
  // the single way to (1, 2). 70000 * 70000 is 4.9 billion, more than a 32-bit int holds.
  Lua(R"(
    fails("out of range", finder.GetPath, finder, 0, 0, 3, 0)
    finder.column_count = 9
    fails("out of range", finder.GetPath, finder, 0, 0, 2, 2)
    fails("out of range", finder.SetMapPoint, finder, 0, 8, 1)
    finder.column_count = 3
    for _, weight in ipairs{0 / 0, 1 / 0} do
      finder:SetMapWeight(1, 1, weight)
      same(finder:GetPath(1, 0, 1, 2), nil)
    end
    finder = nil
    collectgarbage()
    fails("a map cannot be", Tessark.AStar, -1, 5, 0)
    fails("a map cannot be", Tessark.AStar, 70000, 70000, 0)
  )");
  // The cell keeps its map after the finder has gone.
  EXPECT_EQ(cell.y(), 2);
  EXPECT_TRUE(cell.is_wall() == false && cell.weight() == 0);
}

TEST(AStarGridTest, AUnitDecidesTheTypeAndTiesGoToTheEarlier) {
  AStarGrid grid(0, 0);
  grid.SetBaseGridType(1);
  EXPECT_TRUE(grid.CanCross({0, "walks"}));
  // The unit's -1 now decides instead of the base type 1: what crossed before is stopped, while
  // "空中" (in the air) still passes.
  grid.SetGridUnit(Make<AStarGridUnit>(-1, std::nullopt));
  EXPECT_FALSE(grid.CanCross({0, "walks"}));
  EXPECT_TRUE(grid.CanCross({0, "空中"}));
  AStarGrid later = grid;
  later.time = 1;
  EXPECT_EQ(std::pair(grid.CompareTo(later), later.CompareTo(grid)), std::pair(-1, 1));
}

}  // namespace
}  // namespace Tessark
