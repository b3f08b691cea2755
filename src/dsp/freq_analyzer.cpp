#include "dsp/freq_analyzer.h"

#include <numbers>
#include <stdexcept>

#include "dsp/kest_fft.h"
#include "dsp/radix2.h"

namespace Tessark {
namespace {

/// Fills `output` with the transform of every `stride`-th value of `input`. `turn` is a whole turn
/// in the direction of the transform.
void Transform(std::span<const Complex> input, std::size_t stride, double turn,
               std::span<Complex> output) {
  if (output.size() == 1) {
    output[0] = input[0];
    return;
  }
  const std::size_t half = output.size() / 2;
  Transform(input, 2 * stride, turn, output.first(half));
  Transform(input.subspan(stride), 2 * stride, turn, output.last(half));
  for (std::size_t j = 0; j < half; ++j) {
    const Complex even = output[j];
    const Complex odd = output[j + half] * Complex::FromAngle(turn * j / output.size());
    output[j] = even + odd;
    output[j + half] = even - odd;
  }
}

}  // namespace

std::vector<Complex> FreqAnalyzer::FFT(std::span<const Complex> input, bool invert) {
  RequirePowerOfTwo(std::ssize(input));
  std::vector<Complex> output(input.size());
  Transform(input, 1, (invert ? 2 : -2) * std::numbers::pi, output);
  return output;
}

std::vector<Complex> FreqAnalyzer::FFT(std::span<const double> input, bool invert) {
  return FFT(std::vector<Complex>(input.begin(), input.end()), invert);
}

std::vector<Complex> FreqAnalyzer::IFFT2(std::span<const Complex> input) {
  ComplexArray split;
  for (const Complex& value : input) {
    split.real.push_back(value.real);
    split.img.push_back(value.imaginary);
  }
  split = KestFFT::IFFT2(split.real, split.img);

  std::vector<Complex> output(input.size());
  for (std::size_t i = 0; i < output.size(); ++i) output[i] = {split.real[i], split.img[i]};
  return output;
}

std::vector<double> FreqAnalyzer::Cmp2Mdl(std::span<const Complex> input) {
  std::vector<double> moduli;
  moduli.reserve(input.size());
  for (const Complex& z : input) moduli.push_back(z.real > 0 ? -z.GetModul() : z.GetModul());
  return moduli;
}

std::vector<double> FreqAnalyzer::FreqFilter(std::span<const double> data, int /*Nc*/,
                                             std::span<const Complex> Hd) {
  if (Hd.size() < data.size()) throw std::out_of_range("Hd is shorter than the data");
  std::vector<Complex> spectrum = FFT(data, false);
  for (std::size_t i = 0; i < spectrum.size(); ++i) spectrum[i] = Hd[i] * spectrum[i];
  std::vector<double> filtered = Cmp2Mdl(FFT(spectrum, true));
  for (double& sample : filtered) sample = -sample / data.size();
  return filtered;
}

}  // namespace Tessark
