#include "dsp/program.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <limits>
#include <sstream>

#include "dsp/signals.h"

namespace Tessark {
namespace {

using namespace testing;
using Samples = std::vector<double>;

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr int kMaxInt = std::numeric_limits<int>::max();

/// Frames of 160 samples, 80 apart.
struct Settings {
  int framerate = 8000;
  int noise_frames = 5;
  int milliseconds = 20;
  int overlap = 50;
  int threshold = 3;
  int exponent = 2;
  double floor = 0.002;
  double smoothing = 0.9;
};

Samples Reduce(const Samples& data, const Settings& s = {}) {
  return Program::ReduceNoise(data, s.framerate, 0, s.noise_frames, s.milliseconds, s.overlap,
                              s.threshold, s.exponent, s.floor, s.smoothing);
}

/// Adds 440 Hz at 8000 samples a second, from the sample `start` on.
Samples WithTone(Samples samples, std::size_t start) {
  for (std::size_t i = start; i < samples.size(); ++i) {
    samples[i] += std::sin(2 * std::numbers::pi * 440 * i / 8000);
  }
  return samples;
}

double SignalToNoise(const Samples& heard, const Samples& clean) {
  double signal = 0;
  double noise = 0;
  for (std::size_t i = 0; i < heard.size(); ++i) {
    signal += clean[i] * clean[i];
    noise += (heard[i] - clean[i]) * (heard[i] - clean[i]);
  }
  return 10 * std::log10(signal / noise);
}

/// The textbook method, bin by bin on the direct transform, for frames of 12 samples.
Samples ReduceDirectly(const Samples& data, const Settings& s) {
  constexpr int kLength = 12, kHop = 6, kBins = 32;
  const auto window = [](int i) { return 0.54 - 0.46 * std::cos(2 * std::numbers::pi * i / 11); };
  const auto spectrum_at = [&](int start) {
    std::vector<std::complex<double>> frame(kBins);
    for (int i = 0; i < kLength; ++i) frame[i] = window(i) * data[start + i];
    return DirectDft(frame, -1);
  };
  double window_sum = 0;
  for (int i = 0; i < kLength; ++i) window_sum += window(i);
  Samples noise(kBins);
  for (int frame = 0; frame < s.noise_frames; ++frame) {
    const auto bins = spectrum_at(frame * kLength);
    for (int k = 0; k < kBins; ++k) noise[k] += std::abs(bins[k]) / s.noise_frames;
  }

  Samples output(data.size() / kHop * kHop);
  for (int start = 0; start + kLength <= std::ssize(data); start += kHop) {
    auto bins = spectrum_at(start);
    double signal_energy = 0, noise_energy = 0;
    for (int k = 0; k < kBins; ++k) {
      signal_energy += std::norm(bins[k]);
      noise_energy += noise[k] * noise[k];
    }
    const double snr = 10 * std::log10(signal_energy / noise_energy);
    const double alpha = s.exponent == 1 ? Program::berouti1(snr) : Program::berouti(snr);
    const double root = 1.0 / s.exponent;
    for (int k = 0; k < kBins; ++k) {
      const double heard = std::pow(std::abs(bins[k]), s.exponent);
      const double hiss = std::pow(noise[k], s.exponent);
      const double left = std::max(heard - alpha * hiss, s.floor * hiss);
      bins[k] = std::polar(std::pow(left, root), std::arg(bins[k]));
      if (snr < s.threshold) noise[k] = std::pow(std::lerp(heard, hiss, s.smoothing), root);
    }
    const auto frame = DirectDft(bins, +1);
    for (int i = 0; i < kLength; ++i) {
      output[start + i] += frame[i].real() / kBins * kHop / window_sum;
    }
  }
  output.resize(output.size() - kHop);
  return output;
}

TEST(ReduceNoise, LiftsAToneOutOfNoise) {
  const Samples clean = WithTone(Samples(16000), 1600);
  const Samples noisy = WithTone(Noise(16000, 0.7), 1600);
  const Samples reduced = Reduce(noisy);
  EXPECT_THAT(reduced, SizeIs(15920));
  EXPECT_GT(SignalToNoise(reduced, clean), SignalToNoise(noisy, clean) + 10);
}

TEST(ReduceNoise, MatchesTheDirectMethodForEachExponent) {
  const Samples noisy = WithTone(Noise(305, 0.4), 150);
  for (int exponent : {1, 2, 3}) {
    const Settings settings{.framerate = 600, .exponent = exponent, .floor = 0.05};
    EXPECT_THAT(Reduce(noisy, settings),
                Pointwise(DoubleNear(1e-10), ReduceDirectly(noisy, settings)))
        << "exponent " << exponent;
  }
}

TEST(ReduceNoise, TakesNothingAwayWhenThereIsNoNoise) {
  EXPECT_THAT(Reduce(Samples(1600)), AllOf(SizeIs(1520), Each(0)));
  const Samples clean = WithTone(Samples(2400), 800);
  // What is lost is the ripple of the overlapping windows.
  EXPECT_GT(SignalToNoise(Reduce(clean), clean), 40);
  EXPECT_GT(SignalToNoise(Reduce(clean, {.noise_frames = 0}), clean), 40);
}

TEST(ReduceNoise, GivesNothingForLessThanAFrame) {
  for (int length : {0, 79, 159}) {
    EXPECT_THAT(Reduce(Noise(length), {.noise_frames = 0}), IsEmpty());
  }
  EXPECT_THAT(Reduce(Noise(160), {.noise_frames = 1}), SizeIs(80));
}

TEST(ReduceNoise, NamesTheConditionThatIsBroken) {
  const std::pair<Settings, const char*> cases[] = {
      {{.framerate = 99}, "at least 2 samples"},
      {{.milliseconds = -20}, "at least 2 samples"},
      {{.framerate = kMaxInt, .milliseconds = kMaxInt}, "at most"},
      {{.noise_frames = 11}, "noise frames"},
      {{.noise_frames = -1}, "noise frames"},
      {{.noise_frames = kMaxInt}, "noise frames"},
      {{.overlap = 25}, "half a frame"},
      {{.overlap = 100}, "half a frame"},
      {{.overlap = kMaxInt}, "half a frame"},
      {{.framerate = 8050}, "half a frame"},
      {{.exponent = 0}, "expnt must"},
      {{.floor = -0.1}, "beta1 must"},
      {{.smoothing = 1.5}, "g must"},
      {{.smoothing = kNan}, "g must"},
  };
  for (const auto& bad : cases) {
    EXPECT_THAT([&] { Reduce(Noise(1759), bad.first); },
                ThrowsMessage<std::invalid_argument>(HasSubstr(bad.second)));
  }
}

TEST(ReduceNoise, OverSubtractsMoreInLouderNoise) {
  const struct {
    double snr, for_powers, for_magnitudes;
  } cases[] = {{-10, 5, 4}, {-5, 4.75, 4.5}, {0, 4, 4}, {20, 1, 2}, {30, 1, 1}, {kNan, 0, 0}};
  for (const auto& [snr, for_powers, for_magnitudes] : cases) {
    EXPECT_EQ(Program::berouti(snr), for_powers) << snr;
    EXPECT_EQ(Program::berouti1(snr), for_magnitudes) << snr;
  }
}

class Harness : public Test {
 protected:
  Harness() {
    std::filesystem::create_directory(folder);
    Program::noise_data_dir = folder;
  }
  ~Harness() override { std::filesystem::remove_all(folder); }

