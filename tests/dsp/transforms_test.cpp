#include <gmock/gmock.h>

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
