/*
 * Gathers the values the circuit check reads from a solved design, under the check's own names.
 * Capacitors and inductors first go through the printers' unit conversion, so the check sees the
 * parts as printed. Passive codes share one loop over the outputs, the other covered codes are
 * mapped by hand, and the rest give an empty result.
 */
#include "catalogue/design_check.h"

#include <string>

#include "toolkit/units.h"

namespace {

// The parts of the passive sections as the printers show them: two
// decimals in the unit word's unit.
double PrintedCap(double farads) {
  // The conversion starts from microfarads, hence 1e6; 4.7 with the unit nfd goes back as 4.7e-9
  // farads.
  Single v = Store(farads * 1e6);
  std::string unit;
  CapUnits(v, unit);
  return v * (unit == "ufd" ? 1e-6 : unit == "nfd" ? 1e-9 : 1e-12);
}

double PrintedInd(double henries) {
  Single v = Store(henries);
  std::string unit;
  IndUnits(v, unit);
  return v * (unit == "h" ? 1 : unit == "mh" ? 1e-3 : 1e-6);
}

std::string Upper(std::string s) {
  for (char& ch : s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return s;
}

}  // namespace

std::optional<check::Values> CheckValues(const Calculator& calc, const Inputs& in, const Result& r) {
  check::Values v;
  const int code = calc.code;
  if (code >= 1 && code <= 14) {
    v["R"] = in.Get("r");
    for (const char* f : {"fc", "finf", "f1", "f2"})
      if (in.Has(f)) v[f] = in.Get(f);
    // The first letter picks the kind of part: ca is a capacitor, la an inductor, stored as CA and
    // LA.
    for (const Output& o : r.outputs)
      v[Upper(o.name)] = o.name[0] == 'c' ? PrintedCap(o.Built()) : PrintedInd(o.Built());
    return v;
  }
  switch (code) {
    case 27:
      v = {{"FC", in.Get("fc")}, {"K", in.Get("k")}, {"D", in.Get("d")}};
      for (const char* p : {"c1", "c2", "r1", "r2", "r3", "r4"}) v[Upper(p)] = r.Standard(p);
      return v;
    case 41:
    case 42:
      v = {{"G", in.Get("gain")}, {"GBW", in.Get("gbw")}, {"R1", r.Standard("r1")}, {"R2", r.Standard("r2")}};
      if (code == 41) v["R3"] = r.Standard("r3");
      return v;
    case 61: return check::Values{{"T", r.Value("t")}, {"C", PrintedCap(r.Value("c"))}, {"R1", r.Standard("r")}};
    case 62:
      return check::Values{{"F", r.Value("f")}, {"D", r.Value("d")}, {"C", PrintedCap(r.Value("c"))},
                           {"R1", r.Standard("r1")}, {"R2", r.Standard("r2")}};
  }
  return std::nullopt;
}
