#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

namespace Bench {

/// One timed loop. With `SetItemsProcessed`, its cost is taken per item and not per iteration; a
/// counter "cost" takes the place of the time, for what is not measured in time.
using Loop = std::function<void(benchmark::State&)>;

/// A loop that times its items itself, to give their median say, sets this counter to its cost in
/// nanoseconds.
inline constexpr char kCostCounter[] = "cost";

/// A case and the yardstick that it is measured against in the same run.
struct Comparison {
  std::string name;
  Loop loop;
  std::string yardstick;
  Loop yardstick_loop;
  /// The largest ratio of the two costs that we aim for.
  double limit = 0;
  /// How often each is measured; the best round counts.
  int rounds = 5;
};

/// Adds a row to the report. Returns true, so that a file can add its rows as it is initialised.
bool Compare(Comparison comparison);

}  // namespace Bench
