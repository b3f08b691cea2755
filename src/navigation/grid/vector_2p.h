#pragma once

#include <string>

#include "core/engine.h"

namespace Tessark {

/// A point of an integer grid. To the path finder `x` is the row and `y` the column.
class Vector2P : public HostObject {
 public:
  /// The row, from 0.
  int x;
  /// The column, from 0.
  int y;

  /// The cell of row `x` and column `y`.
  Vector2P(int x, int y) : x(x), y(y) {}

  /// The cell as text, such as "Vector2P: ( 2, 3)".
  std::string ToString() const override;

  static void Declare(Class<Vector2P>& c);
};

}  // namespace Tessark
