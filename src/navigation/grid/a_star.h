#pragma once

#include <optional>
#include <tuple>

#include "navigation/grid/grid.h"
#include "navigation/grid/moves.h"
#include "navigation/grid/vector_2p.h"

namespace Tessark {

/// Finds paths on a grid with Manhattan costs. A search stops as soon as it sees the end, so the
/// path need not be the cheapest; scripts rely on exactly which one it is.
class AStar : public HostObject {
 public:
  using Path = Array<Shared<Vector2P>>;

  struct DirectionInfo {
    int offest_x = 0;
    int offest_y = 0;

    static void Declare(Class<DirectionInfo>& c);
  };

  /// The cells: their walls, blocks and weights, and the state of the last search.
  Shared<Grid> map;
  /// The number of rows; a cell's `x` is its row, from 0.
  int row_count;
  /// The number of columns; a cell's `y` is its column, from 0.
  int column_count;
  /// A search gives up after one more iteration than this.
  int max_dit;

  /// The moves that a search tries from each cell, as offsets of row and column; none at first,
  /// so that a search finds no path until `AddDirectionInfo` has been called for each direction.
  List<DirectionInfo> dir_list;
  /// With `is_check_dir`, the moves whose corners a diagonal move must not cut: a move to a cell
  /// is refused when a cell beside both ends of it is a wall, or heavy.
  List<DirectionInfo> check_dir_list;
  /// Whether moves respect `check_dir_list`; `AddCheckDirectionInfo` sets it.
  bool is_check_dir = false;

  /// A move out of every `when_offest_y`-th row is shifted by `on_offest_y` columns, for grids of
  /// staggered rows; 0 shifts none.
  int when_offest_y = 0;
  /// The shift, in columns, of a move out of a staggered row.
  int on_offest_y = 0;

  /// A grid of `row_count` rows and `column_count` columns, all open and of weight 0, with no
  /// moves; a search gives up after `max_dit` iterations.
  AStar(int row_count, int column_count, int max_dit);

  /// Makes cell (`x` row, `y` column) a wall when `is_wall` is not 0, or open again; a path never
  /// starts, ends or passes there. Ignores a cell outside the map.
  void SetMapPoint(int x, int y, int is_wall);
  /// Sets the extra cost of entering cell (`x`, `y`), which adds to the move's own cost; 0 at
  /// first. Ignores a cell outside the map.
  void SetMapWeight(int x, int y, float weight);
  /// Marks cell (`x`, `y`) as blocked when `is_block` is not 0, which the moves of
  /// `check_dir_list` respect. Ignores a cell outside the map.
  void SetMapGridIsBlock(int x, int y, int is_block);

  /// Writes the weight of cell (`x`, `y`) to the log, and gives nothing.
  void GetMapWeight(int x, int y) const;
  /// Writes the walls to the log, a row to a line from the last row down: 1 for a wall, 0 for
  /// open.
  void PrintMapPoints() const;

  /// Adds a move of `offest_x` rows and `offest_y` columns; call it once for each direction, such
  /// as (1, 0), (-1, 0), (0, 1) and (0, -1).
  void AddDirectionInfo(int offest_x, int offest_y) { dir_list.Add({offest_x, offest_y}); }
  /// Adds a move whose corners are checked, and makes moves respect them.
  void AddCheckDirectionInfo(int offest_x, int offest_y);
  /// Removes every move of `dir_list`.
  void CleanDirectionInfo() { dir_list.Clear(); }
  /// Shifts a move out of every `num`-th row by `offest_y` columns.
  void SetWhenXOffestY(int num, int offest_y);

  /// The cells after the start, up to and with the end, as an array of `Vector2P` whose `x` is
  /// the row. Nil when there is no path or either end is a wall, and empty when the search gave
  /// up after `max_dit` iterations. An end outside the map raises an error.
  std::optional<Path> GetPath(int start_x, int start_y, int end_x, int end_y);
  /// The same, between two cells given as `Vector2P`.
  std::optional<Path> GetPath(const Vector2P& start, const Vector2P& end);
  /// The same path as an array of {row, column} pairs, or nil.
  std::optional<Array<Array<int>>> GetPathInIntArr(int start_x, int start_y, int end_x, int end_y);
  /// The path of the last search from its start to the reached cell `end`; the first argument
  /// is ignored.
  static Path GetPathFramParents(const Point& end);

  /// The cells that the moves reach from `point`, as a host list.
  List<Shared<Point>> GetDirectionsCanMove(const Point& point) const;
  /// Whether a move from `point` to `vect1` cuts no corner at a wall or a heavy cell.
  bool CheckIntersectBlockCanMove(const Vector2P& vect1, const Point& point) const;
  /// Whether `vect1` is a corner of a move from `point`, one checked move away from it.
  bool CheckIsIntersectBlock(const Vector2P& vect1, const Point& point) const;
  /// Whether the cell is inside the map.
  bool IsPointInMap(const Vector2P& vect) const { return IsInMap({vect.x, vect.y}); }

  /// The cell's row and column, as two results.
  static std::tuple<int, int> GetVector2PInfo(const Vector2P& vect) { return {vect.x, vect.y}; }
  /// The number of cells of a path.
  static int GetPathLength(const Path& path) { return path.size(); }
  /// The row of the path's cell at `index`, from 0; an index outside raises an error.
  static int GetPathX(const Path& path, int index) { return path[index]->x; }
  /// The column of the path's cell at `index`, from 0; an index outside raises an error.
  static int GetPathY(const Path& path, int index) { return path[index]->y; }

  static void Declare(Class<AStar>& c);

 private:
  /// Wide enough to add any offset to.
  struct Place {
    int64_t x;
    int64_t y;

    Place operator+(const DirectionInfo& step) const {
      return {x + step.offest_x, y + step.offest_y};
    }
    bool operator==(const Place&) const = default;
  };

  bool IsInMap(Place place) const;
  int IndexOf(Place place) const { return map->CellIndex(place.x, place.y); }

  bool CornersAllow(Place to, Place from) const;
  bool IsCorner(Place corner, Place from) const;

  void Expand(int current, Place end);
  static float CalculateH(Place p, Place end);
  static Path PathTo(const Grid& grid, int end);

  /// Planned afresh for each search, in storage that the searches share.
  Moves moves_;
};

}  // namespace Tessark
