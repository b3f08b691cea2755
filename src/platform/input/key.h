#pragma once

#include "platform/reflect/declarations.h"

namespace Engine {

// clang-format off
/// A key of the keyboard. One that has an ASCII code, for letters the small one's, has that number.
enum class Key {
  kBackspace = '\b', kTab = '\t', kReturn = '\r', kEscape = 27, kSpace = ' ',
  k0 = '0', k1, k2, k3, k4, k5, k6, k7, k8, k9,
  kA = 'a', kB, kC, kD, kE, kF, kG, kH, kI, kJ, kK, kL, kM,
  kN, kO, kP, kQ, kR, kS, kT, kU, kV, kW, kX, kY, kZ,
  kDelete = 127, kLeft, kRight, kUp, kDown, kHome, kEnd, kShift, kControl, kAlt,
};
// clang-format on
void Declare(Enum<Key>& e);

inline constexpr int kKeyCount = static_cast<int>(Key::kAlt) + 1;

}  // namespace Engine
