/*
 * Designs two notch filters, a Wien bridge and a twin tee, and runs the interactive page for each.
 * The formula functions turn frequencies and a capacitor into resistor values; the refusal
 * functions rerun them on a candidate entry and return a reason, or an empty Refusal when the
 * entry can stand. The pages test entries against these refusals, but take the values they show
 * from the solvers' Result, so a change to a formula here has to stay in step with its solver.
 * Entries are typed in kilohms, nanofarads or microfarads and are scaled to ohms and farads for
 * the solvers.
 */
#include "active/notch.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "active/bandpass.h"
#include "active/check_values.h"
#include "active/page.h"
#include "active/schematics.h"
#include "active/solvers.h"
#include "console/number_form.h"
#include "toolkit/check_box.h"
#include "toolkit/draw.h"
#include "toolkit/entry.h"
#include "toolkit/frame.h"
#include "toolkit/page.h"
#include "toolkit/units.h"

// ---------------------------------------------------------------------------
// Formulas

namespace {

// 1 / (2 pi x 10000), kept in double precision.
constexpr double kWienCapFactor = 1.5915496353799573E-05;
// R1 is advised "HIGH" for a bandwidth of at most this share of the
// center frequency.
constexpr Single kHighR1Bandwidth = 0.1f;
// RF grows with R1 and does not depend on the capacitor: the refusals try
// this one (1 nF).
constexpr Single kAnyWienCap = 1E-09f;
// Twin tee: 10^6 microfarads per farad, the largest resistor on sale
// (500 megohms), and the table's kilohm step.
constexpr int kMicrofaradsPerFarad = 1000000;
constexpr Single kLargestResistorOnSale = 5E+08f;
constexpr double kOhmsPerKilohm = 1000.0;

}  // namespace

// The limit itself counts as narrow: 50 Hz at a 1000 Hz center gives m = 0.05 and "HIGH", 200 Hz
// gives 0.2 and "LOW". A small m makes R2 and RF small fractions of R1, so a high R1 keeps them
// up.
const char* WienBridgeRangeEnd(Single m) { return m <= kHighR1Bandwidth ? "HIGH" : "LOW"; }

// Solves R = 1 / (2 pi f0 C) for C with R fixed at 10000 ohms. The result is in farads: about
// 1.59E-08 at 1000 Hz.
Single WienBridgeSuggestedCap(Single f0) { return Store(kWienCapFactor / f0); }

Single WienBridgeSuggestedNanofarads(Single f0) {
  return Store(KeepThreeDigits(WienBridgeSuggestedCap(f0) * double{1E+09f}, 1));
}

// Works from the ratio m = bw / f0, with r1 in ohms and c in farads. For f0 = 1000, bw = 100 and
// r1 = 100000, m is 0.1, so R2 = 0.1 / 2.9 x 100000, about 3448 ohms, and RF = 0.1 / 5.7 x 100000,
// about 1754 ohms. R depends on c and f0 alone. The divisors reach zero at m = 3 for R2 and m = 2
// for RF, so the bandwidth has to be limited before this is called.
WienBridgeDesign DesignWienBridge(Single f0, Single bw, Single r1, Single c) {
  WienBridgeDesign d;
  d.m = Store(static_cast<double>(bw) / f0);
  const double m = d.m;
  d.r2 = Store(m / (3 - m) * r1);
  d.rf = Store(m / ((2 - m) * 3) * r1);
  d.r = Store(1 / (static_cast<double>(c) * f0 * kTwoPi));
  return d;
}

namespace {

// The largest R1 the page's field takes, in ohms.
constexpr double kLargestWienR1 = 99999000;

}  // namespace

// Tries the largest R1 the field takes: if RF is too small even there, no smaller R1 can help. RF
// is then about m / 6 x 10^8 ohms, so the refusal starts at a ratio m below roughly 6E-08.
Refusal WienBridgeBandwidthRefusal(Single f0, Single bw) {
  if (!::Buildable(DesignWienBridge(f0, bw, Store(kLargestWienR1), kAnyWienCap).rf))
    return {" Bandwidth too narrow: RF would be", " below 1 Ohm for any R1."};
  return {};
}

