/*
 * Offers three array helpers in single precision; `next_p2` delegates to `MathUtil`, while the sum
 * and the window are computed here.
 */
#include "dsp/math_util2.h"

#include <cmath>
#include <numbers>
#include <numeric>
#include <stdexcept>

#include "dsp/math_util.h"

namespace Tessark {

float MathUtil2::next_p2(float x) { return static_cast<float>(MathUtil::next_p2(x)); }

float MathUtil2::array_sum(const std::vector<float>& input) {
  return std::accumulate(input.begin(), input.end(), 0.0f);
}

std::vector<float> MathUtil2::hamming(int wl) {
  if (wl < 2) throw std::invalid_argument("a window needs at least 2 points");
  std::vector<float> window(wl);
  for (int i = 0; i < wl; ++i) {
    // The angle is rounded to float before the cosine, so the window can differ slightly from that
    // of `MathUtil`.
    const float angle = i * (2 * std::numbers::pi_v<float>) / (wl - 1);
    window[i] = 0.54f - 0.46f * static_cast<float>(std::cos(double{angle}));
  }
  return window;
}

}  // namespace Tessark
