#pragma once

#include <span>
#include <vector>

#include "dsp/complex.h"

namespace Tessark {

/// The recursive transform, by decimation in time, and a filter built on it.
class FreqAnalyzer {
 public:
  FreqAnalyzer() = delete;

  /// The forward transform or, with `invert`, the inverse one; neither is scaled. Throws
  /// `std::invalid_argument` unless the length is a power of two.
  static std::vector<Complex> FFT(std::span<const Complex> input, bool invert);
  static std::vector<Complex> FFT(std::span<const double> input, bool invert);

  /// `KestFFT::IFFT2` for an array of complex numbers.
  static std::vector<Complex> IFFT2(std::span<const Complex> input);

  /// The modulus of each value, negated where the real part is above 0.
  static std::vector<double> Cmp2Mdl(std::span<const Complex> input);

  /// Multiplies the spectrum of `data` by the response `Hd`, which must be at least as long. Gives
  /// the magnitude of each filtered sample with the sign of its real part. `Nc` is not used.
  static std::vector<double> FreqFilter(std::span<const double> data, int Nc,
                                        std::span<const Complex> Hd);
};

}  // namespace Tessark
