#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/engine.h"

// Records for finders that the scripts build themselves; `AStar` uses none of them.

namespace Tessark {

/// What stands on a cell of a grid that a script searches itself.
struct AStarGridUnit : HostObject {
  /// The kind of ground that the unit stands for, which the script's weights look up.
  int grid_type;
  /// How the unit moves, such as "fly", which crosses anything; may be nil.
  std::optional<std::string> move_type;

  /// A unit of this kind of ground and way of moving.
  AStarGridUnit(int grid_type, std::optional<std::string> move_type)
      : grid_type(grid_type), move_type(std::move(move_type)) {}

  static void Declare(Class<AStarGridUnit>& c);
};

/// The outcome of a script's own search: whether a path was found, its cost and its cells.
struct AStarResult : HostObject {
  /// Whether the search reached its end.
  bool is_found = false;
  /// The cost of the path.
  float total_weight = 0;
  /// The cells of the path as an array of (row, column), or nil.
  std::optional<Array<Vector2>> path;

  static void Declare(Class<AStarResult>& c);
};

struct AStarGrid {
  int x;
  int y;
  int base_grid_type = 0;
  Shared<AStarGridUnit> unit;
  float g = 0;
  float h = 0;
  float f = 0;
  const AStarGrid* parent = nullptr;
  int64_t time = 0;
  float grid_weight = 1;

  AStarGrid(int x, int y) : x(x), y(y) {}

  void SetBaseGridType(int t) { base_grid_type = t; }
  void SetGridUnit(Shared<AStarGridUnit> new_unit) { unit = std::move(new_unit); }
  void RemoveGridUnit() { unit = nullptr; }
  int GetGridType() const { return unit ? unit->grid_type : base_grid_type; }
  float GetGridWeight() const { return 1; }

  /// A unit that flies crosses anything.
  bool CanCross(const AStarGridUnit& check_unit) const;

  /// By `f`, and then the earlier first; never 0.
  int CompareTo(const AStarGrid& other) const;
};

struct AstarConst {
  static inline const std::map<int, float> grid_type_to_weight{{1, 1.0f}, {-1, 10000000.0f}};
};

struct MapCube {
  float weight = 0;
  bool is_wall = false;
  std::vector<int> pos;
  bool is_block = false;
};

}  // namespace Tessark
