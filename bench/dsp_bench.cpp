#include <fftw3.h>
#include <fmt/core.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "comparison.h"
#include "dsp/kest_fft.h"
#include "dsp/program.h"
#include "dsp/signals.h"

namespace Tessark {
namespace {

// Frames of 20 ms at this rate are 80 samples apart, and are padded to 512 points.
constexpr int kRate = 8000;
constexpr int kHop = 80;
constexpr int kBins = 512;
constexpr int kNoiseFrames = 5;

/// The input is put back before each transform, here and for FFTW, so that it cannot overflow.
Bench::Loop OurTransform(int points) {
  return [points](benchmark::State& state) {
    const ComplexArray input{Noise(points, 1, 1), Noise(points, 1, 2)};
    ComplexArray work;
    for (auto _ : state) {
      work = input;
      benchmark::DoNotOptimize(KestFFT::FFT(work.real, work.img));
    }
  };
}

Bench::Loop FftwTransform(int points) {
  return [points](benchmark::State& state) {
    const std::vector<double> input = Noise(2 * points);
    const std::shared_ptr<double> work(fftw_alloc_real(input.size()), fftw_free);
    auto* values = reinterpret_cast<fftw_complex*>(work.get());
    const std::shared_ptr<fftw_plan_s> plan(
        fftw_plan_dft_1d(points, values, values, FFTW_FORWARD, FFTW_MEASURE), fftw_destroy_plan);
    for (auto _ : state) {
      std::ranges::copy(input, work.get());
      fftw_execute(plan.get());
    }
  };
}

bool CompareWithFftw(int points) {
  return Bench::Compare({fmt::format("dsp: KestFFT, {} points", points), OurTransform(points),
                         "FFTW, measured plan", FftwTransform(points), 5});
}

/// The cost is per sample.
Bench::Loop Reduction(int seconds) {
  return [seconds](benchmark::State& state) {
    const std::vector<double> data = Noise(seconds * kRate);
    for (auto _ : state) {
      benchmark::DoNotOptimize(
          Program::ReduceNoise(data, kRate, 0, kNoiseFrames, 20, 50, 3, 2, 0.002, 0.9));
    }
    state.SetItemsProcessed(state.iterations() * data.size());
  };
}

/// A frame costs one transform each way. The few of the noise frames are left out.
void TransformsOfReduction(benchmark::State& state) {
  ComplexArray work{Noise(kBins, 1, 1), Noise(kBins, 1, 2)};
  for (auto _ : state) {
    KestFFT::FFT(work.real, work.img);
    KestFFT::IFFT(work.real, work.img);
  }
  state.SetItemsProcessed(state.iterations() * kHop);
}

const bool kAdded = CompareWithFftw(512) && CompareWithFftw(4096) &&
                    Bench::Compare({"dsp: ReduceNoise, a sample of 2 s", Reduction(2),
                                    "its transforms", TransformsOfReduction, 8}) &&
                    Bench::Compare({"dsp: ReduceNoise, a sample of 32 s", Reduction(32),
                                    "a sample of 2 s", Reduction(2), 1.25});

}  // namespace
}  // namespace Tessark
