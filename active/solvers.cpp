#include "active/solvers.h"

#include <string>

#include "active/lowpass.h"
#include "active/page.h"
#include "toolkit/check_box.h"
#include "toolkit/units.h"

Result SolveActiveLowPass2(const Inputs& in) {
  const Single k = Store(in.Get("k")), tolerance = Store(in.Get("tol")), fc = Store(in.Get("fc"));
  const Single damping = Store(in.Get("d")), c1Farads = Store(in.Get("c1"));
  if (!(k > 1)) return Result::Refuse("k", "must be greater than 1");
  const LowPass2Design d = LowPass2Formulas(k, fc, damping, c1Farads);
  if (!LowPass2Buildable(d)) return Result::Refuse("c1", "is too large: a resistor would be below 1 Ohm");
  // The capacitors as the table shows them: C1 in whole micro- or
  // nanofarads, C2 = K C1 in C1's unit, then its own unit word.
  Single c1 = 0;
  std::string c1Unit, c2Unit;
  FirstCapShown(c1Farads, c1, c1Unit);
  Single c2 = Store(KeepThreeDigits(static_cast<double>(k) * c1, 0));
  SecondCapUnits(c2, c1Unit, c2Unit);
  Result r;
  r.AddSnapped("c1", c1Farads, InBaseUnits(c1, c1Unit)).AddSnapped("c2", static_cast<double>(k) * c1Farads, InBaseUnits(c2, c2Unit));
  for (int j = 1; j <= 4; ++j) {
    Single shown = 0;
    std::string unit;
    if (j <= 3) StandardResistor(d.r[j], tolerance, shown, unit);
    else ExactResistor(d.r[j], shown, unit);
    r.AddSnapped("r" + std::to_string(j), d.r[j], InBaseUnits(shown, unit));
  }
  return r;
}
