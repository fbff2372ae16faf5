#include "toolkit/units.h"

#include <cmath>

namespace {

constexpr Single kHundredth = 0.01f;
constexpr Single kTenth = 0.1f;

}  // namespace

void CapUnits(Single& value, std::string& unit) {
  unit = "ufd";
  if (value < kHundredth) {
    value = Store(value * 1000.0);
    unit = "nfd";
    if (value < 1) {
      value = Store(value * 1000.0);
      unit = "pfd";
    }
  }
  value = Store(RoundToDigits(value, 2));
}

void IndUnits(Single& value, std::string& unit) {
  unit = "h";
  if (value < kTenth) {
    value = Store(value * 1000.0);
    unit = "mh";
    if (value < 1) {
      value = Store(value * 1000.0);
      unit = "uh";
    }
  }
  value = Store(RoundToDigits(value, 2));
}

void FreqUnits(Single& value, std::string& unit, FreqSpelling spelling) {
  const bool basic = spelling == FreqSpelling::Basic;
  unit = "Hz";
  if (value > 1000) {
    value = Store(value / 1000.0);
    unit = basic ? "Khz" : "KHz";
    if (value > 1000) {
      value = Store(value / 1000.0);
      unit = basic ? "Mhz" : "MHz";
    }
  }
}

void TimeUnits(Single time, Single& shown, std::string& unit) {
  shown = time;
  unit = "SECONDS";
  if (shown < kTenth) {
    shown = Store(shown * 1000.0);
    unit = "MILLISECONDS";
    if (shown < kTenth) {
      shown = Store(shown * 1000.0);
      unit = "MICROSECONDS";
    }
  }
}

void ResUnits(int i, Single values[], std::string units[]) {
  if (values[i] >= 1000000) {
    values[i] = Store(values[i] / 1000000.0);
    units[i] = " MegOhms";
  } else if (values[i] > 1000) {
    values[i] = Store(values[i] / 1000.0);
    units[i] = "KilOhms";
  } else {
    units[i] = "Ohms";
  }
}

Single NearestStandard(Single value, Single tolerance) {
  // A logarithm needs a positive, finite value; anything else has no
  // standard neighbour and is handed back as it is.
  if (!(value > 0) || !std::isfinite(value) || !std::isfinite(tolerance)) return value;
  Single A[6] = {0, 0, 0, 0, 0, 0};
  double x = value;
  const double T = tolerance;
  A[4] = Store(Int(1.5f * T + 1 + 0.004f * T * T) * 0.0119927f);
  // A tolerance of 0 still selects the finest series (192 a decade); only a
  // step of 0 or less has no series.
  if (!(A[4] > 0)) return value;
  A[3] = Store(Int(std::log(x) / std::log(10.0) - Int(2.2f - 3.0 * A[4])));
  x = x / std::pow(10.0, A[3]);
  for (int j = 1; j <= 2; ++j) {
    A[j] = Store(Int(std::exp((Int(std::log(x) / A[4]) + j - 1) * A[4]) + 0.5f));
    const double a = A[j];
    A[5] = Store(a * a * a * 0.0000188f - a * a * 0.00335f + (a * 0.164f - 1.284f));
    A[j] = Store(A[j] + Int(Int(3.0 * A[4] + 0.8f) * A[5]));
  }
  // m is 1 below the geometric mean of the two candidates, 2 from it on.
  const double m = Int(x / std::sqrt(static_cast<double>(A[1]) * A[2]) + 1);
  const Single chosen = m >= 2 ? A[2] : A[1];
  // Scale back to the decade keeping the series value's digits: at or above
  // the whole-number decade this is the rounded product, below it (4.7 ohms,
  // 0.47 microfarads) a division, so 47 and a decade of -1 is 4.7, not 5.
  if (A[3] >= 0) return Store(Int(chosen * std::pow(10.0, A[3]) + 0.5f));
  return Store(chosen / std::pow(10.0, -A[3]));
}

void NearestStandardValue(int i, const Single values[], Single& result, Single tolerance) {
  result = NearestStandard(values[i], tolerance);
}
