/*
 * Binds the unit and result records to scripts, and decides whether a unit may cross a cell and
 * which of two cells ranks first.
 */
#include "navigation/grid/grid_records.h"

namespace Tessark {

bool AStarGrid::CanCross(const AStarGridUnit& check_unit) const {
  // A nil `move_type` equals no string, so such a unit crosses only type 1.
  return GetGridType() == 1 || check_unit.move_type == "空中";
}

int AStarGrid::CompareTo(const AStarGrid& other) const {
  if (f > other.f) return 1;
  // Equal `f` and equal `time` also give -1.
  return f < other.f || time <= other.time ? -1 : 1;
}

void AStarGridUnit::Declare(Class<AStarGridUnit>& c) {
  c.Name("Tessark.AStarGridUnit").Base<HostObject>();
  c.Constructor<int, std::optional<std::string>>();
  c.Field<&AStarGridUnit::grid_type>("grid_type");
  c.Field<&AStarGridUnit::move_type>("move_type");
}

void AStarResult::Declare(Class<AStarResult>& c) {
  c.Name("Tessark.AStarResult").Base<HostObject>();
  c.Constructor<>();
  c.Field<&AStarResult::is_found>("is_found");
  c.Field<&AStarResult::total_weight>("total_weight");
  c.Field<&AStarResult::path>("path");
}

}  // namespace Tessark
