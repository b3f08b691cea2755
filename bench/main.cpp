// Times every case beside its yardstick and prints the ratios. An argument keeps only the cases
// whose name contains it.

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <string_view>
#include <utility>
#include <vector>

#include "comparison.h"

namespace Bench {
namespace {

constexpr double kSecondsPerRound = 0.1;

std::vector<Comparison>& Comparisons() {
  static std::vector<Comparison> comparisons;
  return comparisons;
}

/// Keeps the cost of the last run, in nanoseconds per item.
class CostReporter : public benchmark::BenchmarkReporter {
 public:
  double cost = 0;

  bool ReportContext(const Context&) override { return true; }

  void ReportRuns(const std::vector<Run>& runs) override {
    const Run& run = runs.front();
    const auto own = run.counters.find(kCostCounter);
    const auto rate = run.counters.find("items_per_second");
    if (own != run.counters.end()) {
      cost = own->second.value;
    } else if (rate != run.counters.end()) {
      cost = 1e9 / rate->second.value;
    } else {
      cost = run.GetAdjustedRealTime();
    }
  }
};

double Measure(const Loop& loop) {
  benchmark::ClearRegisteredBenchmarks();
  benchmark::RegisterBenchmark("case", loop)->UseRealTime()->MinTime(kSecondsPerRound);
  CostReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  return reporter.cost;
}

/// The two loops take turns and the best round of each counts, which keeps other load out.
void Report(const Comparison& comparison) {
  double cost = std::numeric_limits<double>::infinity();
  double yardstick = cost;
  for (int round = 0; round < comparison.rounds; ++round) {
    cost = std::min(cost, Measure(comparison.loop));
    yardstick = std::min(yardstick, Measure(comparison.yardstick_loop));
  }
  const double ratio = cost / yardstick;
  fmt::print("{:<48} {:>13.1f}  {:<36} {:>13.1f} {:>10.3f} {:>8g}{}\n", comparison.name, cost,
             comparison.yardstick, yardstick, ratio, comparison.limit,
             ratio > comparison.limit ? "  missed" : "");
  std::fflush(stdout);
}

}  // namespace

bool Compare(Comparison comparison) {
  Comparisons().push_back(std::move(comparison));
  return true;
}

}  // namespace Bench

int main(int argc, char** argv) {
  const std::string_view filter = argc > 1 ? argv[1] : "";
  fmt::print("{:<48} {:>13}  {:<36} {:>13} {:>10} {:>8}\n", "case", "ns", "yardstick", "ns",
             "ratio", "at most");
  for (const Bench::Comparison& comparison : Bench::Comparisons()) {
    if (comparison.name.find(filter) != std::string::npos) Bench::Report(comparison);
  }
}
