#include <fftw3.h>
#include <fmt/core.h>

#include <cstring>
#include <map>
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

/// FFTW's in-place transform of a size, with the buffer that its plan is for.
struct FftwPlan {
  std::shared_ptr<double> work;
  std::shared_ptr<fftw_plan_s> plan;
};

/// Planned by measurement once in a run. Planning anew for each run of the loop made each round
/// time another plan: FFTW picks among plans that differ by a few percent, by timings that a busy
/// machine upsets, and eight plannings of 512 points gave six different plans.
const FftwPlan& PlanFor(int points) {
  static std::map<int, FftwPlan> plans;
  auto found = plans.find(points);
  if (found == plans.end()) {
    std::shared_ptr<double> work(fftw_alloc_real(2 * points), fftw_free);
    auto* values = reinterpret_cast<fftw_complex*>(work.get());
    std::shared_ptr<fftw_plan_s> plan(
        fftw_plan_dft_1d(points, values, values, FFTW_FORWARD, FFTW_MEASURE), fftw_destroy_plan);
    found = plans.emplace(points, FftwPlan{std::move(work), std::move(plan)}).first;
  }
  return found->second;
}

Bench::Loop FftwTransform(int points) {
  return [points](benchmark::State& state) {
    const std::vector<double> input = Noise(2 * points);
    const FftwPlan& fftw = PlanFor(points);
    for (auto _ : state) {
      // One block copy, as ours takes: a copy element by element was a third of the time.
      std::memcpy(fftw.work.get(), input.data(), input.size() * sizeof(double));
      fftw_execute(fftw.plan.get());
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
