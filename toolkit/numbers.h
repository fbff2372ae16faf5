// The number conventions of the calculators: values are stored in single
// precision, expressions are evaluated in double and rounded on store.
//
// In a formula, read the stored inputs into doubles (or write double
// arithmetic explicitly: float * float would be evaluated in single
// precision), write the program's constants as single-precision literals
// with the f suffix (3.14159f is the constant as stored; in a double
// expression it is widened exactly), write a named double-precision
// constant without the suffix, and round every stored result with Store().
#pragma once

#include <cmath>

using Single = float;

// Pi and its relatives as the calculators spell them. A formula keeps the
// spelling it was designed with (6.28 is not 2 x 3.14159, 0.6366198 not
// 2 / 3.14159, 39.47835 not 6.28318 squared in the last place), so each
// spelling has its own name.
constexpr Single kPi = 3.14159f;
constexpr Single kTwoPi = 6.28318f;                 // 2 pi
constexpr Single kFourPi = 12.56636f;               // 4 pi
constexpr Single kFourPiSquared = 39.47835f;        // (2 pi) squared
constexpr Single kOneOverTwoPi = 0.15915507f;       // 1 / (2 pi)
constexpr Single kTwoPiTwoDecimals = 6.28f;         // 2 pi to two decimals
constexpr Single kTwoPiOverTen = 0.628318f;         // 2 pi / 10
constexpr Single kHundredOverTwoPi = 15.915507f;    // 100 / (2 pi)
constexpr Single kTwoOverPi = 0.6366198f;           // 2 / pi
constexpr double kRadiansPerDegree = 0.0174532925;  // pi / 180, in double precision

// The metric steps as the formulas write them, in single precision: a value
// scaled by 1E-06f is multiplied by the stored constant, which is not the
// double 1e-6.
constexpr Single kMilliSingle = 0.001f;  // milli- to base units
constexpr Single kMicroSingle = 1E-06f;  // micro- to base units
constexpr Single kNanoSingle = 1E-09f;   // nano- to base units
constexpr Single kPicoSingle = 1E-12f;   // pico- to base units

// Rounds a double-precision result to the single-precision value it is
// stored as.
inline Single Store(double x) { return static_cast<Single>(x); }

// INT: rounds down to a whole number.
inline double Int(double x) { return std::floor(x); }

// INT(x * 10^k + 0.5) / 10^k: keeps k decimals.
inline double RoundTo(double x, int k) {
  const double p = std::pow(10.0, k);
  return std::floor(x * p + 0.5) / p;
}

// RoundTo(x, k) for a printed part value, except that a positive value
// keeps three significant digits where k decimals would keep fewer (.0531
// stays .0531 with two decimals, not .05; 4.73 stays 4.73 with one).
inline double RoundToDigits(double x, int k) {
  if (x > 0 && std::isfinite(x)) {
    const int lead = static_cast<int>(std::floor(std::log10(x)));  // -1 for .5, -2 for .05
    if (2 - lead > k) return RoundTo(x, 2 - lead);
  }
  return RoundTo(x, k);
}
