#pragma once

#include <cstdint>
#include <span>

namespace Tessark {

/// The key that bundle files are stored under. It keeps out the curious, and no one else.
struct Scramble {
  /// Positive.
  int64_t modulus = 65521;
  int64_t multiplier = 167;

  /// Scrambles or unscrambles a block that lies at `position` in a file of `length` bytes: byte n
  /// of the file is combined with the low bits of ((length + n + 1) mod modulus) x multiplier.
  void Apply(std::span<uint8_t> block, int64_t length, int64_t position) const;
};

}  // namespace Tessark