// Takes R1 in ohms. With m = 0.1, RF is R1 / 57, so an R1 of 50 ohms is refused and one of 60
// passes. R2 needs no test of its own, because it is larger than RF as long as m is below 1.5.
Refusal WienBridgeR1Refusal(Single f0, Single bw, Single r1) {
  if (!::Buildable(r1)) return {" R1 would be below 1 Ohm.", ""};
  if (!::Buildable(DesignWienBridge(f0, bw, r1, kAnyWienCap).rf)) return {" Too small: RF would be below 1 Ohm.", ""};
  return {};
}

Refusal WienBridgeCapRefusal(Single f0, Single c) {
  if (!::Buildable(DesignWienBridge(f0, f0, 1, c).r)) return {" Too large: R would be below 1 Ohm.", ""};
  return {};
}

// The base resistance is 1 / (sqrt(2) pi f0 C), and the other parts are fixed multiples of it or
// of C. For 60 Hz and 0.1 microfarad it is about 37.5 kilohms, which makes R3 and R4 375 kilohms,
// R5 3.75 megohms, R6 56.3 kilohms, R7 7.5 kilohms and R8 3.75 kilohms, with C3 = 0.07 and C4 =
// 0.001 microfarad.
TwinTeeDesign DesignTwinTee(Single f0, Single capMicrofarads) {
  TwinTeeDesign d;
  const Single farads = Store(static_cast<double>(capMicrofarads) * kMicroSingle);
  // The square root of 2 is part of the expression, not a stored value.
  const double root2 = std::pow(2.0, 0.5);
  d.rb = Store(1 / (root2 * farads * f0 * kPi));
  // The design holds its capacitors in microfarads but its resistors in ohms.
  const Single c = Store(static_cast<double>(farads) * kMicrofaradsPerFarad);
  // Each resistor of the table is a multiple of the exact base resistance,
  // so each is moved to its own standard value.
  d.unit = TwinTeeTableUnit(d.rb);
  const double k = d.rb;
  d.r1 = d.rb;
  d.r2 = d.rb;
  d.r3 = Store(k * 10);
  d.r4 = Store(k * 10);
  d.r5 = Store(k * 100);
  d.r6 = Store(k * 1.5f);
  d.r7 = Store(k * 0.2f);
  d.r8 = Store(k * 0.1f);
  d.c1 = c;
  d.c2 = c;
  d.c3 = Store(static_cast<double>(c) * 0.7f);
  d.c4 = Store(static_cast<double>(c) / 100);
  return d;
}

// Adding one half before Int puts the switch at 500 ohms, not 1000: 500 gives 1 and "K Ohm", 499
// gives 0 and "Ohm".
std::string TwinTeeTableUnit(Single rb) { return Int(rb / kOhmsPerKilohm + 0.5f) > 0 ? "K Ohm" : "Ohm"; }

// The table unit only permits kilohms; the value itself must also reach 1000 ohms. In a "K Ohm"
// table 200 ohms is still shown as 200 Ohm, while in an "Ohm" table 40000 ohms stays 40000 Ohm.
void TwinTeeShown(Single ohms, const std::string& tableUnit, Single& shown, std::string& unit) {
  if (tableUnit == "K Ohm" && ohms >= kOhmsPerKilohm) {
    shown = Store(ohms / kOhmsPerKilohm);
    unit = "K Ohm";
  } else {
    shown = ohms;
    unit = "Ohm";
  }
}

// R8 is the smallest resistor (a tenth of the base) and R5 the largest (a hundred times it), so
// these two tests bound all eight. The base must lie between 10 ohms and 5 megohms, which at 60 Hz
// allows about 0.00075 to 375 microfarads. If a multiplier in the design changes, check that R8
// and R5 are still the extremes.
Refusal TwinTeeCapRefusal(Single f0, Single capMicrofarads) {
  const TwinTeeDesign d = DesignTwinTee(f0, capMicrofarads);
  if (!::Buildable(d.r8)) return {" Too large: R8 would be below 1 Ohm.", ""};
  if (!(d.r5 <= kLargestResistorOnSale)) return {" Too small: R5 would pass 500 Megohms.", ""};
  return {};
}

// ---------------------------------------------------------------------------
// Pages

