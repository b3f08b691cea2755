/*
 * Works on whole arrays through two helpers: `Map` applies an operation to one array and `Zip` to
 * a pair, and both write into a by-value copy that becomes the result. `array_indexs_change` is
 * the exception, since it writes into the caller's array. The transform functions first bring real
 * and imaginary parts to one length with `get_complex_array`; then `adjust_fft` and `ifft` run
 * `KestFFT` in place on that copy, while `adjust_fft2` interleaves it for `FreqAnalyzer`.
 */
#include "dsp/math_util.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numeric>
#include <stdexcept>

#include "dsp/freq_analyzer.h"
#include "dsp/kest_fft.h"
#include "dsp/radix2.h"

namespace Tessark {
namespace {

using Array = MathUtil::Array;

template <class Operation>
Array Map(Array array, Operation operation) {
  for (double& value : array) value = operation(value);
  return array;
}

template <class Operation>
Array Zip(Array first, const Array& second, Operation operation) {
  // `std::transform` reads as many values from `second` as `first` holds without a check of its
  // own. Surplus values in `second` are ignored.
  if (second.size() < first.size()) throw std::out_of_range("the second array is too short");
  std::transform(first.begin(), first.end(), second.begin(), first.begin(), operation);
  return first;
}

Array Resized(const Array& array, std::size_t length) {
  // The vector starts as zeros, which are the padding: {1, 2, 3} becomes {1, 2, 3, 0, 0} at length
  // 5 and {1, 2} at length 2.
  Array result(length);
  std::copy_n(array.begin(), std::min(array.size(), length), result.begin());
  return result;
}

}  // namespace

Array MathUtil::array_abs(const ComplexArray& x) {
  return Zip(x.real, x.img, [](double re, double im) { return Complex(re, im).GetModul(); });
}

Array MathUtil::angle(const ComplexArray& input) {
  return Zip(input.real, input.img, [](double re, double im) { return std::atan2(im, re); });
}

Array MathUtil::flipud(const Array& input) { return {input.rbegin(), input.rend()}; }

double MathUtil::linalg_norm(const Array& input) {
  return std::sqrt(std::inner_product(input.begin(), input.end(), input.begin(), 0.0));
}

double MathUtil::array_sum(const Array& input) {
  return std::accumulate(input.begin(), input.end(), 0.0);
}

double MathUtil::next_p2(double x) {
  // The limit keeps the shift below inside an int. An `x` of 400 gives 9, as 256 < 400 <= 512;
  // anything up to 1 gives 0, and so does NaN, for which both comparisons are false.
  if (x > 1 << 30) throw std::out_of_range("next_p2 takes no number above 2^30");
  int doublings = 0;
  while ((1 << doublings) < x) ++doublings;
  return doublings;
}

Array MathUtil::hamming(int wl) {
  // The divisor below is `wl - 1`, which would be 0 for a single point.
  if (wl < 2) throw std::invalid_argument("a window needs at least 2 points");
  Array window(wl);
  for (int i = 0; i < wl; ++i) window[i] = 0.54 - 0.46 * std::cos(2 * PI * i / (wl - 1));
  return window;
}

ComplexArray MathUtil::array_array_add(const Array& array1, const ComplexArray& ar) {
  // Only the real parts change. The imaginary ones still go through `Zip`, so that they get the
  // same length check and are cut to the length of `array1`.
  return {array_add(array1, ar.real), Zip(array1, ar.img, [](double, double im) { return im; })};
}

ComplexArray MathUtil::array_array_multi(const Array& array1, const ComplexArray& array2) {
  return {array_multi(array1, array2.real), array_multi(array1, array2.img)};
}

Array MathUtil::array_multi(const Array& array1, const Array& array2) {
  return Zip(array1, array2, std::multiplies());
}

Array MathUtil::array_add(const Array& array1, const Array& array2) {
  return Zip(array1, array2, std::plus());
}

Array MathUtil::array_sub(const Array& array1, const Array& array2) {
  return Zip(array1, array2, std::minus());
}

Array MathUtil::array_divide(const Array& array1, const Array& array2) {
  return Zip(array1, array2, std::divides());
}

Array MathUtil::array_power(const Array& array1, const Array& array2) {
  return Zip(array1, array2, [](double x, double y) { return std::pow(x, y); });
}

Array MathUtil::array_multi(const Array& array1, double num) {
  return Map(array1, [num](double x) { return x * num; });
}

Array MathUtil::array_add(const Array& array1, double num) {
  return Map(array1, [num](double x) { return x + num; });
}

Array MathUtil::array_sub(const Array& array1, double num) {
  return Map(array1, [num](double x) { return x - num; });
}

Array MathUtil::array_divide(const Array& array1, double num) {
  return Map(array1, [num](double x) { return x / num; });
}

Array MathUtil::array_power(const Array& array1, double num) {
  // These shortcuts spare `std::pow` for the exponents 1 and 2 and for the root that undoes a
  // square; 1.0 / 2 is exactly 0.5, so the comparison holds.
  if (num == 2) return array_multi(array1, array1);
  if (num == 1) return array1;
  if (num == 0.5) return Map(array1, [](double x) { return std::sqrt(x); });
  return Map(array1, [num](double x) { return std::pow(x, num); });
}

Array MathUtil::get_array_cos(const Array& array) {
  return Map(array, [](double x) { return std::cos(x); });
}

Array MathUtil::get_array_sin(const Array& array) {
  return Map(array, [](double x) { return std::sin(x); });
}

Array MathUtil::get_array_by_indexs(const Array& array, const Indices& indexs) {
  Array picked(indexs.size());
  // A negative index turns into a huge unsigned one, so `at` rejects it too.
  for (std::size_t i = 0; i < indexs.size(); ++i) picked[i] = array.at(indexs[i]);
  return picked;
}

void MathUtil::array_indexs_change(Array& array1, const Array& array2, const Indices& indexs) {
  // Values are stored in order: the last one wins for a repeated index, and those stored before an
  // exception remain.
  for (std::size_t i = 0; i < indexs.size(); ++i) array1.at(indexs[i]) = array2.at(i);
}

MathUtil::Indices MathUtil::get_indexs(int start_index, int end_index) {
  // Counted in 64 bits, because the span of two ints may not fit an int. From 3 to 6 gives 4, and
  // from 3 to 2 gives 0.
  const std::int64_t count = std::int64_t{end_index} - start_index + 1;
  if (count < 0) throw std::out_of_range("the range of indices ends before it starts");
  Indices indices(count);
  // The counter is 64 bits wide as well, since `std::iota` steps once past the last value, which
  // may be the largest int.
  std::iota(indices.begin(), indices.end(), std::int64_t{start_index});
  return indices;
}

ComplexArray MathUtil::get_complex_array(const Array& array1, int n) {
  // The empty second array is padded to zeros, which makes the input purely real.
  return get_complex_array(array1, {}, n);
}

ComplexArray MathUtil::get_complex_array(const Array& array1, const Array& array2, int n) {
  if (n < 0) throw std::out_of_range("an array cannot have a negative length");
  const std::size_t length = n == 0 ? array1.size() : n;
  return {Resized(array1, length), Resized(array2, length)};
}

ComplexArray MathUtil::adjust_fft(const Array& array, int n) { return adjust_fft(array, {}, n); }

ComplexArray MathUtil::adjust_fft(const Array& array1, const Array& array2, int n) {
  ComplexArray values = get_complex_array(array1, array2, n);
  // `KestFFT` transforms the leading power of two only: of 600 values it changes 512 and leaves
  // the other 88 as they were.
  KestFFT::FFT(values.real, values.img);
  return values;
}

ComplexArray MathUtil::ifft(const Array& array) { return ifft(array, {}); }

ComplexArray MathUtil::ifft(const Array& array1, const Array& array2) {
  ComplexArray values = get_complex_array(array1, array2, 0);
  KestFFT::IFFT(values.real, values.img);
  return values;
}

std::vector<Complex> MathUtil::adjust_fft2(const Array& array1, const Array& array2, int n) {
  // Must come first: `get_complex_array` would take an `n` of 0 as the length of `array1`, while
  // `values` has exactly `n` entries.
  RequirePowerOfTwo(n);
  const ComplexArray split = get_complex_array(array1, array2, n);
  std::vector<Complex> values(n);
  for (int i = 0; i < n; ++i) values[i] = {split.real[i], split.img[i]};
  return FreqAnalyzer::FFT(values, false);
}

}  // namespace Tessark
