#pragma once

#include <cstdint>
#include <vector>

#include "navigation/grid/grid.h"

namespace Tessark {

class AStar;

/// The moves of a finder out of a cell, worked out once from its directions, corner checks and row
/// stagger, so that a search only adds offsets and looks at cells.
class Moves {
 public:
  /// Has room for the moves that scripts give, so that planning them allocates nothing.
  Moves();

  /// Takes the finder's settings as they are now; a change to them counts from the next plan.
  void Plan(const AStar& finder);

  /// Calls `visit(cell, x, y, cost)` for each cell of `grid` that a move from (`x`, `y`) may
  /// enter, in the order of the finder's directions; `cost` is the Manhattan length of the move.
  /// Throws when a move lands inside the finder's rows and columns but outside its map.
  template <class Visit>
  void ForEach(const Grid& grid, int64_t x, int64_t y, const Visit& visit) const;

 private:
  /// An offset from the cell moved from, in rows, columns and cells, wide enough for any that a
  /// script gives.
  struct Offset {
    int64_t x;
    int64_t y;
    int64_t cell;
  };

  struct Move {
    Offset to;
    float cost;
    /// Whether the move respects blocked cells and corners.
    bool is_checked;
    /// The corners that it needs clear, in `corners_`.
    size_t first_corner;
    size_t corner_count;
  };

  void PlanMoves(const AStar& finder, int64_t shift, std::vector<Move>& moves);
  bool IsInside(int64_t x, int64_t y) const {
    return static_cast<uint64_t>(x) < rows_ && static_cast<uint64_t>(y) < columns_;
  }
  /// Throws for a cell that the finder counts as inside when its map does not.
  void Reject(const Grid& grid, int64_t x, int64_t y) const;
  bool AreCornersClear(const Grid& grid, int64_t x, int64_t y, int64_t from,
                       const Move& move) const;

  /// The finder's rows and columns, and where they overlap those of its map.
  int64_t finder_rows_ = 0;
  int64_t finder_columns_ = 0;
  uint64_t rows_ = 0;
  uint64_t columns_ = 0;
  int period_ = 0;
  std::vector<Offset> corners_;
  std::vector<Move> plain_;
  /// Out of the rows whose moves are shifted.
  std::vector<Move> shifted_;
};

template <class Visit>
void Moves::ForEach(const Grid& grid, int64_t x, int64_t y, const Visit& visit) const {
  const bool is_shifted = period_ != 0 && (x + 1) % period_ == 0;
  const int64_t from = x * grid.columns() + y;
  for (const Move& move : is_shifted ? shifted_ : plain_) {
    const int64_t to_x = x + move.to.x;
    const int64_t to_y = y + move.to.y;
    if (!IsInside(to_x, to_y)) {
      Reject(grid, to_x, to_y);
      continue;
    }
    const int to = static_cast<int>(from + move.to.cell);
    const uint8_t terrain = grid.terrain(to);
    if (terrain & Grid::kWall) continue;
    if (move.is_checked && (terrain & Grid::kBlock || !AreCornersClear(grid, x, y, from, move))) {
      continue;
    }
    visit(to, to_x, to_y, move.cost);
  }
}

}  // namespace Tessark
