#pragma once

#include <vector>

namespace Tessark {

/// Three helpers of `MathUtil` in single precision, with the same limits.
class MathUtil2 {
 public:
  MathUtil2() = delete;

  static float next_p2(float x);
  static float array_sum(const std::vector<float>& input);
  static std::vector<float> hamming(int wl);
};

}  // namespace Tessark
