#pragma once

#include <cstddef>
#include <span>

#include "dsp/complex.h"

namespace Tessark {

/// The iterative, in-place transform on two parallel arrays, by decimation in time. It is the
/// fastest of the three, and allocates only its twiddle factors, which each thread keeps for the
/// next transform of the same size and direction.
///
/// Each function transforms the first n entries, n being the largest power of two that `xreal`
/// holds. It throws `std::out_of_range` when `xreal` is shorter than 2 or longer than `ximag`.
class KestFFT {
 public:
  KestFFT() = delete;

  /// The forward transform. Returns n.
  static std::size_t FFT(std::span<double> xreal, std::span<double> ximag);

  /// The inverse transform, scaled by 1 / n. Returns n.
  static std::size_t IFFT(std::span<double> xreal, std::span<double> ximag);

  /// The inverse transform of a copy, with every entry divided by the whole length instead of n.
  static ComplexArray IFFT2(std::span<const double> xreal, std::span<const double> ximag);

 private:
  static std::size_t Transform(std::span<double> xreal, std::span<double> ximag, double turn);
  static void bitrp(std::span<double> xreal, std::span<double> ximag, std::size_t n);
};

}  // namespace Tessark
