#include "dsp/fft.h"

#include <bit>
#include <numbers>
#include <stdexcept>
#include <utility>

#include "dsp/radix2.h"

namespace Tessark {
namespace {

std::size_t CheckedCount(std::span<const Complex> values, int count) {
  if (count < 0 || std::cmp_less(values.size(), count)) {
    throw std::out_of_range("指定的傅立叶变换长度越界！");
  }
  if (count == 0) throw std::overflow_error("the transform length 0 has no finite logarithm");
  return count;
}

}  // namespace

std::vector<Complex> FFT::fft_frequency(std::span<const Complex> sourceData, int countN) {
  const std::size_t n = CheckedCount(sourceData, countN);
  RequirePowerOfTwo(countN);

  std::vector<Complex> twiddles(n / 2);
  for (std::size_t k = 0; k < n / 2; ++k) {
    twiddles[k] = Complex::FromAngle(-2 * std::numbers::pi * k / n);
  }

  std::vector<Complex> work(sourceData.begin(), sourceData.begin() + countN);
  for (std::size_t half = n / 2, stride = 1; half > 0; half /= 2, stride *= 2) {
    for (std::size_t block = 0; block < n; block += 2 * half) {
      for (std::size_t k = 0; k < half; ++k) {
        const Complex low = work[block + k];
        const Complex high = work[block + k + half];
        work[block + k] = low + high;
        work[block + k + half] = (low - high) * twiddles[k * stride];
      }
    }
  }

  std::vector<Complex> result(n);
  ForEachBitReversal(n, [&](std::size_t i, std::size_t reversed) { result[reversed] = work[i]; });
  return result;
}

std::vector<Complex> FFT::ifft_frequency(std::span<Complex> sourceData, int countN) {
  const std::size_t n = CheckedCount(sourceData, countN);
  RequirePowerOfTwo(countN);

  for (Complex& value : sourceData.first(n)) value = value.Conjugate();
  std::vector<Complex> result = fft_frequency(sourceData, countN);
  for (Complex& value : result) value = {value.real / countN, -value.imaginary / countN};
  return result;
}

std::vector<std::optional<Complex>> FFT::DFT(std::span<const Complex> sourceData, int countN) {
  const std::size_t n = CheckedCount(sourceData, countN);
  if (!std::has_single_bit(n)) return std::vector<std::optional<Complex>>(n);
  const std::vector<Complex> spectrum = fft_frequency(sourceData, countN);
  return {spectrum.begin(), spectrum.end()};
}

}  // namespace Tessark
