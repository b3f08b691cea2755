/*
 * Stores the map's cells and terrain bits together with the marks of the last search, and shows
 * them to scripts as rows of points. Stamps tell the current search's marks from older ones, so
 * `Clean` normally only moves a counter on. Rows and points share ownership of the grid and read
 * it live.
 */
#include "navigation/grid/grid.h"

namespace Tessark {
namespace {

class Row : public ArrayView {
 public:
  Row(Shared<Grid> grid, int x, int columns) : grid_(std::move(grid)), x_(x), columns_(columns) {}

  int Count() const override { return columns_; }
  Value Get(int y) const override { return ToValue(Make<Point>(grid_, grid_->CellIndex(x_, y))); }

 private:
  Shared<Grid> grid_;
  int x_;
  int columns_;
};

static_assert(sizeof(Grid::Cell) == 16,
              "with its terrain and the open list, a cell takes 37 bytes");

// Multiplies in 64 bits, so a huge size cannot overflow before the test. Counting 0 as 1 also
// refuses 0 x 20000000.
int CellCount(int rows, int columns) {
  if (rows < 0 || columns < 0 ||
      int64_t{std::max(rows, 1)} * std::max(columns, 1) > Grid::kMaxCells) {
    throw Error("a map cannot be {} x {}", rows, columns);
  }
  return rows * columns;
}

}  // namespace

// `open` is declared first, so its `CellCount` call checks the size before the other products are
// computed.
Grid::Grid(int rows, int columns)
    : open(CellCount(rows, columns)),
      rows_(rows),
      columns_(columns),
      cells_(rows * columns),
      terrain_(rows * columns) {}

void Grid::SetTerrain(int index, Terrain kind, bool is_set) {
  terrain_[index] = is_set ? terrain_[index] | kind : terrain_[index] & ~kind;
}

void Grid::SetWeight(int index, float weight) {
  cells_[index].weight = weight;
  // Mirrors the weight as a bit, so corner checks need to read only the terrain.
  SetTerrain(index, kHeavy, weight > 0);
}

void Grid::Clean() {
  open.Clear();
  search_ += 2;
  if (search_ != 0) return;
  for (Cell& cell : cells_) cell.stamp = 0;
  // The counter has wrapped. Zero has to stay unused, as cells with stamp 0 would otherwise count
  // as reached.
  search_ = 2;
}

void Grid::Aim(int end) { end_ = end; }

Grid::Reading Grid::Read(int index) const {
  const Cell& cell = cells_[index];
  if (!IsReached(cell)) return {};
  // Only the start has no parent, and its `h` is never counted.
  if (cell.parent == kNoParent) return {kNoParent, cell.g, 0};
  const int64_t rows = std::abs(RowOf(end_) - RowOf(index));
  const int64_t columns = std::abs(ColumnOf(end_) - ColumnOf(index));
  return {cell.parent, cell.g, static_cast<float>(rows + columns)};
}

Value Grid::Get(int row) const {
  CheckIndex(row, rows_);
  return ToValue(Make<Row>(Share(const_cast<Grid&>(*this)), row, columns_));
}

Shared<Point> Point::parent() const {
  const int parent = grid->Read(index).parent;
  return parent == Grid::kNoParent ? nullptr : Make<Point>(grid, parent);
}

// Each lookup makes a new `Point`, so handles are compared by grid and index.
bool Point::Equals(const HostObject& other) const {
  const auto* point = As<Point>(&other);
  return point && point->grid == grid && point->index == index;
}

void Point::Declare(Class<Point>& c) {
  // Scripts hold a cell as an opaque handle, which they only give back to its finder.
  c.Name("Tessark.Point").Base<HostObject>().MembersWithoutClassTable();
}

}  // namespace Tessark
