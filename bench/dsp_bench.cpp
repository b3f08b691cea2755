#include <fftw3.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <limits>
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

/// Transforms in a timed batch: enough that reading the clock is lost in them.
constexpr int kBatch = 32;

/// The cost of `transform` in a batch of them.
template <class Transform>
double CostInBatch(const Transform& transform) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kBatch; ++i) transform();
  const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
  return took.count() / kBatch;
}

/// Runs `transform` in batches, one to an iteration, and gives the best batch's cost. A transform
/// takes a microsecond or so, and on a busy machine the average of a round takes in whatever else
/// ran beside it, which moved the ratio by a tenth from one run to the next.
template <class Transform>
void TimeBestBatch(benchmark::State& state, const Transform& transform) {
  double best = std::numeric_limits<double>::infinity();
  for (auto _ : state) best = std::min(best, CostInBatch(transform));
  state.counters[Bench::kCostCounter] = best;
}

/// The input is put back before each transform, here and for FFTW, so that it cannot overflow.
Bench::Loop OurTransform(int points) {
  return [points](benchmark::State& state) {
    const ComplexArray input{Noise(points, 1, 1), Noise(points, 1, 2)};
    ComplexArray work = input;
    TimeBestBatch(state, [&] {
      work = input;
      benchmark::DoNotOptimize(KestFFT::FFT(work.real, work.img));
    });
  };
}

/// FFTW's in-place transform of a size, with the buffer that its plan is for.
struct FftwPlan {
  std::shared_ptr<double> work;
  std::shared_ptr<fftw_plan_s> plan;
};

/// Planned by measurement, several times over, once in a run; the fastest plan is kept. FFTW
/// picks among plans by timings that a busy machine upsets: eight plannings of 512 points gave six
/// different plans, and runs that kept the one plan that they made differed by a quarter.
const FftwPlan& PlanFor(int points) {
  constexpr int kPlannings = 8;
  constexpr int kTimings = 200;
  static std::map<int, FftwPlan> plans;
  auto found = plans.find(points);
  if (found != plans.end()) return found->second;

  std::shared_ptr<double> work(fftw_alloc_real(2 * points), fftw_free);
  auto* values = reinterpret_cast<fftw_complex*>(work.get());
  std::shared_ptr<fftw_plan_s> fastest;
  double least = std::numeric_limits<double>::infinity();
  for (int planning = 0; planning < kPlannings; ++planning) {
    fftw_forget_wisdom();
    std::shared_ptr<fftw_plan_s> plan(
        fftw_plan_dft_1d(points, values, values, FFTW_FORWARD, FFTW_MEASURE), fftw_destroy_plan);
    std::fill_n(work.get(), 2 * points, 0.0);
    double cost = std::numeric_limits<double>::infinity();
    for (int i = 0; i < kTimings; ++i) {
      cost = std::min(cost, CostInBatch([&] { fftw_execute(plan.get()); }));
    }
    if (cost < least) {
      least = cost;
      fastest = plan;
    }
  }
  return plans.emplace(points, FftwPlan{std::move(work), std::move(fastest)}).first->second;
}

Bench::Loop FftwTransform(int points) {
  return [points](benchmark::State& state) {
    const std::vector<double> input = Noise(2 * points);
    const FftwPlan& fftw = PlanFor(points);
    TimeBestBatch(state, [&] {
      // One block copy, as ours takes: a copy element by element was a third of the time.
      std::memcpy(fftw.work.get(), input.data(), input.size() * sizeof(double));
      fftw_execute(fftw.plan.get());
    });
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
