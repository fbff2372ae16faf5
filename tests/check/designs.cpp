/*
 * Builds the map of named values that a design check reads, from fixed example inputs and the
 * parts the calculators' design functions return for them. Codes up to 14 go through Passive and
 * the others through the switch in DesignFor, which hands code 27 to LowPassTwoDesign. Where a
 * design function does not already return the part as it is to be used, small helpers round it: to
 * a standard value, to three digits, or to the printed form. Designs calls DesignFor for a fixed
 * list of codes, so a new calculator needs both a case and a place in that list. The design
 * functions differ in the units they take, while the maps hold SI units, so many cases convert on
 * the way in or out.
 */
#include "tests/check/designs.h"

#include <cmath>
#include <string>

#include "active/bandpass.h"
#include "active/lowpass.h"
#include "active/notch.h"
#include "active/page.h"
#include "passive/formulas.h"
#include "power/class_a.h"
#include "power/opamps.h"
#include "power/supplies.h"
#include "power/timers.h"
#include "tests/power/class_a_stage.h"
#include "toolkit/check_box.h"
#include "toolkit/units.h"

namespace checktest {

namespace {

// A capacitance in microfarads (the formulas' unit) as the page prints it.
double PrintedCap(double microfarads) { return PrintedCapacitance(microfarads * 1e-6); }

// A resistor the active pages print as computed, three digits kept.
double Exact(double ohms) {
  // ExactResistor splits the value into a rounded number and its unit, and InBaseUnits joins them
  // again, so the result is in ohms but keeps the rounding of the page.
  Single shown = 0;
  std::string unit;
  ExactResistor(Store(ohms), shown, unit);
  return InBaseUnits(shown, unit);
}

// The tolerance is in percent, and both figures go through Store first so that the choice is made
// on the values the calculators work with.
double Std(double ohms, double tolerance) { return NearestStandard(Store(ohms), Store(tolerance)); }

check::Values Passive(int code) {
  const Single r = 600, fc = 1000, f1 = 1000, f2 = 3000;
  // The attenuation peak has to lie in the stop band, above the 1000 Hz cutoff for a low pass and
  // below it for a high pass. Both choices give a frequency ratio of 0.8, and so the same m =
  // sqrt(1 - 0.8^2) = 0.6.
  const Single fLow = 1250, fHigh = 800;  // maximum attenuation for the low- and high-pass sections
  check::Values v{{"R", r}};
  // These helpers write straight into v, one for each shape of result, under the key names the
  // check looks up. Capacitances come in microfarads and leave PrintedCap in farads.
  auto cl = [&](CL x) {
    v["C"] = PrintedCap(x.c);
    v["L"] = PrintedInductance(x.l);
  };
  auto lalbc = [&](LaLbC x) {
    v["LA"] = PrintedInductance(x.la);
    v["LB"] = PrintedInductance(x.lb);
    v["C"] = PrintedCap(x.c);
  };
  auto cacbla = [&](CaCbLa x) {
    v["CA"] = PrintedCap(x.ca);
    v["CB"] = PrintedCap(x.cb);
    v["LA"] = PrintedInductance(x.la);
  };
  // The band sections have two edges and no single cutoff, so this helper adds f1 and f2 itself,
  // while fc is set only for codes up to 10.
  auto band = [&](L1L2C1C2 x) {
    v["L1"] = PrintedInductance(x.l1);
    v["L2"] = PrintedInductance(x.l2);
    v["C1"] = PrintedCap(x.c1);
    v["C2"] = PrintedCap(x.c2);
    v["f1"] = f1;
    v["f2"] = f2;
  };
  if (code <= 10) v["fc"] = fc;
  switch (code) {
    case 1: cl(DesignLowPassConstantKPi(r, fc)); break;
    case 2: cl(DesignLowPassConstantKT(r, fc)); break;
    case 3:
      lalbc(DesignLowPassMDerivedT(r, fc, fLow));
      v["finf"] = fLow;
      break;
    case 4:
      lalbc(DesignLowPassMDerivedL(r, fc, fLow));
      v["finf"] = fLow;
      break;
    case 5:
      cacbla(DesignLowPassShuntMDerivedL(r, fc, fLow));
      v["finf"] = fLow;
      break;
    case 6:
      cacbla(DesignLowPassShuntMDerivedPi(r, fc, fLow));
      v["finf"] = fLow;
      break;
    // A high-pass pi has two shunt coils and one series capacitor, so it shares the result shape
    // of the series m-derived low pass. The T section below is its mirror, with two capacitors and
    // one coil.
    case 7: lalbc(DesignHighPassConstantKPi(r, fc)); break;
    case 8: cacbla(DesignHighPassConstantKT(r, fc)); break;
    case 9:
      cacbla(DesignHighPassSeriesMDerivedT(r, fc, fHigh));
      v["finf"] = fHigh;
      break;
    case 10:
      lalbc(DesignHighPassShuntMDerivedPi(r, fc, fHigh));
      v["finf"] = fHigh;
      break;
    case 11: band(DesignBandpassConstantKPi(r, f1, f2)); break;
    case 12: band(DesignBandpassConstantKT(r, f1, f2)); break;
    case 13: band(DesignBandElimConstantKPi(r, f1, f2)); break;
    case 14: band(DesignBandElimConstantKT(r, f1, f2)); break;
  }
  return v;
}

}  // namespace

check::Values LowPassTwoDesign(double fc, double k, double d, double c1, double tolerance, bool printed) {
  // The resistors are worked out from the entered C1 in both modes; only what goes into the map
  // differs.
  const LowPass2Design x = DesignLowPass2(Store(k), Store(fc), Store(d), Store(c1));
  check::Values v{{"FC", fc}, {"K", k}, {"D", d}, {"C1", c1}};
  if (printed) {
    Single shown;
    std::string unit;
    FirstCapShown(Store(c1), shown, unit);
    // Any unit text other than "Microfarads" is read as nanofarads.
    const double scale = unit == "Microfarads" ? 1e-6 : 1e-9;
    v["C1"] = shown * scale;
    // C2 follows from C1 as shown, not as entered, and is rounded in the shown unit before
    // scaling. If 10 nF shows as 10, a gain of 2 gives 20, stored as 20e-9.
    v["C2"] = KeepThreeDigits(k * shown, 0) * scale;
    v["R1"] = Std(x.r1, tolerance);
    v["R2"] = Std(x.r2, tolerance);
    v["R3"] = Std(x.r3, tolerance);
    // R4 keeps three digits of its computed value, whereas the other three resistors move to
    // standard values.
    v["R4"] = Exact(x.r4);
  } else {
    v["C2"] = k * c1;
    // The keys R1 to R4 rely on Resistors() listing the parts in that order.
    for (size_t i = 0; i < 4; ++i) v["R" + std::to_string(i + 1)] = x.Resistors()[i];
  }
  return v;
}

check::Values DesignFor(int code) {
  const Single t = 5;  // resistor tolerance, percent
  if (code <= 14) return Passive(code);
  switch (code) {
    case 21: {
      // The capacitors are written out by hand below, so this table entry must be the same 10 nF;
      // otherwise the resistors would belong to another design.
      const ActiveBandpassDesign x = DesignActiveBandpass(1000, 100, StandardC1Values[1]);
      return {{"F0", 1000},         {"BW", 100},          {"C1", 10e-9},       {"C2", 5e-9},       {"R1", Std(x.r1, t)},
              {"R2", Std(x.r2, t)}, {"R3", Std(x.r3, t)}, {"R4", Exact(x.r4)}, {"R5", Exact(x.r5)}};
    }
    case 22: {
      const double c = 1.5e-9;  // the standard value next to the suggested 1.59 nfd
      // The resistors are computed for the capacitor really fitted, not the suggested one, so only
      // their own rounding moves the response.
      const StateVariableDesign x = DesignStateVariable(1e6f, 1000, 6, 10, Store(c));
      return {{"GBW", 1e6},
              {"F0", 1000},
              {"G", 6},
              {"Q", 10},
              {"C", c},
              {"R1", Std(x.r1, t)},
              {"R2", Std(x.r2, t)},
              {"R3", Std(x.r3, t)},
              {"R4", Std(x.r4, t)},
              {"R5", Std(x.r5, t)}};
    }
    case 23: {
      // This function takes the capacitor in nanofarads, hence 15 here and 15e-9 in the map.
      const MultipleFeedbackDesign x = DesignMultipleFeedback(5, 6, 1000, 15);  // 15 nF beside the suggested 16
      return {{"Q", 5},
              {"G", 6},
              {"F0", 1000},
              {"C", 15e-9},
              {"R1", Std(x.r1, t)},
              {"R2", Std(x.r2, t)},
              {"R3", Std(x.r3, t)}};
    }
    case 24: {
      const double c = 15e-9;  // beside the suggested 15.9 nF
      const WienBridgeDesign x = DesignWienBridge(1000, 100, 470000, Store(c));
      return {{"F0", 1000},         {"BW", 100},          {"C", c},          {"R1", Std(470000, t)},
              {"R2", Std(x.r2, t)}, {"RF", Std(x.rf, t)}, {"R", Std(x.r, t)}};
    }
    case 25: {
      // The capacitor goes in as microfarads, so 0.01 is 10 nF.
      const TwinTeeDesign x = DesignTwinTee(1000, 0.01f);
      check::Values v{{"F0", 1000}, {"C1", PrintedCap(x.c1)}, {"C3", PrintedCap(x.c3)}, {"C4", PrintedCap(x.c4)}};
      for (size_t i = 0; i < 8; ++i) v["R" + std::to_string(i + 1)] = NearestStandard(x.Resistors()[i], t);
      return v;
    }
    case 26: {
      // PSI 0.707, WO/WC 1, 1000 Hz: C1 4.7 nF above the suggested 4.5,
      // C2 2.2 nF below the suggested 2.35.
      const Single psi = 0.707f, w0 = LowPass1NaturalFrequency(1, 1000);
      // Here the capacitors go in as farads, and they must equal the C1 and C2 in the map.
      const LowPass1Design x = DesignLowPass1(psi, w0, 4.7e-9f, 2.2e-9f);
      return {{"FC", 1000},
              {"PSI", psi},
              {"RATIO", 1},
              {"C1", 4.7e-9},
              {"C2", 2.2e-9},
              {"R1", NearestStandard(x.r1, t)},
              {"R2", NearestStandard(x.r2, t)}};
    }
    case 27: return LowPassTwoDesign(1000, 2, 1.41, 10e-9, t, true);
    case 28: {
      // 1000 Hz, gain 2, 10 kilohms in, MU 0; C1 27 nF above the minimum
      // of 23.9, C2 the standard value nearest the suggestion.
      const ButterworthThompsonDesign b = DesignButterworthThompson(1000, 2, 10000, t);
      const double c1 = 27e-9;
      // The order matters: R2 moves to its standard value first, because the suggested C2 and R4
      // are both worked out from the R2 really fitted. The suggestion is in nanofarads, so the
      // standard C2 is scaled by 1e-9.
      const Single r2 = NearestStandard(ButterworthThompsonR2(b.rp, 0, b.w, Store(c1)), t);
      const double c2s = ButterworthThompsonSuggestedC2(r2, b.r3, b.w, Store(c1));
      const double c2 = NearestStandard(Store(c2s), 20) * 1e-9;
      return {{"FC", 1000}, {"G", 2},     {"MU", 0},
              {"C1", c1},   {"C2", c2},   {"R1", 10000},
              {"R2", r2},   {"R3", b.r3}, {"R4", Std(r2 + b.rp, t)}};
    }
    case 31:
    case 32:
    case 33: {
      // The fields are set by position: Vo, Vr, Vp, the low, nominal and high line voltages, then
      // the current. All three supplies share this specification and the same keys.
      const SupplySpec s{12, 3, 1, 105, 117, 130, 1};
      const SupplyDesign x = code == 31   ? DesignTwoDiodeSupply(s)
                             : code == 32 ? DesignBridgeSupply(s)
                                          : DesignDualOutputSupply(s);
      return {{"Vo", 12},  {"Vr", 3}, {"Vp", 1},    {"VL", 105},      {"VN", 117},
              {"VH", 130}, {"I", 1},  {"Vs", x.Vs}, {"C", x.C * 1e-6}};
    }
    case 34: return {{"Vac", 120}, {"Vdc", 12}, {"f", 60}, {"RL", 1000}, {"C", 0.27e-6}};
    case 35:
      // The capacitor goes in as microfarads, and the result is divided by 1000 to give t in
      // seconds.
      return {{"Vu", 20}, {"Vd", 2},       {"Vl", 12},
              {"I", 1},   {"Cs", 4700e-6}, {"t", InterruptHoldUp(20, 2, 12, 1, 4700) / 1000}};
    case 41: {
      // The tolerance goes into the design function, so its resistors are used as returned,
      // without Std.
      const OpAmpDesign x = DesignInvertingAmplifier(t, 10000, 10, 1e6f);
      return {{"G", 10}, {"GBW", 1e6}, {"R1", x.R1}, {"R2", x.R2}, {"R3", x.R3}};
    }
    case 42: {
      const OpAmpDesign x = DesignNonInvertingAmplifier(t, 100000, 11, 1e6f);
      return {{"G", 11}, {"GBW", 1e6}, {"R1", x.R1}, {"R2", x.R2}};
    }
    case 50: {
      // The inputs in the map restate those of this stage and must change together with it.
      const ClassADesign x = DesignClassA(SiliconClassAStage());
      return {{"type", 1},    {"T1", 0},      {"T2", 50},     {"Bmin", 50}, {"Bmax", 200}, {"Vcc", 12},  {"Vce", 5},
              {"Icbo", 1e-8}, {"Imin", 1e-3}, {"Imax", 2e-3}, {"R1", x.R1}, {"R2", x.R2},  {"R3", x.R3}, {"R4", x.R4}};
    }
    case 61: {
      // R starts at zero as the unknown, and the call fills it in from T and C. C is in
      // microfarads, which PrintedCap expects.
      Single T = 0.01f, C = 1, R = 0;
      CompleteMonostable(T, C, R);
      return {{"T", 0.01}, {"C", PrintedCap(C)}, {"R1", Std(R, t)}};
    }
    case 62: {
      Single F = 1000, C = 0.1f, R1 = 0, R2 = 0, D = 25;
      CompleteAstable(F, C, R1, R2, D);
      return {{"F", 1000}, {"D", 25}, {"C", PrintedCap(C)}, {"R1", Std(R1, t)}, {"R2", Std(R2, t)}};
    }
  }
  // A code without a case gives an empty map, which the check then refuses.
  return {};
}

std::vector<Design> Designs() {
  std::vector<Design> all;
  for (int code : {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 21, 22,
                   23, 24, 25, 26, 27, 28, 31, 32, 33, 34, 35, 41, 42, 50, 61, 62})
    all.push_back({code, DesignFor(code)});
  return all;
}

}  // namespace checktest
