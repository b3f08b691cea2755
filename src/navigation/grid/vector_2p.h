#pragma once

#include <string>

#include "core/engine.h"

namespace Tessark {

/// A point of an integer grid. To the path finder `x` is the row and `y` the column.
class Vector2P : public HostObject {
 public:
  int x;
  int y;

  Vector2P(int x, int y) : x(x), y(y) {}

  std::string ToString() const override;

  static void Declare(Class<Vector2P>& c);
};

}  // namespace Tessark
