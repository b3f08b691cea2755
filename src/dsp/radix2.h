#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace Tessark {

/// Throws `std::invalid_argument` unless a radix-2 transform can have `length` points.
inline void RequirePowerOfTwo(std::int64_t length) {
  if (length < 1 || !std::has_single_bit(static_cast<std::uint64_t>(length))) {
    throw std::invalid_argument("the transform length " + std::to_string(length) +
                                " is not a power of two");
  }
}

/// Calls `visit(i, reversed)` for each i below the power of two `n`, where `reversed` is i with its
/// log2(n) bits in the opposite order.
template <class Visit>
void ForEachBitReversal(std::size_t n, Visit visit) {
  std::size_t reversed = 0;
  for (std::size_t i = 0; i < n; ++i) {
    visit(i, reversed);
    // Counting up flips a run of the lowest bits, and so as many of the highest in the reversal.
    reversed ^= n - (n >> (std::countr_one(i) + 1));
  }
}

}  // namespace Tessark
