/*
 * Removes noise from a signal by spectral subtraction over half-overlapping frames. `ReduceNoise`
 * averages the leading noise frames, then sends each frame through `Analyser` for its spectrum,
 * `Subtractor` for reduced magnitudes and `Synthesise` for samples with the old phases, and adds
 * the overlapping halves. `Subtractor` carries its noise estimate from one frame to the next, so
 * frames must pass in order. The harness functions around it work on the console, files and static
 * fields, which `ReduceNoise` does not touch.
 */
#include "dsp/program.h"

#include <fmt/core.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "dsp/math_util.h"

namespace Tessark {
namespace {

using Array = MathUtil::Array;

constexpr double kInputScale = 22500.0;
/// The longest frame whose padded transform still has a length that fits an int.
constexpr std::int64_t kLongestFrame = 1 << 29;

void Require(bool holds, std::string_view condition) {
  if (!holds) throw std::invalid_argument(fmt::format("ReduceNoise: {}", condition));
}

/// Turns frames of one length into spectra.
class Analyser {
 public:
  // The transform has twice the power of two that holds a frame: 400 samples give 9 doublings and
  // 2 << 9 = 1024 bins. `Spectrum` fills the rest with zeros.
  explicit Analyser(int frame_length)
      : window_(MathUtil::hamming(frame_length)),
        bins_(2 << static_cast<int>(MathUtil::next_p2(frame_length))) {}

  double WindowGain() const { return MathUtil::array_sum(window_); }

  ComplexArray Spectrum(std::span<const double> data, std::size_t start) const {
    // The caller must ensure that a whole frame lies inside `data` from `start` on, as `subspan`
    // does not check it.
    const std::span frame = data.subspan(start, window_.size());
    return MathUtil::adjust_fft(MathUtil::array_multi(window_, Array(frame.begin(), frame.end())),
                                bins_);
  }

  /// The mean magnitudes of the first `frames` frames, laid end to end; silence for no frames.
  Array MeanMagnitudes(std::span<const double> data, int frames) const {
    Array sum(bins_);
    for (int frame = 0; frame < frames; ++frame) {
      sum = MathUtil::array_add(sum, MathUtil::array_abs(Spectrum(data, frame * window_.size())));
    }
    return MathUtil::array_divide(sum, std::max(frames, 1));
  }

 private:
  Array window_;
  int bins_;
};

/// Takes a running estimate of the noise out of one spectrum after another.
struct Subtractor {
  // Kept as magnitudes, not powers, whatever the exponent; an update therefore ends with a root.
  Array noise;
  int threshold;
  int exponent;
  double floor_share;
  double smoothing;

