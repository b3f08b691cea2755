#pragma once

#include <numbers>
#include <vector>

#include "dsp/complex.h"

namespace Tessark {

/// Arithmetic on whole arrays. Every result is a new array.
///
/// An operation on two arrays runs over the length of the first, and throws `std::out_of_range`
/// when the second is shorter; so does an index outside its array.
class MathUtil {
 public:
  using Array = std::vector<double>;
  using Indices = std::vector<int>;

  static constexpr double PI = std::numbers::pi;

  MathUtil() = delete;

  static Array array_abs(const ComplexArray& x);
  static Array angle(const ComplexArray& input);
  static Array flipud(const Array& input);
  static double linalg_norm(const Array& input);
  static double array_sum(const Array& input);

  /// How often 1 must be doubled to reach `x`, which must not exceed 2^30.
  static double next_p2(double x);

  /// The Hamming window of `wl` points, at least 2.
  static Array hamming(int wl);

  static ComplexArray array_array_add(const Array& array1, const ComplexArray& ar);
  static ComplexArray array_array_multi(const Array& array1, const ComplexArray& array2);

  static Array array_multi(const Array& array1, const Array& array2);
  static Array array_add(const Array& array1, const Array& array2);
  static Array array_sub(const Array& array1, const Array& array2);
  static Array array_divide(const Array& array1, const Array& array2);
  static Array array_power(const Array& array1, const Array& array2);

  static Array array_multi(const Array& array1, double num);
  static Array array_add(const Array& array1, double num);
  static Array array_sub(const Array& array1, double num);
  static Array array_divide(const Array& array1, double num);
  static Array array_power(const Array& array1, double num);

  static Array get_array_cos(const Array& array);
  static Array get_array_sin(const Array& array);

  static Array get_array_by_indexs(const Array& array, const Indices& indexs);

  /// Stores the i-th value of `array2` in `array1` itself, at the i-th of `indexs`.
  static void array_indexs_change(Array& array1, const Array& array2, const Indices& indexs);

  /// The numbers from `start_index` to `end_index`, both included; none when the end is just before
  /// the start.
  static Indices get_indexs(int start_index, int end_index);

  /// Real parts `array1` and imaginary parts `array2`, each cut or padded with zeros to `n` values.
  /// An `n` of 0 means the length of `array1`.
  static ComplexArray get_complex_array(const Array& array1, int n);
  static ComplexArray get_complex_array(const Array& array1, const Array& array2, int n);

  /// `KestFFT::FFT` of `get_complex_array`.
  static ComplexArray adjust_fft(const Array& array, int n);
  static ComplexArray adjust_fft(const Array& array1, const Array& array2, int n);

  /// `KestFFT::IFFT` of `get_complex_array`, at the length of the real parts.
  static ComplexArray ifft(const Array& array);
  static ComplexArray ifft(const Array& array1, const Array& array2);

  /// The forward `FreqAnalyzer::FFT` of the values cut or padded to `n`, a power of two.
  static std::vector<Complex> adjust_fft2(const Array& array1, const Array& array2, int n);
};

}  // namespace Tessark
