#pragma once

#include <complex>
#include <numbers>
#include <random>
#include <vector>

namespace Tessark {

/// White noise between -`peak` and `peak`, the same for the same seed.
inline std::vector<double> Noise(std::size_t length, double peak = 1, unsigned seed = 1) {
  std::mt19937 random(seed);
  std::vector<double> noise(length);
  for (double& sample : noise) sample = peak * (2.0 * random() / random.max() - 1);
  return noise;
}

/// The transform by its definition, unscaled: forward for `sign` -1, inverse for +1.
inline std::vector<std::complex<double>> DirectDft(const std::vector<std::complex<double>>& input,
                                                   int sign) {
  const std::size_t n = input.size();
  std::vector<std::complex<double>> output(n);
  for (std::size_t k = 0; k < n; ++k) {
    for (std::size_t i = 0; i < n; ++i) {
      output[k] += input[i] * std::polar(1.0, sign * 2 * std::numbers::pi * (i * k % n) / n);
    }
  }
  return output;
}

}  // namespace Tessark
