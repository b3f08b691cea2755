/*
 * Turns a finder's directions into ready offsets, one list for plain rows and one for staggered
 * rows, with the corners of both in one shared array. `Plan` must run before `ForEach`, which
 * picks a list by row and calls `AreCornersClear` for checked moves.
 */
#include "navigation/grid/moves.h"

#include <algorithm>
#include <cstdlib>

#include "navigation/grid/a_star.h"

namespace Tessark {

Moves::Moves() {
  constexpr size_t kMoves = 16;
  plain_.reserve(kMoves);
  shifted_.reserve(kMoves);
  corners_.reserve(4 * kMoves);
}

void Moves::Plan(const AStar& finder) {
  finder_rows_ = finder.row_count;
  finder_columns_ = finder.column_count;
  // The finder's counts and its map can differ. With 12 rows against 10, a move to row 11 throws
  // through `Reject`, while one to row 12 is just skipped.
  rows_ = std::clamp<int64_t>(finder.row_count, 0, finder.map->rows());
  columns_ = std::clamp<int64_t>(finder.column_count, 0, finder.map->columns());
  period_ = finder.when_offest_y;
  corners_.clear();
  PlanMoves(finder, 0, plain_);
  PlanMoves(finder, finder.on_offest_y, shifted_);
}

void Moves::PlanMoves(const AStar& finder, int64_t shift, std::vector<Move>& moves) {
  const std::vector<AStar::DirectionInfo>& checks = finder.check_dir_list.items();
  const int64_t columns = finder.map->columns();
  const auto offset = [columns](int64_t x, int64_t y) { return Offset{x, y, x * columns + y}; };
  moves.clear();
  for (size_t k = 0; k < finder.dir_list.items().size(); ++k) {
    const AStar::DirectionInfo& step = finder.dir_list.items()[k];
    const int64_t x = step.offest_x;
    // Sideways moves stay unshifted. With a shift of 1, (1, 0) becomes (1, 1) and costs 2.
    const int64_t y = step.offest_y + (x != 0 ? shift : 0);
    // Only directions at odd positions, from 0, are checked, so the order of adding them matters:
    // in (1, 0), (1, 1), (0, 1), (1, -1) these are the diagonals.
    Move& move = moves.emplace_back(offset(x, y), static_cast<float>(std::abs(x) + std::abs(y)),
                                    k % 2 == 1 && finder.is_check_dir, corners_.size(), 0);
    if (!move.is_checked) continue;
    for (const AStar::DirectionInfo& check : checks) {
      // A corner is a cell beside the target from which a check leads back to the start.
      const int64_t corner_x = x + check.offest_x;
      const int64_t corner_y = y + check.offest_y;
      if (std::ranges::any_of(checks, [&](const AStar::DirectionInfo& back) {
            return corner_x + back.offest_x == 0 && corner_y + back.offest_y == 0;
          })) {
        corners_.push_back(offset(corner_x, corner_y));
        ++move.corner_count;
      }
    }
  }
}

void Moves::Reject(const Grid& grid, int64_t x, int64_t y) const {
  if (x >= 0 && x < finder_rows_ && y >= 0 && y < finder_columns_) grid.CellIndex(x, y);
}

bool Moves::AreCornersClear(const Grid& grid, int64_t x, int64_t y, int64_t from,
                            const Move& move) const {
  for (size_t i = move.first_corner; i < move.first_corner + move.corner_count; ++i) {
    const Offset& corner = corners_[i];
    // Must precede the terrain read: a column off the edge would make the cell offset land in a
    // neighbouring row.
    if (!IsInside(x + corner.x, y + corner.y)) {
      Reject(grid, x + corner.x, y + corner.y);
      return false;
    }
    if (grid.terrain(static_cast<int>(from + corner.cell)) & (Grid::kWall | Grid::kHeavy)) {
      return false;
    }
  }
  return true;
}

}  // namespace Tessark
