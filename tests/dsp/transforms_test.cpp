#include <gmock/gmock.h>

#include <bit>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "dsp/fft.h"
#include "dsp/freq_analyzer.h"
#include "dsp/kest_fft.h"
#include "dsp/math_util.h"
#include "dsp/signals.h"

namespace Tessark {

void PrintTo(const Complex& value, std::ostream* out) { *out << value.ToString(); }

namespace {

using namespace testing;
using Values = std::vector<Complex>;

ComplexArray RandomArrays(std::size_t n) { return {Noise(n, 1, 1), Noise(n, 1, 2)}; }

Values Join(const ComplexArray& split) {
  Values values;
  for (std::size_t i = 0; i < split.real.size(); ++i) {
    values.emplace_back(split.real[i], split.img[i]);
  }
  return values;
}

Values Direct(const Values& input, int sign, double scale = 1) {
  std::vector<std::complex<double>> plain;
  for (const Complex& z : input) plain.emplace_back(z.real, z.imaginary);
  Values output;
  for (const auto& z : DirectDft(plain, sign)) {
    output.emplace_back(z.real() * scale, z.imag() * scale);
  }
  return output;
}

// Rounding stays below 1e-11 at these lengths; a wrong twiddle or index is off by about 1.
MATCHER(IsClose, "") { return (std::get<0>(arg) - std::get<1>(arg)).GetModul() < 1e-10; }
auto CloseTo(const Values& expected) { return Pointwise(IsClose(), expected); }

TEST(Complex, ComputesAndPrints) {
  Complex z(3, -4);
  EXPECT_EQ(z + Complex(1), Complex(4, -4));
  EXPECT_EQ(z - Complex(1, 2), Complex(2, -6));
  EXPECT_EQ(z * Complex(1, 2), Complex(11, 2));
  EXPECT_NE(z, z.Conjugate());
  EXPECT_EQ(z.GetModul(), 5);
  EXPECT_DOUBLE_EQ(Complex(0, -2).GetAngle(), -std::numbers::pi / 2);
  z.Real() = 1.5;
  z.Imaginary() = -2;
  EXPECT_EQ(z.ToString(), "\"1.5|-2\",");
}

class EveryTransform : public TestWithParam<int> {
 protected:
  const int n = GetParam();
  const ComplexArray split = RandomArrays(n);
  const Values input = Join(split);
};
INSTANTIATE_TEST_SUITE_P(Points, EveryTransform, testing::Values(2, 4, 8, 16, 32, 256, 512),
                         PrintToStringParamName());

TEST_P(EveryTransform, ForwardMatchesTheDirectSum) {
  const Values expected = Direct(input, -1);
  EXPECT_THAT(FFT::fft_frequency(input, n), CloseTo(expected));
  EXPECT_THAT(FreqAnalyzer::FFT(input, false), CloseTo(expected));
  ComplexArray in_place = split;
  EXPECT_EQ(KestFFT::FFT(in_place.real, in_place.img), n);
  EXPECT_THAT(Join(in_place), CloseTo(expected));
}

TEST_P(EveryTransform, InverseMatchesTheDirectSum) {
  const Values expected = Direct(input, +1, 1.0 / n);
  Values copy = input;
  EXPECT_THAT(FFT::ifft_frequency(copy, n), CloseTo(expected));
  EXPECT_THAT(FreqAnalyzer::FFT(input, true), CloseTo(Direct(input, +1)));
  EXPECT_THAT(FreqAnalyzer::IFFT2(input), CloseTo(expected));
  EXPECT_THAT(Join(MathUtil::ifft(split.real, split.img)), CloseTo(expected));
}

TEST(Transforms, OnePointIsItsOwnSpectrum) {
  const Values one = {{2, 3}};
  EXPECT_EQ(FFT::fft_frequency(one, 1), one);
  EXPECT_EQ(FreqAnalyzer::FFT(one, false), one);
}

TEST(Transforms, HelpersCutOrPadTheirInput) {
  const Values padded = Direct({{1, 5}, {2, 0}, {3, 0}, {0, 0}}, -1);
  EXPECT_THAT(Join(MathUtil::adjust_fft({1, 2, 3}, {5}, 4)), CloseTo(padded));
  EXPECT_THAT(MathUtil::adjust_fft2({1, 2, 3}, {5}, 4), CloseTo(padded));
  EXPECT_THAT(Join(MathUtil::adjust_fft({1, 2, 3}, 2)), CloseTo({{3, 0}, {-1, 0}}));
  EXPECT_THAT(Join(MathUtil::ifft({3, -1})), CloseTo({{1, 0}, {2, 0}}));
}

TEST(Transforms, RefuseALengthThatIsNoPowerOfTwo) {
  Values input = Join(RandomArrays(8));
  const Values before = input;
  for (int n : {3, 5, 6, 7}) {
    EXPECT_THROW(FFT::fft_frequency(input, n), std::invalid_argument);
    EXPECT_THROW(FFT::ifft_frequency(input, n), std::invalid_argument);
  }
  EXPECT_EQ(input, before);
  for (int n : {0, 3, 6}) {
    EXPECT_THROW(FreqAnalyzer::FFT(Noise(n), false), std::invalid_argument);
    EXPECT_THROW(MathUtil::adjust_fft2({1, 2}, {3, 4}, n), std::invalid_argument);
  }
}

TEST(FFT, InverseConjugatesOnlyTheValuesItReads) {
  Values input = {{1, 2}, {3, 4}, {5, 6}};
  EXPECT_THAT(FFT::ifft_frequency(input, 2), CloseTo({{2, 3}, {-1, -1}}));
  EXPECT_EQ(input, (Values{{1, -2}, {3, -4}, {5, 6}}));
}

TEST(FFT, GuardedEntryChecksTheLength) {
  Values ones(8, Complex(1));
  EXPECT_THAT(FFT::DFT(ones, 4), ElementsAre(Complex(4), Complex(), Complex(), Complex()));
  EXPECT_THAT(FFT::DFT(ones, 6), AllOf(SizeIs(6), Each(Eq(std::nullopt))));
  for (int n : {9, 16, -1, std::numeric_limits<int>::min()}) {
    EXPECT_THAT([&] { FFT::DFT(ones, n); },
                ThrowsMessage<std::out_of_range>(StrEq("指定的傅立叶变换长度越界！")));
    EXPECT_THROW(FFT::fft_frequency(ones, n), std::out_of_range);
    EXPECT_THROW(FFT::ifft_frequency(ones, n), std::out_of_range);
  }
  EXPECT_THROW(FFT::DFT(ones, 0), std::overflow_error);
  EXPECT_THROW(FFT::fft_frequency(ones, 0), std::overflow_error);
}

TEST(KestFFT, TransformsOnlyTheLargestPowerOfTwo) {
  ComplexArray x{{1, 1, 1, 1, 12, 18}, {0, 0, 0, 0, 6, -6}};
  EXPECT_THAT(Join(KestFFT::IFFT2(x.real, x.img)),
              CloseTo({{4.0 / 6, 0}, {}, {}, {}, {2, 1}, {3, -1}}));
  EXPECT_EQ(KestFFT::FFT(x.real, x.img), 4);
  EXPECT_THAT(Join(x), CloseTo({{4, 0}, {}, {}, {}, {12, 6}, {18, -6}}));
  EXPECT_EQ(KestFFT::IFFT(x.real, x.img), 4);
  EXPECT_THAT(Join(x), CloseTo({{1, 0}, {1, 0}, {1, 0}, {1, 0}, {12, 6}, {18, -6}}));
}

/// The in-place transform one radix-2 stage at a time, with twiddles by recurrence, for the first
/// power of two of entries. `sign` is -1 forward and +1 inverse; the inverse is left unscaled.
void Radix2InPlace(ComplexArray& x, int sign) {
  const std::size_t n = std::bit_floor(x.real.size());
  for (std::size_t j = 0, k = 0; j < n; ++j) {
    if (j < k) {
      std::swap(x.real[j], x.real[k]);
      std::swap(x.img[j], x.img[k]);
    }
    std::size_t bit = n / 2;
    for (; k & bit; bit /= 2) k ^= bit;
    k |= bit;
  }
  const double c = std::cos(sign * 2 * std::numbers::pi / n);
  const double s = std::sin(sign * 2 * std::numbers::pi / n);
  std::vector<double> wr(n / 2, 1), wi(n / 2, 0);
  for (std::size_t i = 0; i + 1 < n / 2; ++i) {
    wr[i + 1] = c * wr[i] - s * wi[i];
    wi[i + 1] = s * wr[i] + c * wi[i];
  }
  for (std::size_t d = 2; d <= n; d *= 2) {
    for (std::size_t b = 0; b < n; b += d) {
      for (std::size_t j = 0; j < d / 2; ++j) {
        const std::size_t m = j * (n / d), i1 = b + j, i2 = b + j + d / 2;
        const double tr = wr[m] * x.real[i2] - wi[m] * x.img[i2];
        const double ti = x.real[i2] * wi[m] + wr[m] * x.img[i2];
        x.real[i2] = x.real[i1] - tr;
        x.img[i2] = x.img[i1] - ti;
        x.real[i1] += tr;
        x.img[i1] += ti;
      }
    }
  }
}

TEST(KestFFT, GivesTheSumsOfTheRadix2StagesToTheLastBit) {
  // The twiddles' drift and the order of the additions both show in the last bits.
  for (int n : {2, 4, 8, 32, 64, 512, 1000, 1024}) {
    ComplexArray expected = RandomArrays(n);
    ComplexArray forward = expected;
    ComplexArray inverse = expected;
    KestFFT::FFT(forward.real, forward.img);
    KestFFT::IFFT(inverse.real, inverse.img);

    ComplexArray unscaled = expected;
    Radix2InPlace(expected, -1);
    Radix2InPlace(unscaled, +1);
    const std::size_t points = std::bit_floor(unsigned(n));
    for (std::size_t i = 0; i < points; ++i) {
      unscaled.real[i] /= points;
      unscaled.img[i] /= points;
    }
    EXPECT_EQ(forward.real, expected.real) << n;
    EXPECT_EQ(forward.img, expected.img) << n;
    EXPECT_EQ(inverse.real, unscaled.real) << n;
    EXPECT_EQ(inverse.img, unscaled.img) << n;
  }
}

TEST(KestFFT, RefusesArraysThatAreTooShort) {
  for (ComplexArray x : {RandomArrays(0), RandomArrays(1), ComplexArray{Noise(4), Noise(3)}}) {
    EXPECT_THROW(KestFFT::FFT(x.real, x.img), std::out_of_range);
    EXPECT_THROW(KestFFT::IFFT(x.real, x.img), std::out_of_range);
    EXPECT_THROW(KestFFT::IFFT2(x.real, x.img), std::out_of_range);
  }
}

TEST(FreqAnalyzer, FilterAppliesTheResponseAndKeepsSigns) {
  const std::vector<double> data = {1, -2, 3, -4};
  const Values delay_by_one = {{1, 0}, {0, -1}, {-1, 0}, {0, 1}};
  EXPECT_THAT(FreqAnalyzer::FreqFilter(data, 0, delay_by_one),
              Pointwise(DoubleNear(1e-12), {-4.0, 1.0, -2.0, 3.0}));
  EXPECT_THROW(FreqAnalyzer::FreqFilter(data, 0, Values(3)), std::out_of_range);
  EXPECT_THAT(FreqAnalyzer::Cmp2Mdl(Values{{3, 4}, {-3, 4}, {0, -2}}), ElementsAre(-5, 5, 2));
}

}  // namespace
}  // namespace Tessark