namespace {

constexpr std::string_view kWienBridgeNotchText[] = {
    "In applications requiring deep notches and high Qs, a Wien bridge filter",
    "is a good choice Its design is simple. Since it has few frequency determining ",
    "components, it is easy to adjust the desired notch frequency.",
    "",
    "Qs with the Wien bridge filter are higher than those for twin tee filters",
    "because there is no need for critical balancing between two parallel branch ",
    "networks. Tuning is simple because there is no interaction between null and",
    "frequency determining components. ",
};
constexpr std::string_view kWienBridgeNotchCga[] = {
    " This program designs Wien bridge",
    " notch filters.",
};
constexpr PageText kWienBridgeNotchPage{.title = "Wien Bridge Notch Filters",
                                        .titleColumn = 30,
                                        .lines = kWienBridgeNotchText,
                                        .cgaTitle = " Wien Bridge Notch Filters",
                                        .cgaRow = 16,
                                        .cgaText = kWienBridgeNotchCga};

}  // namespace

// Asks for tolerance, frequencies, R1 and C in that order, because each check uses the entries
// before it: the R1 test needs both frequencies and the C test needs the center frequency.
void WienBridgeNotch(Session& s) {
  StartPage(s, kActiveScreen, kWienBridgeNotchPage, PageDrawing::Both(DrawWienBridgeSchematic));
  // On CGA the short text starts on row 16, so clearing here would wipe it out.
  if (!IsCga(s)) ClearRows(s, 16, 23);
  s.con.PrintLine();
  Single tolerance = 0, f0 = 0, bw = 0;
  InputTolerance(s, CursorRow(s), 2, " Enter resistor tolerance (%): ", tolerance);
  for (;;) {
    InputHere(s, 7, " Enter center frequency (hz): ", f0);
    InputHere(s, 7, " Enter bandwidth (hz): ", bw);
    // Stays empty when the bandwidth is too wide, and so also selects the message below. Either
    // failure asks for both frequencies again.
    Refusal narrow;
    if (!BandwidthTooWide(f0, bw)) {
      narrow = WienBridgeBandwidthRefusal(f0, bw);
      if (!narrow) break;
    }
    ClearRows(s, 16, 23);
    s.con.Bell();
    if (narrow) {
      s.con.Color(14);
      PrintLines(s, {narrow.first, narrow.second});
      s.con.Color(15);
    } else {
      s.con.PrintLine(" Bandwidth must be less than");
      s.con.Bell();
      s.con.PrintLine(" 1/2 the center frequency");
      s.con.Bell();
    }
    s.con.PrintLine();
  }
  const Single m = Store(static_cast<double>(bw) / f0);

  ClearRows(s, 16, 23);
  PrintLines(s, {" Enter R1 in the range of 100 Kilohms", " to 1 Megohm.", "", " Your application requires a value"});
  s.con.PrintLine(std::string(" near the ") + WienBridgeRangeEnd(m) + " end of the range.");
  s.con.PrintLine();
  Single r1 = 0;
  InputChecked(s, CursorRow(s), 5, " Enter R1 (Kilohms): ", r1, YellowMessage(23),
               [&](Single v) { return WienBridgeR1Refusal(f0, bw, Store(v * 1000.0)); });
  const Single r1Typed = r1;
  r1 = Store(r1 * 1000.0);

  ClearRows(s, 16, 23);
  s.con.PrintLine(" The value for C should be close");
  PrintValue(s, " to", WienBridgeSuggestedNanofarads(f0), "Nanofarad.");
  s.con.PrintLine();
  Single c = 0;
  InputChecked(s, CursorRow(s), 5, " Enter the nearest standard value: ", c, YellowMessage(20),
               [&](Single v) { return WienBridgeCapRefusal(f0, TypedNanofarads(v)); });
  const Single typed = c;
  c = TypedNanofarads(c);

  // Standard values picked in ohms, shown in kilohms.
  // R1 and C go to the solver as typed, in kilohms and nanofarads.
  const Result d =
      SolveWienBridgeNotch({{"tol", tolerance}, {"f0", f0}, {"bw", bw}, {"r1", r1Typed * 1000.0}, {"c", typed * 1e-9}});
  const Single r1k = Store(d.Standard("r1") / 1000.0);
  const Single r2k = Store(d.Standard("r2") / 1000.0);
  const Single rfk = Store(d.Standard("rf") / 1000.0);
  const Single rk = Store(d.Standard("r") / 1000.0);
  // From here c is in nanofarads, rounded for display, which is why the check values below
  // multiply it by 1e-9.
  c = Store(KeepThreeDigits(typed, 1));

  ClearRows(s, 16, 23);
  PrintValue(s, " Center frequency =", f0, "hz");
  PrintValue(s, " Notch bandwidth =", bw, "hz");
  PrintValue(s, " R1 = ", r1k, " Kilohms");
  PrintValue(s, " R2 = ", r2k, " Kilohms");
  PrintValue(s, " RF = ", rfk, " Kilohms");
  PrintValue(s, " R  = ", rk, " Kilohms");
  PrintValue(s, " C  =", c, " Nanofarads");
  // The check receives the standard values as shown, scaled back to ohms and farads, rather than
  // the unrounded design. The object is named so that it lives until the function returns, across
  // the wait for the menu.
  const OfferedCheck offer(s, 24,
                           {{"F0", f0},
                            {"BW", bw},
                            {"R1", r1k * 1e3},
                            {"R2", r2k * 1e3},
                            {"RF", rfk * 1e3},
                            {"R", rk * 1e3},
                            {"C", c * 1e-9}});
  WaitForMenu(s);
}

