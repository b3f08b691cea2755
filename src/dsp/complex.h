#pragma once

#include <string>
#include <vector>

namespace Tessark {

/// A complex number in double precision. No operation changes its operands.
class Complex {
 public:
  double real = 0;
  double imaginary = 0;

  constexpr Complex() = default;
  constexpr explicit Complex(double dbreal) : real(dbreal) {}
  constexpr Complex(double dbreal, double dbImage) : real(dbreal), imaginary(dbImage) {}

  /// The point of the unit circle at `angle` radians.
  static Complex FromAngle(double angle);

  constexpr double& Real() { return real; }
  constexpr double Real() const { return real; }
  constexpr double& Imaginary() { return imaginary; }
  constexpr double Imaginary() const { return imaginary; }

  constexpr Complex Add(Complex c) const { return {real + c.real, imaginary + c.imaginary}; }
  constexpr Complex Substract(Complex c) const { return {real - c.real, imaginary - c.imaginary}; }
  constexpr Complex Multiply(Complex c) const {
    return {real * c.real - imaginary * c.imaginary, c.real * imaginary + real * c.imaginary};
  }
  constexpr Complex Conjugate() const { return {real, -imaginary}; }

  constexpr Complex operator+(Complex c) const { return Add(c); }
  constexpr Complex operator-(Complex c) const { return Substract(c); }
  constexpr Complex operator*(Complex c) const { return Multiply(c); }
  constexpr bool operator==(const Complex&) const = default;

  /// The distance from zero, computed without a guard against overflow.
  double GetModul() const;
  double GetAngle() const;

  /// One quoted item of a list: `"1.5|-2",` for 1.5 - 2i.
  std::string ToString() const;
};

/// A complex vector split into two arrays, which are meant to be of one length.
struct ComplexArray {
  std::vector<double> real;
  std::vector<double> img;
};

}  // namespace Tessark