  /// Returns the magnitudes that are left, and learns from a frame that is mostly noise.
  Array Subtract(const Array& magnitudes) {
    const double signal_norm = MathUtil::linalg_norm(magnitudes);
    const double noise_norm = MathUtil::linalg_norm(noise);
    // One ratio for the whole frame: norms of 10 and 1 give 20 dB. With a noise of zero it is
    // infinite, or NaN for a silent frame, and neither is below the threshold, so the estimate
    // stays zero.
    const double snr = 10 * std::log10(signal_norm * signal_norm / (noise_norm * noise_norm));
    const double alpha = exponent == 1 ? Program::berouti1(snr) : Program::berouti(snr);

    const Array signal_power = MathUtil::array_power(magnitudes, exponent);
    const Array noise_power = MathUtil::array_power(noise, exponent);
    const Array floor = MathUtil::array_multi(noise_power, floor_share);
    Array rest = MathUtil::array_sub(signal_power, MathUtil::array_multi(noise_power, alpha));
    // Bins that fall below the floor are raised to it, which also keeps negative values from the
    // root at the end. With an alpha of 3, a floor share of 0.03 and a noise power of 1, a signal
    // power of 4 leaves 1, but one of 2 would leave -1 and gets 0.03.
    const std::vector<int> low = Program::find_index(MathUtil::array_sub(rest, floor));
    MathUtil::array_indexs_change(rest, MathUtil::get_array_by_indexs(floor, low), low);

    // `rest` is already computed, so the update affects later frames only.
    if (snr < threshold) {
      const Array blend = MathUtil::array_add(MathUtil::array_multi(noise_power, smoothing),
                                              MathUtil::array_multi(signal_power, 1 - smoothing));
      noise = MathUtil::array_power(blend, 1.0 / exponent);
    }
    return MathUtil::array_power(rest, 1.0 / exponent);
  }
};

/// The real signal with these phases and the lower half of these magnitudes.
Array Synthesise(Array magnitudes, const Array& phases) {
  const auto middle = magnitudes.begin() + magnitudes.size() / 2;
  // Mirrors the lower bins, as a real signal needs: of 8 bins, 1, 2 and 3 are copied to 7, 6 and
  // 5, while 0 and 4 stay. The phases come from a real frame and so already have opposite signs in
  // mirrored bins.
  std::reverse_copy(magnitudes.begin() + 1, middle, middle + 1);
  const ComplexArray spectrum = MathUtil::array_array_multi(
      magnitudes, {MathUtil::get_array_cos(phases), MathUtil::get_array_sin(phases)});
  return MathUtil::ifft(spectrum.real, spectrum.img).real;
}

/// Falls by `fall` over 20 dB from 4 at 0 dB, and is constant outside -5 dB to 20 dB.
double OverSubtraction(double snr, double fall, double highest) {
  // NaN would pass both comparisons below and spread through the formula; a factor of 0 subtracts
  // nothing.
  if (std::isnan(snr)) return 0;
  if (snr < -5) return highest;
  if (snr > 20) return 1;
  return 4 - fall * snr / 20;
}

std::optional<double> ParseNumber(std::string_view text) {
  constexpr std::string_view kSpaces = " \t\r";
  // For a blank line the search finds nothing, and `std::min` turns that into removing the whole
  // text. `std::from_chars` then fails on the empty rest.
  text.remove_prefix(std::min(text.find_first_not_of(kSpaces), text.size()));
  text = text.substr(0, text.find_last_not_of(kSpaces) + 1);
  // `std::from_chars` accepts no plus sign. In "+-5" it stays, so that the text is rejected.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

  double number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

[[noreturn]] void ThrowFileError(const std::filesystem::path& path) {
  throw std::system_error(errno, std::generic_category(), path.string());
}

}  // namespace

std::vector<double> Program::ReduceNoise(std::span<const double> data, int framerate,
                                         int /*samples*/, int nfr, int _len_1, int PERC1, int thres,
                                         int expnt, double beta1, double g) {
  // With 16000 samples per second and 25 ms this is 400. The product is 64 bits wide and the
  // quotient is cut to whole samples.
  const std::int64_t length = std::int64_t{framerate} * _len_1 / 1000;
  Require(length >= 2, "a frame must hold at least 2 samples");
  Require(length <= kLongestFrame, "a frame must hold at most 2^29 samples");
  Require(nfr >= 0 && nfr * length <= std::ssize(data),
          "the noise frames must lie inside the data");
  const std::int64_t hop = length - PERC1 * length / 100;
  // An odd length never passes: 401 samples at 50 percent give a hop of 201. As the length is at
  // least 2, this also keeps the hop above 0 for the division below.
  Require(2 * hop == length, "the overlap must be exactly half a frame");
  Require(expnt >= 1, "expnt must be at least 1");
  Require(beta1 >= 0, "beta1 must not be negative");
  Require(g >= 0 && g <= 1, "g must be from 0 to 1");

  // For 1000 samples and a hop of 200 this is 4; the last frame starts at 600 and ends exactly
  // with the data.
  const std::int64_t frames = std::ssize(data) / hop - 1;
  if (frames < 1) return {};

  const Analyser analyser(static_cast<int>(length));
  Subtractor subtractor{analyser.MeanMagnitudes(data, nfr), thres, expnt, beta1, g};
  // Evens out the sum of overlapping windows: for 400 samples the window sums to 215.54, so the
  // gain is 200 / 215.54, or about 0.93.
  const double gain = hop / analyser.WindowGain();
  Array output(frames * hop);
  Array previous(length);
  for (std::int64_t start = 0; start < std::ssize(output); start += hop) {
    const ComplexArray spectrum = analyser.Spectrum(data, start);
    Array frame =
        Synthesise(subtractor.Subtract(MathUtil::array_abs(spectrum)), MathUtil::angle(spectrum));
    // Adds the second half of the previous frame to the first half of this one. Values past the
    // frame length, which come from the padding, are dropped.
    for (int i = 0; i < hop; ++i) output[start + i] = (previous[hop + i] + frame[i]) * gain;
    previous = std::move(frame);
  }
  return output;
}

double Program::berouti(double SNR) { return OverSubtraction(SNR, 3, 5); }

double Program::berouti1(double SNR) { return OverSubtraction(SNR, 2, 4); }

std::vector<int> Program::find_index(std::span<const double> x_list) {
  std::vector<int> indices;
  for (int i = 0; i < std::ssize(x_list); ++i) {
    if (x_list[i] < 0) indices.push_back(i);
  }
  return indices;
}

std::vector<double> Program::ReadData() {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  const std::filesystem::path path = noise_data_dir / "voise_data_or";
  std::ifstream file(path);
  std::vector<double> values;
  for (std::string line; std::getline(file, line);) {
    // Holds for the first line only, since every line read either adds a value or throws. The line
    // number in the message relies on the same rule.
    if (values.empty() && line.starts_with(kByteOrderMark)) line.erase(0, kByteOrderMark.size());
    const std::optional<double> number = ParseNumber(line);
    if (!number) {
      throw std::invalid_argument(
          fmt::format("{}: line {} is not a number", path.string(), values.size() + 1));
    }
    values.push_back(*number * kInputScale);
  }
  // Reading to the end sets `eof`; a file that could not be opened fails without it.
  if (!file.eof()) ThrowFileError(path);
  return values;
}

void Program::RecordParam(int max_len_x, std::vector<float> data_x, int framerate_x, int samples_x,
                          int nfr_x, int _len_1_x, int PERC1_x, int thres_x, int expnt_x,
                          double beta1_x, double g_x) {
  max_len = max_len_x;
  data = std::move(data_x);
  framerate = framerate_x;
  samples = samples_x;
  nfr = nfr_x;
  _len_1 = _len_1_x;
  PERC1 = PERC1_x;
  thres = thres_x;
  expnt = expnt_x;
  beta1 = beta1_x;
  g = g_x;
}

void Program::Main(std::span<const std::string> /*args*/) {
  const std::filesystem::path path = noise_data_dir / "vs_out_log.txt";
  writer.open(path);
  if (!writer) ThrowFileError(path);
  writer.close();
  std::string line;
  std::getline(std::cin, line);
}

void Program::PrintTime(std::string_view /*tag*/) {
  start_time = std::chrono::steady_clock::now().time_since_epoch().count();
  // Zero marks the first timestamp as not yet taken.
  if (or_start_time == 0) or_start_time = start_time;
}

int Program::GetCurTime() {
  // One reading serves all three parts: separate ones disagree when a second ends between them.
  std::timespec now{};
  std::timespec_get(&now, TIME_UTC);
  std::tm local{};
  localtime_r(&now.tv_sec, &local);
  // At 12 min 34.567 s past the hour this is 720000 + 34000 + 567 = 754567. It starts again from 0
  // with each hour.
  return local.tm_min * 60000 + local.tm_sec * 1000 + static_cast<int>(now.tv_nsec / 1000000);
}

}  // namespace Tessark
