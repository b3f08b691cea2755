#include "dsp/kest_fft.h"

#include <bit>
#include <numbers>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "dsp/radix2.h"

namespace Tessark {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;

void CheckLengths(std::span<const double> xreal, std::span<const double> ximag) {
  if (xreal.size() < 2) throw std::out_of_range("a transform needs at least 2 values");
  if (ximag.size() < xreal.size()) throw std::out_of_range("ximag is shorter than xreal");
}

/// The first n / 2 powers of the n-th part of `turn`. They come from repeated multiplication, whose
/// slight drift is part of the results.
void FillTwiddles(std::vector<Complex>& twiddles, std::size_t n, double turn) {
  const Complex step = Complex::FromAngle(turn / n);
  twiddles.resize(n / 2);
  Complex power(1);
  for (Complex& twiddle : twiddles) twiddle = std::exchange(power, step * power);
}

/// Each product of the twiddles waits for the one before, which makes them as slow as a fifth of a
/// transform of 512 points. So each thread keeps those of its last transform each way for the next
/// one of the same size, up to a size whose table is still small; `fresh` holds larger ones.
std::span<const Complex> Twiddles(std::size_t n, double turn, std::vector<Complex>& fresh) {
  constexpr std::size_t kKept = std::size_t{1} << 16;
  struct Kept {
    std::size_t n = 0;
    std::vector<Complex> twiddles;
  };
  thread_local Kept forward;
  thread_local Kept inverse;
  if (n > kKept) {
    FillTwiddles(fresh, n, turn);
    return fresh;
  }
  Kept& kept = turn < 0 ? forward : inverse;
  if (kept.n != n) {
    FillTwiddles(kept.twiddles, n, turn);
    kept.n = n;
  }
  return kept.twiddles;
}

void Butterfly(Complex& low, Complex& high, Complex twiddle) {
  const Complex turned = twiddle * high;
  high = low - turned;
  low = low + turned;
}

/// The two arrays, seen as one of n complex numbers.
struct Points {
  double* real;
  double* imaginary;
  std::size_t n;

  Complex Get(std::size_t i) const { return {real[i], imaginary[i]}; }
  void Set(std::size_t i, Complex value) const {
    real[i] = value.real;
    imaginary[i] = value.imaginary;
  }
};

/// Joins the transforms of `size` points four at a time. These are the very sums of two radix-2
/// stages, with half the trips to memory.
void JoinFours(Points points, std::size_t size, std::span<const Complex> twiddles) {
  const std::size_t stride = points.n / (4 * size);
  for (std::size_t block = 0; block < points.n; block += 4 * size) {
    for (std::size_t j = 0; j < size; ++j) {
      const std::size_t i = block + j;
      Complex a = points.Get(i);
      Complex b = points.Get(i + size);
      Complex c = points.Get(i + 2 * size);
      Complex d = points.Get(i + 3 * size);
      Butterfly(a, b, twiddles[2 * j * stride]);
      Butterfly(c, d, twiddles[2 * j * stride]);
      Butterfly(a, c, twiddles[j * stride]);
      Butterfly(b, d, twiddles[(j + size) * stride]);
      points.Set(i, a);
      points.Set(i + size, b);
      points.Set(i + 2 * size, c);
      points.Set(i + 3 * size, d);
    }
  }
}

/// Joins the transforms of the two halves.
void JoinHalves(Points points, std::span<const Complex> twiddles) {
  const std::size_t half = points.n / 2;
  for (std::size_t j = 0; j < half; ++j) {
    Complex low = points.Get(j);
    Complex high = points.Get(j + half);
    Butterfly(low, high, twiddles[j]);
    points.Set(j, low);
    points.Set(j + half, high);
  }
}

}  // namespace

std::size_t KestFFT::FFT(std::span<double> xreal, std::span<double> ximag) {
  return Transform(xreal, ximag, -kTurn);
}

std::size_t KestFFT::IFFT(std::span<double> xreal, std::span<double> ximag) {
  const std::size_t n = Transform(xreal, ximag, kTurn);
  const double scale = 1.0 / n;  // Exact, for a power of two.
  for (double& value : xreal.first(n)) value *= scale;
  for (double& value : ximag.first(n)) value *= scale;
  return n;
}

ComplexArray KestFFT::IFFT2(std::span<const double> xreal, std::span<const double> ximag) {
  CheckLengths(xreal, ximag);
  const std::size_t length = xreal.size();
  ComplexArray result{{xreal.begin(), xreal.end()}, {ximag.begin(), ximag.begin() + length}};
  for (double& value : result.img) value = -value;
  FFT(result.real, result.img);
  for (double& value : result.real) value = value / length;
  for (double& value : result.img) value = -value / length;
  return result;
}

std::size_t KestFFT::Transform(std::span<double> xreal, std::span<double> ximag, double turn) {
  CheckLengths(xreal, ximag);
  const std::size_t n = std::bit_floor(xreal.size());
  std::vector<Complex> fresh;
  const std::span<const Complex> twiddles = Twiddles(n, turn, fresh);
  bitrp(xreal, ximag, n);

  const Points points{xreal.data(), ximag.data(), n};
  std::size_t size = 1;
  for (; 4 * size <= n; size *= 4) JoinFours(points, size, twiddles);
  if (size < n) JoinHalves(points, twiddles);
  return n;
}

void KestFFT::bitrp(std::span<double> xreal, std::span<double> ximag, std::size_t n) {
  ForEachBitReversal(n, [&](std::size_t j, std::size_t k) {
    if (j >= k) return;
    std::swap(xreal[j], xreal[k]);
    std::swap(ximag[j], ximag[k]);
  });
}

}  // namespace Tessark
