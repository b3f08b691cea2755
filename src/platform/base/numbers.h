#pragma once

#include <concepts>
#include <cstddef>
#include <limits>
#include <string>

namespace Engine {

[[noreturn]] void ThrowNotAnInteger(double number);
[[noreturn]] void ThrowBadIndex(long long index, size_t count);

/// Whether `ToInt` takes the number as an `Integer`: false for NaN and for a number that it cannot
/// hold.
template <std::integral Integer = int>
bool HoldsInteger(double number) {
  using Limits = std::numeric_limits<Integer>;
  // Both bounds are powers of two (or zero), which a double holds exactly.
  constexpr double kLowest = static_cast<double>(Limits::min());
  constexpr double kBeyond = static_cast<double>(Integer{1} << (Limits::digits - 1)) * 2;
  return number < kBeyond && number - kLowest > -1;
}

/// Truncates toward zero. Throws `NotAnInteger` for a number that `HoldsInteger` refuses. This is
/// the only way from a floating-point number to an integer.
template <std::integral Integer = int>
Integer ToInt(double number) {
  if (!HoldsInteger<Integer>(number)) ThrowNotAnInteger(number);
  return static_cast<Integer>(number);
}

/// `index` as a position among `count` items; throws when it is outside them.
inline size_t CheckIndex(long long index, size_t count) {
  if (static_cast<size_t>(index) >= count) ThrowBadIndex(index, count);
  return static_cast<size_t>(index);
}

/// "True" or "False", as log lines and scripts read a boolean.
inline const char* BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace Engine
