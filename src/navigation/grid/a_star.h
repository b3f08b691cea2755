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

  Shared<Grid> map;
  int row_count;
  int column_count;
  /// A search gives up after one more iteration than this.
  int max_dit;

  /// The moves. With `is_check_dir`, every second one respects blocked cells and corners.
  List<DirectionInfo> dir_list;
  List<DirectionInfo> check_dir_list;
  bool is_check_dir = false;

  /// A move out of every `when_offest_y`-th row is shifted by `on_offest_y` columns.
  int when_offest_y = 0;
  int on_offest_y = 0;

  AStar(int row_count, int column_count, int max_dit);

  /// These ignore a cell outside the map.
  void SetMapPoint(int x, int y, int is_wall);
  void SetMapWeight(int x, int y, float weight);
  void SetMapGridIsBlock(int x, int y, int is_block);

  /// These two write to the log.
  void GetMapWeight(int x, int y) const;
  void PrintMapPoints() const;

  void AddDirectionInfo(int offest_x, int offest_y) { dir_list.Add({offest_x, offest_y}); }
  void AddCheckDirectionInfo(int offest_x, int offest_y);
  void CleanDirectionInfo() { dir_list.Clear(); }
  void SetWhenXOffestY(int num, int offest_y);

  /// The steps after the start, up to the end. None when there is no path, and empty when the
  /// search gave up.
  std::optional<Path> GetPath(int start_x, int start_y, int end_x, int end_y);
  std::optional<Path> GetPath(const Vector2P& start, const Vector2P& end);
  std::optional<Array<Array<int>>> GetPathInIntArr(int start_x, int start_y, int end_x, int end_y);
  static Path GetPathFramParents(const Point& end);

  List<Shared<Point>> GetDirectionsCanMove(const Point& point) const;
  bool CheckIntersectBlockCanMove(const Vector2P& vect1, const Point& point) const;
  bool CheckIsIntersectBlock(const Vector2P& vect1, const Point& point) const;
  bool IsPointInMap(const Vector2P& vect) const { return IsInMap({vect.x, vect.y}); }

  static std::tuple<int, int> GetVector2PInfo(const Vector2P& vect) { return {vect.x, vect.y}; }
  static int GetPathLength(const Path& path) { return path.size(); }
  static int GetPathX(const Path& path, int index) { return path[index]->x; }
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