namespace {

// Holds a finished line with its screen row, so that the widths can be measured before anything is
// printed.
struct TableLine {
  int row;
  std::string text;
};

// The resistor column on the left, the R8 and capacitor column on the
// right: at column 21, or further right where a left-hand line needs the
// room, so that no value runs into its neighbour.
void PrintTwinTeeTable(Session& s, const TwinTeeDesign& d, Single tolerance) {
  const auto line = [](std::string_view label, Single value, std::string_view unit) {
    return std::string(label) + FormatNumber(value) + std::string(unit);
  };
  // The standard value is picked in ohms before the unit is chosen, so a resistor just under 1000
  // ohms that rounds up to 1000 can appear as 1 K Ohm.
  const auto resistor = [&](std::string_view label, Single ohms) {
    Single shown = 0;
    std::string unit;
    TwinTeeShown(NearestStandard(ohms, tolerance), d.unit, shown, unit);
    return line(label, shown, unit);
  };
  const auto capacitor = [&](std::string_view label, Single microfarads) {
    Single value = microfarads;
    std::string unit;
    CapUnits(value, unit);
    return line(label, value, unit);
  };
  const TableLine left[] = {{17, resistor(" R1 & R2=", d.r1)},
                            {18, resistor(" R3 & R4=", d.r3)},
                            {19, resistor("      R5=", d.r5)},
                            {20, resistor("      R6=", d.r6)},
                            {21, resistor("      R7=", d.r7)}};
  const TableLine right[] = {{17, resistor("      R8=", d.r8)},
                             {18, capacitor(" C1 & C2=", d.c1)},
                             {19, capacitor("      C3=", d.c3)},
                             {20, capacitor("      C4=", d.c4)}};
  // One column for the whole right side while it fits beside the drawing
  // (column 41 on the EGA screen, 40 on the CGA grid), otherwise each
  // right-hand line just past its own left-hand neighbour.
  size_t column = 21, widest = 0;
  // Text printed from column 1 ends at column size(), so size() + 1 is the first free one.
  for (const TableLine& l : left) column = std::max(column, l.text.size() + 1);
  for (const TableLine& r : right) widest = std::max(widest, r.text.size());
  const size_t lastColumn = IsCga(s) ? 40 : 41;
  // The last column used is column + widest - 1. With the right side at column 25, a widest line
  // of 17 characters ends at 41 and fits the EGA limit; one of 18 does not.
  const bool oneColumn = column + widest - 1 <= lastColumn;
  for (const TableLine& l : left) {
    s.con.Locate(l.row, 1);
    s.con.PrintLine(l.text);
  }
  for (size_t i = 0; i < std::size(right); ++i) {
    // Index i pairs lines on the same row, since both arrays start at row 17 and go down by one.
    // The left array must stay at least as long as the right.
    const size_t own = std::max<size_t>(21, left[i].text.size() + 1);
    s.con.Locate(right[i].row, static_cast<int>(oneColumn ? column : own));
    s.con.PrintLine(right[i].text);
  }
}

// The solver's design in the page's units: R1 is the base resistance.
TwinTeeDesign TwinTeeDesignOf(const Result& r) {
  TwinTeeDesign d;
  d.rb = Store(r.Value("r1"));
  // The unit follows the exact base resistance, before any standard value is picked.
  d.unit = TwinTeeTableUnit(d.rb);
  // The order matters: position k is filled from the solver's value named "r" or "c" followed by k
  // + 1.
  Single* const resistors[] = {&d.r1, &d.r2, &d.r3, &d.r4, &d.r5, &d.r6, &d.r7, &d.r8};
  Single* const capacitors[] = {&d.c1, &d.c2, &d.c3, &d.c4};
  for (size_t k = 0; k < std::size(resistors); ++k) *resistors[k] = Store(r.Value("r" + std::to_string(k + 1)));
  // The solver works in farads; dividing by kMicro gives the microfarads the table expects.
  for (size_t k = 0; k < std::size(capacitors); ++k)
    *capacitors[k] = Store(r.Value("c" + std::to_string(k + 1)) / kMicro);
  return d;
}

}  // namespace

