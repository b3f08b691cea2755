/*
 * Searches a grid round by round: `Find` closes the open cell with the lowest f, scores the cells
 * that `Neighbours` lets it step to, stops once the end is open, and then follows the parents
 * back. The caller fills in walls, weights and moves after construction, and they last from one
 * search to the next. Parents point into `cells`, which must not be resized during a search.
 */
#pragma once

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

namespace Tessark {

/// The path finder on plain lists, scanned from end to end: slow, and plainly right. `AStar` must
/// give the same answers.
struct ListFinder {
  using Step = std::pair<int, int>;

  struct Cell {
    int x, y;
    bool is_wall = false, is_block = false;
    float weight = 0, f = 0, g = 0;
    Cell* parent = nullptr;
  };

  int rows, columns, limit;
  int stagger_period = 0, stagger_shift = 0;
  std::vector<Step> directions, checks;
  std::vector<Cell> cells;

  ListFinder(int rows, int columns, int limit) : rows(rows), columns(columns), limit(limit) {
    for (int i = 0; i < rows * columns; ++i) cells.push_back({i / columns, i % columns});
  }

  Cell* At(int x, int y) {
    return x >= 0 && x < rows && y >= 0 && y < columns ? &cells[x * columns + y] : nullptr;
  }

  // A corner is a cell one check away from both ends. From (0, 0) to (1, 1) these are (1, 0) and
  // (0, 1); one that is off the map, a wall or of positive weight forbids the move.
  bool CornersAllow(const Cell& to, const Cell& from) {
    for (const auto& [dx, dy] : checks) {
      if (!std::ranges::count(checks, Step(from.x - to.x - dx, from.y - to.y - dy))) continue;
      const Cell* corner = At(to.x + dx, to.y + dy);
      if (!corner || corner->is_wall || corner->weight > 0) return false;
    }
    return true;
  }

  std::vector<Cell*> Neighbours(const Cell& from) {
    const int shift = stagger_period && (from.x + 1) % stagger_period == 0 ? stagger_shift : 0;
    std::vector<Cell*> found;
    for (size_t k = 1; k <= directions.size(); ++k) {
      const auto [dx, dy] = directions[k - 1];
      Cell* to = At(from.x + dx, from.y + dy + (dx ? shift : 0));
      if (!to || to->is_wall) continue;
      if (k % 2 == 0 && !checks.empty() && (to->is_block || !CornersAllow(*to, from))) continue;
      found.push_back(to);
    }
    return found;
  }

  // Gives nothing when either end is a wall or the open cells run out, an empty path when the
  // limit stops it, and otherwise the steps without the start. Both ends must lie on the map.
  std::optional<std::vector<Step>> Find(Step from, Step to) {
    const auto distance = [](const Cell* a, const Cell* b) {
      return static_cast<float>(std::abs(a->x - b->x) + std::abs(a->y - b->y));
    };
    const auto holds = [](const std::vector<Cell*>& list, const Cell* cell) {
      return std::ranges::find(list, cell) != list.end();
    };
    for (Cell& cell : cells) cell = {cell.x, cell.y, cell.is_wall, cell.is_block, cell.weight};
    Cell* end = At(to.first, to.second);
    std::vector<Cell*> open{At(from.first, from.second)}, closed;
    if (open[0]->is_wall || end->is_wall) return std::nullopt;

    // The first round runs whatever the limit is; a limit of 2 allows three rounds.
    for (int iterations = 0; !open.empty() && (iterations == 0 || iterations <= limit);
         ++iterations) {
      // Among equals the first in the list wins, so the order of the moves shows in the path.
      const auto best = std::ranges::min_element(open, {}, &Cell::f);
      Cell* current = closed.emplace_back(*best);
      open.erase(best);
      for (Cell* next : Neighbours(*current)) {
        if (holds(closed, next)) continue;
        const float g = next->weight + (current->g + distance(current, next));
        const bool is_open = holds(open, next);
        if (is_open && next->g <= g) continue;
        next->parent = current;
        next->g = g;
        next->f = distance(next, end) + g;
        if (!is_open) open.push_back(next);
      }
      if (holds(open, end)) break;
    }
    if (open.empty()) return std::nullopt;
    std::vector<Step> path;
    for (; end->parent; end = end->parent) path.insert(path.begin(), {end->x, end->y});
    return path;
  }
};

}  // namespace Tessark
