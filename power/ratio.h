// The quotient of the amplifier designs.
#pragma once

#include <cmath>
#include <limits>

// a / b; a zero divisor (a standard value that came out as 0 Ohms) gives
// the non-finite value the console shows as a word.
inline double Ratio(double a, double b) {
  if (b != 0) return a / b;
  if (a == 0 || std::isnan(a)) return std::numeric_limits<double>::quiet_NaN();
  return std::numeric_limits<double>::infinity();
}