  Samples Read(const std::string& text) {
    std::ofstream(folder / "voise_data_or") << text;
    return Program::ReadData();
  }

  const std::filesystem::path folder = TempDir() + "tessark_noise_" + std::to_string(getpid());
};

TEST_F(Harness, ReadsOneScaledNumberToALine) {
  EXPECT_THROW(Program::ReadData(), std::system_error);
  EXPECT_THAT(Read(""), IsEmpty());
  EXPECT_THAT(Read("\xEF\xBB\xBF-1\r\n +0.5 \n2E-1"), ElementsAre(-22500, 11250, 4500));
  for (const std::string line : {"", " ", "x", "1 2", "1,5", "+-1", "nan", "1e999"}) {
    EXPECT_THAT([&] { Read("1\n" + line + "\n3\n"); },
                ThrowsMessage<std::invalid_argument>(HasSubstr("line 2")))
        << line;
  }
}

TEST_F(Harness, MainEmptiesTheLogAndWaitsForOneLine) {
  Program::noise_data_dir = folder / "missing";
  EXPECT_THROW(Program::Main({}), std::system_error);

  Program::noise_data_dir = folder;
  std::ofstream(folder / "vs_out_log.txt") << "an earlier run";
  std::stringbuf console("first\nsecond\n");
  std::streambuf* const real_console = std::cin.rdbuf(&console);
  EXPECT_NO_THROW(Program::Main({}));
  std::cin.rdbuf(real_console);
  EXPECT_EQ(std::filesystem::file_size(folder / "vs_out_log.txt"), 0);
  EXPECT_EQ(console.sgetc(), 's');
}

TEST_F(Harness, KeepsTheFirstTimestampAndTheLatest) {
  Program::PrintTime("first");
  const std::int64_t first = Program::or_start_time;
  usleep(1000);
  Program::PrintTime("second");
  EXPECT_NE(first, 0);
  EXPECT_EQ(Program::or_start_time, first);
  EXPECT_GT(Program::start_time, first);
}

TEST_F(Harness, CountsMillisecondsWithinTheHour) {
  using namespace std::chrono;
  const auto before = floor<milliseconds>(system_clock::now()).time_since_epoch();
  const milliseconds stamp(Program::GetCurTime());
  const auto after = system_clock::now().time_since_epoch();
  EXPECT_LT(stamp, 1h);
  // Time zones differ by whole quarters of an hour.
  EXPECT_LE((stamp + 1h - before % 1h) % 15min, after - before);
}

}  // namespace
}  // namespace Tessark
