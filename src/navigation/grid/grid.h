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

  /// What a search looks at first, a byte a cell: what keeps a move out.
  enum Terrain : uint8_t {
    kWall = 1,
    kBlock = 2,
    /// A weight above 0, which a diagonal move may not pass beside.
    kHeavy = 4,
  };

  /// A cell's weight and what a search keeps of it: 16 bytes, so that entering a cell takes one
  /// line of the cache.
  struct Cell {
    float weight = 0;
    /// These count only while `stamp` is the search's, so no search has to clean the map.
    uint32_t stamp = 0;
    int parent = kNoParent;
    float g = 0;
  };

  /// A cell as the last search left it.
  struct Reading {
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
  uint8_t terrain(int index) const { return terrain_[index]; }
  float weight(int index) const { return cells_[index].weight; }
  void SetTerrain(int index, Terrain kind, bool is_set);
  void SetWeight(int index, float weight);

  /// Forgets the last search.
  void Clean();
  /// Where the search that starts now leads, which the cells' `h` counts to.
  void Aim(int end);

  /// Whether the current search has reached the cell, and whether it has closed it.
  bool IsReached(const Cell& cell) const { return (cell.stamp & ~1u) == search_; }
  bool IsClosed(const Cell& cell) const { return cell.stamp == search_ + 1; }
  void Reach(Cell& cell, int parent, float g) const {
    cell.stamp = search_;
    cell.parent = parent;
    cell.g = g;
  }
  void Close(Cell& cell) const { cell.stamp = search_ + 1; }

  /// Clean where the last search did not get to.
  Reading Read(int index) const;

  int Count() const override { return rows_; }
  Value Get(int row) const override;

 private:
  int rows_;
  int columns_;
  std::vector<Cell> cells_;
  std::vector<uint8_t> terrain_;
  /// Even; a closed cell's stamp is one more.
  uint32_t search_ = 2;
  int end_ = 0;
};

/// One cell of a grid, which it keeps alive.
class Point : public HostObject {
 public:
  const Shared<Grid> grid;
  const int index;

  Point(Shared<Grid> grid, int index) : grid(std::move(grid)), index(index) {}

  /// Its row and column.
  int x() const { return grid->RowOf(index); }
  int y() const { return grid->ColumnOf(index); }
  float weight() const { return grid->weight(index); }
  bool is_wall() const { return (grid->terrain(index) & Grid::kWall) != 0; }
  bool is_block() const { return (grid->terrain(index) & Grid::kBlock) != 0; }

  /// The cell before it on the best path of the last search that reached it, or null.
  Shared<Point> parent() const;
  /// The costs of the last search that reached it: from the start, estimated to the end, and both.
  float g() const { return grid->Read(index).g; }
  float h() const { return grid->Read(index).h; }
  float f() const { return g() + h(); }

  bool Equals(const HostObject& other) const override;

  static void Declare(Class<Point>& c);
};

}  // namespace Tessark
