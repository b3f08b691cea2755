#include "dsp/complex.h"

#include <fmt/core.h>

#include <cmath>

namespace Tessark {

Complex Complex::FromAngle(double angle) { return {std::cos(angle), std::sin(angle)}; }

double Complex::GetModul() const { return std::sqrt(real * real + imaginary * imaginary); }

double Complex::GetAngle() const { return std::atan2(imaginary, real); }

std::string Complex::ToString() const { return fmt::format("\"{0}|{1}\",", real, imaginary); }

}  // namespace Tessark
