#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tessark {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

/// A caller's array to read from, or to fill. A missing array is an error; an empty one is not.
using ByteSource = std::optional<ByteView>;
using ByteTarget = std::optional<std::span<std::uint8_t>>;

/// The `count` bytes of `array` from `offset` on. Throws `std::out_of_range` for a negative number,
/// and `std::invalid_argument` for a missing array or a range past its end, calling it `name`.
template <class Byte>
std::span<Byte> CheckedRange(std::optional<std::span<Byte>> array, int offset, int count,
                             const char* name) {
  if (!array) throw std::invalid_argument("bytes is null");
  if (offset < 0) throw std::out_of_range("offset < 0");
  if (count < 0) throw std::out_of_range("count < 0");
  if (std::int64_t{offset} + count > std::ssize(*array)) {
    throw std::invalid_argument(std::string("The sum of offset and count is greater than the ") +
                                name + " length");
  }
  return array->subspan(offset, count);
}

}  // namespace Tessark
