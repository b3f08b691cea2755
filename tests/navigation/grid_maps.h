#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace Tessark {

/// A square map of walls made from a seed, for path finders to be tried and timed on: a maze with
/// some loops, rooms joined by doors, or open ground with obstacles. Only raw draws of the
/// generator are used, so that every platform makes the same map.
struct GridMap {
  using Cell = std::pair<int, int>;

  int side;
  /// Row by row.
  std::vector<uint8_t> walls;

  explicit GridMap(int side, bool is_wall = false) : side(side), walls(side * side, is_wall) {}

  bool IsWall(int x, int y) const { return walls[x * side + y] != 0; }
  void SetWall(int x, int y, bool is_wall) { walls[x * side + y] = is_wall; }

  /// Passages one cell wide between the cells of odd row and column, dug depth first; one wall in
  /// `side` is then opened again, so that there is more than one way.
  static GridMap Maze(int side, uint32_t seed) {
    GridMap map(side, true);
    std::mt19937 random(seed);
    constexpr int kSteps[4][2] = {{2, 0}, {0, 2}, {-2, 0}, {0, -2}};
    const auto is_room = [&](int x, int y) {
      return x > 0 && y > 0 && x < side - 1 && y < side - 1 && x % 2 == 1 && y % 2 == 1;
    };
    std::vector<Cell> trail{{1, 1}};
    map.SetWall(1, 1, false);
    while (!trail.empty()) {
      const auto [x, y] = trail.back();
      std::vector<Cell> next;
      for (const auto& [dx, dy] : kSteps) {
        if (is_room(x + dx, y + dy) && map.IsWall(x + dx, y + dy)) next.emplace_back(dx, dy);
      }
      if (next.empty()) {
        trail.pop_back();
        continue;
      }
      const auto [dx, dy] = next[random() % next.size()];
      map.SetWall(x + dx / 2, y + dy / 2, false);
      map.SetWall(x + dx, y + dy, false);
      trail.emplace_back(x + dx, y + dy);
    }
    for (int opened = 0; opened < side;) {
      const int x = 1 + static_cast<int>(random() % (side - 2));
      const int y = 1 + static_cast<int>(random() % (side - 2));
      if ((x + y) % 2 == 1 && map.IsWall(x, y) && is_room(x | 1, y | 1)) {
        map.SetWall(x, y, false);
        ++opened;
      }
    }
    return map;
  }

  /// Rooms of 8 to 40 cells a side, each wall between two of them with one or two doors of 1 to 3
  /// cells, and some pillars inside.
  static GridMap Rooms(int side, uint32_t seed) {
    GridMap map(side);
    std::mt19937 random(seed);
    const auto between = [&](int low, int high) {
      return low + static_cast<int>(random() % (high - low + 1));
    };
    std::vector<int> lines{0};
    while (lines.back() < side - 10) lines.push_back(std::min(lines.back() + between(9, 41), side));
    lines.back() = side - 1;
    for (const int line : lines) {
      for (int i = 0; i < side; ++i) {
        map.SetWall(line, i, true);
        map.SetWall(i, line, true);
      }
    }
    // Each span of a wall between two crossings gets its doors.
    for (const int line : lines) {
      if (line == 0 || line == side - 1) continue;
      for (size_t span = 0; span + 1 < lines.size(); ++span) {
        const int low = lines[span] + 1;
        const int high = lines[span + 1] - 1;
        for (int door = between(1, 2); door > 0; --door) {
          const int width = between(1, 3);
          const int at = between(low, std::max(low, high - width + 1));
          for (int i = at; i < std::min(at + width, high + 1); ++i) {
            map.SetWall(line, i, false);
            map.SetWall(i, line, false);
          }
        }
      }
    }
    for (int pillar = 0; pillar < side * side / 60; ++pillar) {
      // Drawn one by one, since the order of a call's arguments is the compiler's.
      const int y = between(2, side - 3);
      const int x = between(2, side - 3);
      map.SetWall(x, y, true);
    }
    return map;
  }

  /// Rectangles of walls of 1 to 24 cells a side, covering about a quarter of the ground.
  static GridMap Open(int side, uint32_t seed) {
    GridMap map(side);
    std::mt19937 random(seed);
    for (int obstacle = 0; obstacle < side * side / 400; ++obstacle) {
      const int rows = 1 + static_cast<int>(random() % 24);
      const int columns = 1 + static_cast<int>(random() % 24);
      const int x = static_cast<int>(random() % side);
      const int y = static_cast<int>(random() % side);
      for (int i = x; i < std::min(x + rows, side); ++i) {
        for (int j = y; j < std::min(y + columns, side); ++j) map.SetWall(i, j, true);
      }
    }
    return map;
  }

  /// Pairs of different cells of the largest region that neighbours through sides join, which is
  /// the region that moves that cut no corner can cross.
  std::vector<std::pair<Cell, Cell>> Queries(int count, uint32_t seed) const {
    const std::vector<Cell> region = LargestRegion();
    std::mt19937 random(seed);
    std::vector<std::pair<Cell, Cell>> queries;
    while (static_cast<int>(queries.size()) < count) {
      const Cell from = region[random() % region.size()];
      const Cell to = region[random() % region.size()];
      if (from != to) queries.emplace_back(from, to);
    }
    return queries;
  }

  std::vector<Cell> LargestRegion() const {
    std::vector<int> region_of(walls.size(), -1);
    std::vector<Cell> largest;
    for (int start = 0; start < side * side; ++start) {
      if (walls[start] || region_of[start] >= 0) continue;
      std::vector<Cell> region{{start / side, start % side}};
      region_of[start] = start;
      for (size_t next = 0; next < region.size(); ++next) {
        const auto [x, y] = region[next];
        for (const auto& [nx, ny] :
             {Cell{x + 1, y}, Cell{x - 1, y}, Cell{x, y + 1}, Cell{x, y - 1}}) {
          if (nx < 0 || ny < 0 || nx >= side || ny >= side) continue;
          const int index = nx * side + ny;
          if (walls[index] || region_of[index] >= 0) continue;
          region_of[index] = start;
          region.emplace_back(nx, ny);
        }
      }
      if (region.size() > largest.size()) largest = std::move(region);
    }
    return largest;
  }
};

}  // namespace Tessark
