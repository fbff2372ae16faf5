#include "active/solvers.h"

#include <string>

#include "active/lowpass.h"
#include "active/page.h"
#include "toolkit/units.h"

Result SolveActiveLowPass2(const Inputs& in) {
  const Single k = Store(in.Get("k")), tolerance = Store(in.Get("tol")), fc = Store(in.Get("fc"));
  const Single damping = Store(in.Get("d")), c1Farads = Store(in.Get("c1"));
  if (!(k > 1)) return Result::Refuse("k", "must be greater than 1");
  const LowPass2Design d = LowPass2Formulas(k, fc, damping, c1Farads);
  // The capacitors as the table shows them: C1 in whole micro- or
  // nanofarads, C2 = K C1 in C1's unit, then its own unit word.
  Single c1 = 0;
  std::string c1Unit, c2Unit;
  FirstCapShown(c1Farads, c1, c1Unit);
  Single c2 = Store(Int(static_cast<double>(k) * c1 + 0.5f));
  SecondCapUnits(c2, c1Unit, c2Unit);
  const double c1Scale = c1Unit == "Microfarads" ? 1e-6 : 1e-9;
  const double c2Scale = c2Unit == "Microfarads" ? 1e-6 : 1e-9;
  Result r;
  r.AddSnapped("c1", c1Farads, c1 * c1Scale).AddSnapped("c2", static_cast<double>(k) * c1Farads, c2 * c2Scale);
  Single shown[5];
  std::string units[5];
  for (int j = 1; j <= 4; ++j) shown[j] = d.r[j];
  for (int j = 1; j <= 4; ++j) {
    ResUnits(j, shown, units);
    const double scale = units[j] == "Ohms" ? 1 : units[j] == "KilOhms" ? 1e3 : 1e6;
    Single value = 0;
    if (j <= 3) NearestStandardValue(j, shown, value, tolerance);
    else value = Store(Int(shown[j] + 0.5f));
    r.AddSnapped("r" + std::to_string(j), d.r[j], value * scale);
  }
  return r;
}
