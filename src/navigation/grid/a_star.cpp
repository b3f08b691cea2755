/*
 * Runs a best-first search over a grid of cells and binds the finder to scripts. Scripts set
 * terrain, weights and directions first; `GetPath` then clears the last search, plans the moves
 * and has `Expand` close one cell after another, feeding neighbours to the grid's open list.
 * `PathTo` reads the route back through the parents. The search state sits in the shared `Grid`,
 * so the next search on that map replaces what `GetPathFramParents` reads.
 */
#include "navigation/grid/a_star.h"

#include <algorithm>

namespace Tessark {

AStar::AStar(int row_count, int column_count, int max_dit)
    : map(Make<Grid>(row_count, column_count)),
      row_count(row_count),
      column_count(column_count),
      max_dit(max_dit) {}

// Tests the finder's own counts, not the map's size. A cell within these counts but outside the
// map passes here and then throws in `IndexOf`.
bool AStar::IsInMap(Place place) const {
  return place.x >= 0 && place.x < row_count && place.y >= 0 && place.y < column_count;
}

void AStar::SetMapPoint(int x, int y, int is_wall) {
  if (IsInMap({x, y})) map->SetTerrain(IndexOf({x, y}), Grid::kWall, is_wall != 0);
}

void AStar::SetMapWeight(int x, int y, float weight) {
  if (IsInMap({x, y})) map->SetWeight(IndexOf({x, y}), weight);
}

void AStar::SetMapGridIsBlock(int x, int y, int is_block) {
  if (IsInMap({x, y})) map->SetTerrain(IndexOf({x, y}), Grid::kBlock, is_block != 0);
}

// Has no `IsInMap` test, unlike the setters, so a cell outside the map throws instead of being
// ignored.
void AStar::GetMapWeight(int x, int y) const {
  Log::Info("========weight========={}", map->weight(IndexOf({x, y})));
}

void AStar::PrintMapPoints() const {
  std::string text;
  for (int x = row_count; x > 0; --x) {
    // Throws for a row that the map lacks even when `column_count` is 0 and the inner loop reads
    // no cell.
    CheckIndex(x - 1, map->Count());
    for (int y = 0; y < column_count; ++y) {
      text += map->terrain(IndexOf({x - 1, y})) & Grid::kWall ? "1  " : "0  ";
    }
    text += '\n';
  }
  Log::Write(LogType::kLog, text);
}

void AStar::AddCheckDirectionInfo(int offest_x, int offest_y) {
  check_dir_list.Add({offest_x, offest_y});
  // `CleanDirectionInfo` leaves this flag and `check_dir_list` alone, so the checks outlive a
  // change of moves.
  is_check_dir = true;
}

// Rows count from 1 here: with `num` 2, moves out of rows 1, 3 and 5 (from 0) are shifted.
void AStar::SetWhenXOffestY(int num, int offest_y) {
  when_offest_y = num;
  on_offest_y = offest_y;
}

// From (0, 0) to (1, 1) with the four straight checks, the corners are (0, 1) and (1, 0), and both
// must be inside and neither wall nor heavy. Searches apply the same rule through
// `Moves::AreCornersClear`, so the two must change together.
bool AStar::CornersAllow(Place to, Place from) const {
  return std::ranges::none_of(check_dir_list.items(), [&](const DirectionInfo& step) {
    const Place corner = to + step;
    if (!IsCorner(corner, from)) return false;
    return !IsInMap(corner) || (map->terrain(IndexOf(corner)) & (Grid::kWall | Grid::kHeavy)) != 0;
  });
}

bool AStar::IsCorner(Place corner, Place from) const {
  return std::ranges::any_of(check_dir_list.items(),
                             [&](const DirectionInfo& step) { return corner + step == from; });
}

// A move costs its Manhattan length too, so while no weight is negative this never exceeds the
// cost that remains.
float AStar::CalculateH(Place p, Place end) {
  return static_cast<float>(std::abs(end.x - p.x) + std::abs(end.y - p.y));
}

void AStar::Expand(int current, Place end) {
  Grid& grid = *map;
  Grid::Cell& from = grid[current];
  // Closed before the moves run, so a move of (0, 0) finds its own cell closed and is skipped.
  grid.Close(from);
  const auto enter = [&](int index, int64_t to_x, int64_t to_y, float cost) {
    Grid::Cell& cell = grid[index];
    const bool is_reached = grid.IsReached(cell);
    if (is_reached && grid.IsClosed(cell)) return;
    // Entering (1, 0) of weight 0.5 from a start at (0, 0) gives g = 0 + 1 + 0.5 = 1.5; with the
    // end at (2, 3), h is 4 and the cell is queued at 5.5.
    const float g = from.g + cost + cell.weight;
    if (!is_reached) {
      grid.Reach(cell, current, g);
      grid.open.Add(index, CalculateH({to_x, to_y}, end) + g);
    } else if (cell.g > g) {
      // Only a strictly cheaper way replaces the parent, so among equal ones the first found
      // stays. `Lower` queues a second entry under the cell's old turn, and `TakeBest` skips the
      // stale one once the cell is taken.
      grid.Reach(cell, current, g);
      grid.open.Lower(index, CalculateH({to_x, to_y}, end) + g);
    }
  };
  const int x = grid.RowOf(current);
  moves_.ForEach(grid, x, current - int64_t{x} * grid.columns(), enter);
}

std::optional<AStar::Path> AStar::GetPath(int start_x, int start_y, int end_x, int end_y) {
  Grid& grid = *map;
  // Comes before the checks below, so a call that throws or returns nil there has already dropped
  // the last search.
  grid.Clean();
  const int start = grid.CellIndex(start_x, start_y);
  const int end = grid.CellIndex(end_x, end_y);
  if ((grid.terrain(start) | grid.terrain(end)) & Grid::kWall) return std::nullopt;

  grid.Aim(end);
  moves_.Plan(*this);
  // The missing parent marks the start, which is where `PathTo` stops walking.
  grid.Reach(grid[start], Grid::kNoParent, 0);
  grid.open.Add(start, 0);
  for (int iterations = 1; const std::optional<int> current = grid.open.TakeBest(); ++iterations) {
    Expand(*current, {end_x, end_y});
    // Tested before the limit, so even with `max_dit` 0 an end next to the start is found. The
    // start is closed by now, so a search whose end is its start never matches here.
    if (grid.IsReached(grid[end]) && !grid.IsClosed(grid[end])) return PathTo(grid, end);
    if (iterations > max_dit) {
      // With nothing left open there is no path, which gives nil; an empty path means that cells
      // were still waiting.
      const bool is_exhausted = grid.open.empty();
      Log::Warning("路径过远");
      return is_exhausted ? std::nullopt : std::optional(Path());
    }
  }
  // Also reached when the best entry left is not below the largest float, since `TakeBest` then
  // returns nothing.
  return std::nullopt;
}

std::optional<AStar::Path> AStar::GetPath(const Vector2P& start, const Vector2P& end) {
  return GetPath(start.x, start.y, end.x, end.y);
}

std::optional<Array<Array<int>>> AStar::GetPathInIntArr(int start_x, int start_y, int end_x,
                                                        int end_y) {
  const std::optional<Path> path = GetPath(start_x, start_y, end_x, end_y);
  // Keeps the outcomes apart: nil stays nil, while the empty path of a search that gave up becomes
  // an empty array.
  if (!path) return std::nullopt;
  Array<Array<int>> pairs;
  for (const Shared<Vector2P>& step : path->items()) pairs.Add({step->x, step->y});
  return pairs;
}

AStar::Path AStar::GetPathFramParents(const Point& end) { return PathTo(*end.grid, end.index); }

// Walks the parents twice, first to count and then to fill from the back. For 0 -> 1 -> 2, `steps`
// is 2, cell 2 goes to slot 1 and cell 1 to slot 0; the start is left out. An unreached `end`
// gives an empty path.
AStar::Path AStar::PathTo(const Grid& grid, int end) {
  const auto parent_of = [&grid](int cell) { return grid.Read(cell).parent; };
  size_t steps = 0;
  for (int cell = end; parent_of(cell) != Grid::kNoParent; cell = parent_of(cell)) ++steps;
  std::vector<Shared<Vector2P>> path(steps);
  for (int cell = end; steps > 0; cell = parent_of(cell)) {
    path[--steps] = Make<Vector2P>(grid.RowOf(cell), grid.ColumnOf(cell));
  }
  return path;
}

List<Shared<Point>> AStar::GetDirectionsCanMove(const Point& point) const {
  List<Shared<Point>> cells;
  // A plan of its own, since this const method cannot replan `moves_`; it takes the settings as
  // they are now.
  Moves moves;
  moves.Plan(*this);
  moves.ForEach(*map, point.x(), point.y(),
                [&](int index, int64_t, int64_t, float) { cells.Add(Make<Point>(map, index)); });
  return cells;
}

bool AStar::CheckIntersectBlockCanMove(const Vector2P& vect1, const Point& point) const {
  return CornersAllow({vect1.x, vect1.y}, {point.x(), point.y()});
}

bool AStar::CheckIsIntersectBlock(const Vector2P& vect1, const Point& point) const {
  return IsCorner({vect1.x, vect1.y}, {point.x(), point.y()});
}

void AStar::DirectionInfo::Declare(Class<DirectionInfo>& c) {
  c.Name("Tessark.AStar.DirectionInfo").MembersWithoutClassTable();
  c.Field<&DirectionInfo::offest_x>("offest_x");
  c.Field<&DirectionInfo::offest_y>("offest_y");
}

void AStar::Declare(Class<AStar>& c) {
  c.Name("Tessark.AStar").Base<HostObject>();
  c.Constructor<int, int, int>();
  c.Method<&AStar::SetMapPoint>("SetMapPoint");
  c.Method<&AStar::SetMapWeight>("SetMapWeight");
  c.Method<&AStar::SetMapGridIsBlock>("SetMapGridIsBlock");
  c.Method<&AStar::GetMapWeight>("GetMapWeight");
  c.Method<&AStar::PrintMapPoints>("PrintMapPoints");
  c.Method<&AStar::AddDirectionInfo>("AddDirectionInfo");
  c.Method<&AStar::AddCheckDirectionInfo>("AddCheckDirectionInfo");
  c.Method<&AStar::CleanDirectionInfo>("CleanDirectionInfo");
  c.Method<&AStar::SetWhenXOffestY>("SetWhenXOffestY");
  c.Method<&AStar::GetDirectionsCanMove>("GetDirectionsCanMove");
  c.Method<&AStar::CheckIntersectBlockCanMove>("CheckIntersectBlockCanMove");
  c.Method<&AStar::CheckIsIntersectBlock>("CheckIsIntersectBlock");
  c.Method<&AStar::IsPointInMap>("IsPointInMap");
  c.Method<&AStar::GetVector2PInfo>("GetVector2PInfo");
  c.Method<&AStar::GetPathLength>("GetPathLength");
  c.Method<&AStar::GetPathX>("GetPathX");
  c.Method<&AStar::GetPathY>("GetPathY");
  c.Method<&AStar::GetPathInIntArr>("GetPathInIntArr");
  c.Method<Pick<int, int, int, int>(&AStar::GetPath)>("GetPath");
  c.Method<Pick<const Vector2P&, const Vector2P&>(&AStar::GetPath)>("GetPath");
  c.Method("GetPathFramParents", [](AStar&, const Shared<Point>& /*start*/, const Point& end) {
    return GetPathFramParents(end);
  });

  c.Field<&AStar::map>("map");
  c.Field<&AStar::row_count>("row_count");
  c.Field<&AStar::column_count>("column_count");
  c.Field<&AStar::max_dit>("max_dit");
  c.Field<&AStar::dir_list>("dir_list");
  c.Field<&AStar::check_dir_list>("check_dir_list");
  c.Field<&AStar::is_check_dir>("is_check_dir");
  c.Field<&AStar::when_offest_y>("when_offest_y");
  c.Field<&AStar::on_offest_y>("on_offest_y");
}

}  // namespace Tessark
