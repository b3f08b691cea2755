#pragma once

#include <optional>
#include <span>
#include <vector>

#include "dsp/complex.h"

namespace Tessark {

/// The iterative, out-of-place transform, by decimation in frequency.
///
/// Each function works on the first `countN` values. It throws `std::out_of_range` when there are
/// not that many, and `std::overflow_error` for a `countN` of 0, which has no logarithm.
class FFT {
 public:
  FFT() = delete;

  /// The forward transform. Throws `std::invalid_argument` unless `countN` is a power of two.
  static std::vector<Complex> fft_frequency(std::span<const Complex> sourceData, int countN);

  /// The inverse transform, scaled by 1 / `countN`. Leaves the values it read conjugated.
  static std::vector<Complex> ifft_frequency(std::span<Complex> sourceData, int countN);

  /// The forward transform, or `countN` empty slots when that is not a power of two.
  static std::vector<std::optional<Complex>> DFT(std::span<const Complex> sourceData, int countN);
};

}  // namespace Tessark