namespace {

constexpr std::string_view kTwinTeeNotchText[] = {
    "Twin tee filters are generally inconvenient to work with because they are",
    "difficult to adjust. Normal variable capacitors have values too low for use",
    "below 5 kHz, and fixed capacitors limit adjustment flexibility. This circuit ",
    "overcomes these problems by using a capacitance multiplier in which the",
    "effective capacitance can be adjusted with a potentiometer. The op amp should",
    "be a FET, at high frequencies C4 is needed to make the pass-frequency more",
    "uniform. The circuit can be adjusted to achieve",
    "a rejection of more than 70 dB.",
};
constexpr std::string_view kTwinTeeNotchCga[] = {
    " This program calculates the components",
    " for a Twin-Tee notch filter. You supply",
    " the frequency of the notch and a value",
    " capacitors C1 and C2",
    "",
};
constexpr PageText kTwinTeeNotchPage{.title = "Twin Tee Notch Filters",
                                     .titleColumn = 30,
                                     .lines = kTwinTeeNotchText,
                                     .cgaTitle = " Twin Tee Notch Filters"};

}  // namespace

// Each pass redraws the page and asks for tolerance and frequency anew. The inner loop repeats
// only the capacitor entry and the design, keeping both; the answer to the last question goes back
// to RepeatPasses.
void TwinTeeNotch(Session& s) {
  RepeatPasses([&] {
    StartPage(s, kActiveScreen, kTwinTeeNotchPage, PageDrawing::Both(DrawTwinTeeSchematic));
    // The short text stands on rows blanked below the drawing.
    ClearRows(s, 14, 23);
    // The page record has no CGA text of its own, so it is printed here, after the clearing.
    if (IsCga(s)) PrintLines(s, kTwinTeeNotchCga);
    Single tolerance = 0, f0 = 0;
    InputTolerance(s, CursorRow(s), 2, " Enter resistor tolerance (%): ", tolerance);
    InputHere(s, 5, " Enter notch frequency (hz): ", f0);

    for (;;) {
      Single cap = 0;
      // Read anew on each round, because the prompt stands on a different row after a table has
      // been shown; the refusal message goes just below it.
      const int capRow = CursorRow(s);
      InputChecked(s, capRow, 5, " Capacitance for C1 - C2 (ufd): ", cap, YellowMessage(capRow + 1),
                   [&](Single v) { return TwinTeeCapRefusal(f0, v); });
      const Inputs design{{"tol", tolerance}, {"f0", f0}, {"c", cap * kMicro}};
      const Result solved = SolveTwinTeeNotch(design);
      const TwinTeeDesign d = TwinTeeDesignOf(solved);

      ClearRows(s, 14, 23);
      PrintValue(s, " For a notch frequency of", f0, "hz");
      PrintValue(s, " and a value of C1/C2 of", d.c1, "ufd");
      s.con.PrintLine(" the component values are:");
      PrintTwinTeeTable(s, d, tolerance);
      // The returned values are dereferenced at once, so code 25 must be one that yields them. The
      // offer ends with each round of the loop, before another capacitor is asked for.
      const OfferedCheck offer(s, 25, *ActiveFilterCheckValues(25, design, solved));
      // Row 22 is the first below the table, whose last line is R7 on row 21. It is cleared again
      // before the second question.
      s.con.Locate(22, 1);
      if (AskYesNo(s, " Another value for C1 and C2 (y/n)?")) continue;
      ClearRows(s, 22, 22);
      return AskYesNo(s, " Change the notch frequency (y/n)?");
    }
  });
}
