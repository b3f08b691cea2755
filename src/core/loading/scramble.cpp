#include "core/loading/scramble.h"

#include <algorithm>

namespace Tessark {

void Scramble::Apply(std::span<uint8_t> block, int64_t length, int64_t position) const {
  // Until the remainder wraps round, each key is the one before plus the multiplier.
  const auto step = static_cast<uint8_t>(multiplier);
  for (uint64_t remainder = (length + position + 1) % modulus; !block.empty(); remainder = 0) {
    const size_t run = std::min<uint64_t>(block.size(), modulus - remainder);
    auto key = static_cast<uint8_t>(remainder * step);
    for (uint8_t& byte : block.first(run)) {
      byte ^= key;
      key += step;
    }
    block = block.subspan(run);
  }
}

}  // namespace Tessark
