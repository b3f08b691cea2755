#pragma once

#include <cstdint>
#include <vector>

#include "core/engine.h"
#include "navigation/grid/open_list.h"

namespace Tessark {

/// A path finder's map, with the state of its last search. To scripts it is an array of rows, each
/// an array of `Point`.
class Grid : public ArrayView {
 public:
  static constexpr int64_t kMaxCells = 4096 * 4096;
  static constexpr int kNoParent = -1;

  struct Cell {
    float weight = 0;
    bool is_wall = false;
    bool is_block = false;

    // These count only while `search` is the grid's, so no search has to clean the map.
    bool is_closed = false;
    uint32_t search = 0;
    int parent = kNoParent;
    float g = 0;
    float h = 0;
  };

  OpenList open;

  /// Throws for a size that is negative or absurd.
  Grid(int rows, int columns);

  /// Throws for a cell outside the map.
  int CellIndex(int64_t x, int64_t y) const {
    return static_cast<int>(CheckIndex(x, rows_) * columns_ + CheckIndex(y, columns_));
  }
  int RowOf(int index) const { return index / columns_; }
  int ColumnOf(int index) const { return index % columns_; }
  int rows() const { return rows_; }
  int columns() const { return columns_; }
  Cell& operator[](int index) { return cells_[index]; }
  const Cell& operator[](int index) const { return cells_[index]; }

  /// Forgets the last search.
  void Clean();

  /// Whether the current search has reached the cell.
  bool IsReached(const Cell& cell) const { return cell.search == search_; }
  void Reach(Cell& cell, int parent, float g, float h) const {
    cell = {cell.weight, cell.is_wall, cell.is_block, false, search_, parent, g, h};
  }

  /// The cell with the current search's values, which are clean where it did not get to.
  Cell Read(int index) const;

  int Count() const override { return rows_; }
  Value Get(int row) const override;

 private:
  int rows_;
  int columns_;
  std::vector<Cell> cells_;
  uint32_t search_ = 1;
};

/// One cell of a grid, which it keeps alive.
class Point : public HostObject {
 public:
  const Shared<Grid> grid;
  const int index;

  Point(Shared<Grid> grid, int index) : grid(std::move(grid)), index(index) {}

  int x() const { return grid->RowOf(index); }
  int y() const { return grid->ColumnOf(index); }
  Grid::Cell& cell() const { return (*grid)[index]; }
  Shared<Point> parent() const;

  bool Equals(const HostObject& other) const override;

  static void Declare(Class<Point>& c);
};

}  // namespace Tessark
