/*
 * Turns a solver's inputs and result into the named values the design check reads, all in base
 * units. ActiveFilterCheckValues picks the layout by page code, and helpers fill in the resistor
 * and capacitor tables. Values are first put into the unit a page prints and then converted back,
 * so the check works on the circuit as displayed.
 */
#include "active/check_values.h"

#include <string>

#include "active/notch.h"
#include "active/page.h"
#include "toolkit/check_box.h"
#include "toolkit/units.h"

namespace {

// R1 to R<count> at their standard values, as the band-pass tables print
// them: kilohms from one kilohm on, ohms below.
void AddTableResistors(check::Values& v, const Result& r, int count) {
  // The names must match on both sides: "r1" in the result becomes "R1" for the check.
  // KilohmsOrOhms rescales shown in place, and InBaseUnits undoes it: 4700 ohms becomes 4.7
  // kilohms, then 4700 again.
  for (int k = 1; k <= count; ++k) {
    const std::string name = std::to_string(k);
    Single shown = Store(r.Standard("r" + name));
    std::string unit;
    KilohmsOrOhms(shown, unit);
    v["R" + name] = InBaseUnits(shown, unit);
  }
}

// The twin tee's table: the standard resistors in the table's unit word,
// C1 (= C2), C3 and C4 as CapUnits shows them.
check::Values TwinTeeValues(const Inputs& in, const Result& r) {
  const Single tolerance = in.Stored("tol");
  // The exact R1 chooses one unit word, which all eight resistors then share.
  const std::string tableUnit = TwinTeeTableUnit(Store(r.Value("r1")));
  check::Values v{{"F0", in.Stored("f0")}};
  for (int k = 1; k <= 8; ++k) {
    const std::string name = std::to_string(k);
    Single shown = 0;
    std::string unit;
    TwinTeeShown(NearestStandard(Store(r.Value("r" + name)), tolerance), tableUnit, shown, unit);
    v["R" + name] = InBaseUnits(shown, unit);
  }
  for (int k : {1, 3, 4}) {
    const std::string name = std::to_string(k);
    // The result holds farads; CapUnits expects microfarads and may rescale them again.
    Single shown = Store(r.Value("c" + name) / kMicro);
    std::string unit;
    CapUnits(shown, unit);
    v["C" + name] = InBaseUnits(shown, unit);
  }
  return v;
}

}  // namespace

check::Values ButterworthThompsonCheckValues(Single fc, Single gain, Single mu, const std::array<Single, 4>& r,
                                             Single c1, Single c2) {
  check::Values v{{"FC", fc}, {"G", gain}, {"MU", mu}, {"C1", c1}, {"C2", c2}};
  // The array counts from 0 and the names from 1, so r[0] becomes R1.
  for (size_t k = 0; k < r.size(); ++k) v["R" + std::to_string(k + 1)] = r[k];
  return v;
}

// Codes 21 and 27 are not handled, as those pages collect their values while printing them.
std::optional<check::Values> ActiveFilterCheckValues(int code, const Inputs& in, const Result& r) {
  check::Values v;
  switch (code) {
    case 22:
      v = {{"GBW", in.Stored("gbw")},
           {"F0", in.Stored("f0")},
           {"G", in.Stored("gain")},
           {"Q", in.Stored("q")},
           {"C", r.Value("c")}};
      AddTableResistors(v, r, 5);
      return v;
    case 23:
      v = {{"Q", in.Stored("q")}, {"G", in.Stored("gain")}, {"F0", in.Stored("f0")}, {"C", r.Value("c")}};
      AddTableResistors(v, r, 3);
      return v;
    case 25: return TwinTeeValues(in, r);
    case 26: {
      // R1 and R2 print in kilohms; C1 and C2 as typed, in nanofarads.
      const Single r1 = Store(Store(r.Standard("r1")) / 1000.0), r2 = Store(Store(r.Standard("r2")) / 1000.0);
      return check::Values{{"FC", in.Stored("fc")},
                           {"PSI", in.Stored("psi")},
                           {"RATIO", in.Stored("ratio")},
                           {"R1", r1 * 1e3},
                           {"R2", r2 * 1e3},
                           {"C1", in.Stored("c1", 1e-9) * 1e-9},
                           {"C2", in.Stored("c2", 1e-9) * 1e-9}};
    }
    case 28: {
      // R1 is the entered input impedance and keeps its own value, while R2 to R4 take their
      // standard ones.
      const std::array<Single, 4> parts = {Store(r.Value("r1")), Store(r.Standard("r2")), Store(r.Standard("r3")),
                                           Store(r.Standard("r4"))};
      return ButterworthThompsonCheckValues(in.Stored("fc"), in.Stored("gain"), in.Stored("mu"), parts,
                                            Store(r.Value("c1")), Store(r.Value("c2")));
    }
  }
  return std::nullopt;
}
