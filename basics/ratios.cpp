/*
 * Computes transformer turns ratios, converts resistor networks between delta and wye, and turns
 * voltage, current and power ratios into decibels. Plain functions on Single values hold the
 * formulas and the rounding; the Solve functions wrap them to read named inputs and return named
 * results; the page functions ask for the entries, call a Solve function and print. Page and
 * solver meet only in those names, so a key such as "zp" has to be spelled alike in both. No state
 * is kept between passes.
 */
#include "basics/ratios.h"

#include <cmath>
#include <string>

#include "basics/cycle.h"
#include "basics/diagram.h"
#include "toolkit/entry.h"
#include "toolkit/frame.h"
#include "toolkit/units.h"

namespace {

// log10 as the program takes it: two natural logarithms and one division.
double Log10(double x) { return std::log(x) / std::log(10.0); }

// Decibels per decade of a voltage or current ratio, and of a power ratio.
constexpr Single kDecibelsPerAmplitudeDecade = 20.0f;
constexpr Single kDecibelsPerPowerDecade = 10.0f;

}  // namespace

// Impedances transform with the square of the turns ratio, hence the root. A step-up gives an n of
// at most 1, where two decimals would leave few digits: 8 to 600 ohms gives 0.1155, while 600 to 8
// ohms gives 8.66. The secondary is the divisor and must not be zero.
Single TurnsRatio(Single primary, Single secondary) {
  const Single n = Store(std::sqrt(static_cast<double>(primary) / secondary));
  return Store(primary <= secondary ? RoundTo(n, 4) : RoundTo(n, 2));
}

// Each wye resistor is the product of two delta resistors over the sum of all three; the one left
// out is rb for r1, ra for r2 and rc for r3. For 10, 20 and 30 ohms the sum is 60, which gives 5,
// 10 and 3.333 ohms.
Wye EquivalentWye(Delta d) {
  // The sum is narrowed to Single before it divides, while the products stay in double. Keeping
  // the sum in double could change the last digit of a result.
  const Single sum = Store(static_cast<double>(d.ra) + d.rb + d.rc);
  return Wye{Store(static_cast<double>(d.ra) * d.rc / sum), Store(static_cast<double>(d.rb) * d.rc / sum),
             Store(static_cast<double>(d.ra) * d.rb / sum)};
}

// Undoes EquivalentWye up to Single rounding. Each delta resistor is p over the wye resistor that
// was formed without it: 5, 10 and 3.333 ohms give p = 100, and so 10, 20 and 30 ohms. The three
// wye values are divisors here, so none of them may be zero.
Delta EquivalentDelta(Wye w) {
  const double r1 = w.r1, r2 = w.r2, r3 = w.r3;
  const Single p = Store(r1 * r2 + r1 * r3 + r2 * r3);
  return Delta{Store(p / r2), Store(p / r1), Store(p / r3)};
}

// Positive when v2 is the larger: 2 V over 1 V gives 20 x 0.30103 = 6.02 dB, and swapping the two
// gives -6.02. The logarithm needs a ratio above zero, so both values must be nonzero and of the
// same sign.
Single VoltageRatioDecibels(Single v2, Single v1) {
  const Single db = Store(kDecibelsPerAmplitudeDecade * Log10(static_cast<double>(v2) / v1));
  return Store(RoundTo(db, 2));
}

// The parameters come in the order i2, i1 as in the voltage version, but the fraction is i1 / i2,
// so i2 = 10 with i1 = 1 gives -20 dB. Swapped arguments change only the sign, which is easy to
// miss.
Single CurrentRatioDecibels(Single i2, Single i1) {
  const Single db = Store(kDecibelsPerAmplitudeDecade * Log10(static_cast<double>(i1) / i2));
  return Store(RoundTo(db, 2));
}

// Power takes 10 per decade because it grows with the square of voltage or current: doubling the
// power gives 3.01 dB, where doubling the voltage gives 6.02.
Single PowerRatioDecibels(Single p2, Single p1) {
  const Single db = Store(kDecibelsPerPowerDecade * Log10(static_cast<double>(p2) / p1));
  return Store(RoundTo(db, 2));
}

Result SolveTransformerTurnsRatio(const Inputs& in) {
  return Result().Add("n", TurnsRatio(in.Stored("zp"), in.Stored("zs")));
}

// The braces fill Delta in its member order ra, rb, rc, so reordering the struct would change
// which entry goes where without an error.
Result SolveDeltaToWye(const Inputs& in) {
  const Wye w = EquivalentWye({in.Stored("ra"), in.Stored("rb"), in.Stored("rc")});
  return Result().Add("r1", w.r1).Add("r2", w.r2).Add("r3", w.r3);
}

Result SolveWyeToDelta(const Inputs& in) {
  const Delta d = EquivalentDelta({in.Stored("r1"), in.Stored("r2"), in.Stored("r3")});
  return Result().Add("ra", d.ra).Add("rb", d.rb).Add("rc", d.rc);
}

Result SolveVoltageRatioDb(const Inputs& in) {
  return Result().Add("db", VoltageRatioDecibels(in.Stored("v2"), in.Stored("v1")));
}
// The inversion happens inside CurrentRatioDecibels, so callers pass i1 and i2 under their own
// names and must not swap them beforehand.
Result SolveCurrentRatioDb(const Inputs& in) {
  return Result().Add("db", CurrentRatioDecibels(in.Stored("i2"), in.Stored("i1")));
}
Result SolvePowerRatioDb(const Inputs& in) {
  return Result().Add("db", PowerRatioDecibels(in.Stored("p2"), in.Stored("p1")));
}

namespace {

// The delta network: RA and RB from the top line down to the two ends of
// the bottom line, RC in the bottom line between them.
// clang-format off
constexpr std::string_view kDelta[8] = {
    "      ─────┬───────────────┬─────",
    "         ┌─┴─┐           ┌─┴─┐",
    "         │   │           │   │",
    "         │RA │           │RB │",
    "         │   │           │   │",
    "         └─┬─┘  ┌─────┐  └─┬─┘",
    "      ─────┴────┤ RC  ├────┴─────",
    "                └─────┘",
};
// clang-format on

// The wye network: R1 and R2 hang from the two top terminals and meet in
// one node, from which R3 runs down to the bottom line.
constexpr std::string_view kWye[11] = {
    "      ─────┬─────     ─────┬─────",
    "         ┌─┴─┐           ┌─┴─┐",
    "         │R1 │           │R2 │",
    "         └─┬─┘           └─┬─┘",
    "           └───────┬───────┘",
    "                 ┌─┴─┐",
    "                 │   │",
    "                 │R3 │",
    "                 │   │",
    "                 └─┬─┘",
    "         ──────────┴──────────",
};

// Both drawings start from column 39; their lines begin with blanks, so
// neither the blanking of columns 1 to 40 under the prompts nor the closing
// question on row 23 touches them.
constexpr int kDrawingColumn = 39;

// Prints one row per index, with the text on the left and the drawing beside it. The pointers
// carry no length, so both arrays must hold at least the given number of entries; an empty left
// entry still gets its drawing line.
void PrintDrawing(Session& s, const std::string_view* drawing, const std::string_view* lefts, int lines) {
  for (int i = 0; i < lines; ++i) PrintBeside(s, lefts[i], kDrawingColumn, drawing[i]);
}

constexpr std::string_view kTransformerTurnsRatioText[] = {
    "This program calculates the turns ratio required for a transformer given",
    "the desired input and output impedance.",
    "",
};
constexpr PageText kTransformerTurnsRatioPage =
    BasicsPageText(" Transformer Turns Ratio ", kTransformerTurnsRatioText, 5);

void TransformerTurnsRatioPage(Session& s) {
  StartPage(s, kBasicsScreen, kTransformerTurnsRatioPage);
  Single zp = 0, zs = 0;
  InputNumber(s, 8, 7, "Enter primary impedance: ", zp);
  InputNumber(s, 9, 7, "Enter secondary impedance: ", zs);
  const Single n = Store(SolveTransformerTurnsRatio({{"zp", zp}, {"zs", zs}}).Value("n"));
  s.con.PrintLine();
  PrintValue(s, "The turns ratio for a transformer with primary impedance of", zp, "ohms");
  s.con.Print("and a secondary impedance of");
  s.con.PrintNumber(zs);
  s.con.Print("ohms is");
  s.con.PrintNumber(n);
  s.con.PrintLine(": 1");
}

constexpr PageText kDeltaToWyePage = BasicsPageText(" Delta to Wye Transformations ", {}, 4);

// The two drawings and the blank line between them take 8 + 1 + 11 = 20 rows, while the prompts
// below have fixed row numbers. A line added to a drawing would therefore shift the picture but
// not the prompts.
void DeltaToWyePage(Session& s) {
  StartPage(s, kBasicsScreen, kDeltaToWyePage);
  // clang-format off
  constexpr std::string_view top[8] = {
      "Very often in the analysis of",
      "circuits it is useful to replace a",
      "Delta (or Pi) network of resistors",
      "by its equivalent Wye (or T)",
      "network. This program converts the",
      "three resistors RA, RB and RC of a",
      "Delta circuit into those of the",
      "equivalent Wye circuit.",
  };
  // clang-format on
  PrintDrawing(s, kDelta, top, 8);
  s.con.PrintLine();
  // PrintDrawing needs an entry for each of the 11 wye lines, so the seven text lines are followed
  // by four empty ones. They leave the left side free beside the end of the drawing.
  constexpr std::string_view bottom[11] = {
      "As far as connections to the",
      "rest of the circuit are concerned,",
      "both networks behave alike. Enter",
      "the values of RA, RB and RC in ohms;",
      "the program calculates the values of",
      "the equivalent Wye circuit's",
      "resistors R1, R2, and R3.",
      "",
      "",
      "",
      "",
  };
  PrintDrawing(s, kWye, bottom, 11);
  Delta d{};
  InputNumber(s, 21, 8, "Enter resistor RA: ", d.ra);
  InputNumber(s, 22, 8, "Enter resistor RB: ", d.rb);
  InputNumber(s, 23, 8, "Enter resistor RC: ", d.rc);
  const Result w = SolveDeltaToWye({{"ra", d.ra}, {"rb", d.rb}, {"rc", d.rc}});
  // Removes the prompts to make room for the results. No Locate follows, so the results start
  // where ClearRows leaves the cursor.
  ClearRows(s, 17, 23);
  s.con.PrintLine("For a Delta to Wye transformation");
  PrintResistance(s, "R1 =", Store(w.Value("r1")));
  PrintResistance(s, "R2 =", Store(w.Value("r2")));
  PrintResistance(s, "R3 =", Store(w.Value("r3")));
}

constexpr PageText kWyeToDeltaPage = BasicsPageText(" Wye to Delta Transformations ", {}, 4);

void WyeToDeltaPage(Session& s) {
  StartPage(s, kBasicsScreen, kWyeToDeltaPage);
  constexpr std::string_view top[11] = {
      "It is often desirable to convert",
      "a Wye (or T) network of resistors",
      "into its equivalent Delta (or Pi)",
      "network, for example to simplify a",
      "bridge circuit. As far as the rest",
      "of the circuit is concerned, both",
      "networks behave alike. Enter the",
      "Wye resistors R1, R2 and R3 in ohms",
      "and the program calculates their",
      "equivalents: RA, RB, and RC.",
      "",
  };
  PrintDrawing(s, kWye, top, 11);
  s.con.PrintLine();
  // No text stands beside the delta drawing here, but PrintDrawing still reads eight entries;
  // these are all empty views.
  constexpr std::string_view none[8] = {};
  PrintDrawing(s, kDelta, none, 8);
  Wye w{};
  InputNumber(s, 21, 8, "Enter resistor R1: ", w.r1);
  InputNumber(s, 22, 8, "Enter resistor R2: ", w.r2);
  InputNumber(s, 23, 8, "Enter resistor R3: ", w.r3);
  const Result d = SolveWyeToDelta({{"r1", w.r1}, {"r2", w.r2}, {"r3", w.r3}});
  ClearRows(s, 17, 23);
  PrintResistance(s, "RA =", Store(d.Value("ra")));
  PrintResistance(s, "RB =", Store(d.Value("rb")));
  PrintResistance(s, "RC =", Store(d.Value("rc")));
}

// The line every decibel page ends with: "The <what> ratio a : b is equal
// to  x dB.".
void PrintRatio(Session& s, std::string_view what, Single a, Single b, Single db) {
  // PrintNumber brings its own blanks around a value, which is why the neighbouring literals
  // mostly have none.
  s.con.Print("The ");
  s.con.Print(what);
  s.con.Print(" ratio");
  s.con.PrintNumber(a);
  s.con.Print(":");
  s.con.PrintNumber(b);
  s.con.Print("is equal to ");
  s.con.PrintNumber(db);
  s.con.PrintLine("dB.");
}

constexpr std::string_view kVoltageRatioDbText[] = {
    "This program converts voltage ratios to dB.",
    "You must enter the voltages V2 and V1.",
};
constexpr PageText kVoltageRatioDbPage = BasicsPageText(" Voltage Ratio ", kVoltageRatioDbText, 4);

void VoltageRatioDbPage(Session& s) {
  StartPage(s, kBasicsScreen, kVoltageRatioDbPage);
  Single v2 = 0, v1 = 0;
  InputNumber(s, 8, 6, "Enter voltage V2: ", v2);
  InputNumber(s, 9, 6, "Enter voltage V1: ", v1);
  PrintRatio(s, "voltage", v2, v1, Store(SolveVoltageRatioDb({{"v2", v2}, {"v1", v1}}).Value("db")));
}

constexpr std::string_view kCurrentRatioDbText[] = {
    "This program converts current ratios to dB. Current values are automatically",
    "inverted to calculate the sign. You must enter the currents I1 and I2",
};
constexpr PageText kCurrentRatioDbPage = BasicsPageText(" Current Ratio ", kCurrentRatioDbText, 4);

void CurrentRatioDbPage(Session& s) {
  StartPage(s, kBasicsScreen, kCurrentRatioDbPage);
  Single i2 = 0, i1 = 0;
  InputNumber(s, 8, 6, "Enter current I2: ", i2);
  InputNumber(s, 9, 6, "Enter current I1: ", i1);
  // i1 goes first so that the printed ratio is the fraction whose logarithm was taken: I2 = 1 and
  // I1 = 10 prints 10 : 1 with 20 dB. In the order of the prompts, the sign would contradict the
  // ratio shown.
  PrintRatio(s, "current", i1, i2, Store(SolveCurrentRatioDb({{"i2", i2}, {"i1", i1}}).Value("db")));
}

constexpr std::string_view kPowerRatioDbText[] = {
    "This program converts power ratios to dB. You must enter the powers P2 and P1.",
};
constexpr PageText kPowerRatioDbPage = BasicsPageText(" Power Ratio ", kPowerRatioDbText, 4);

void PowerRatioDbPage(Session& s) {
  StartPage(s, kBasicsScreen, kPowerRatioDbPage);
  Single p2 = 0, p1 = 0;
  InputNumber(s, 8, 6, "Enter power P2: ", p2);
  InputNumber(s, 9, 6, "Enter power P1: ", p1);
  PrintRatio(s, "power", p2, p1, Store(SolvePowerRatioDb({{"p2", p2}, {"p1", p1}}).Value("db")));
}

}  // namespace

// RepeatPasses takes the page as a callable together with the shared closing question, so a page
// function covers exactly one calculation and starts its entries from zero.
void TransformerTurnsRatio(Session& s) { RepeatPasses(s, kAnotherCalculation, TransformerTurnsRatioPage); }
void DeltaToWye(Session& s) { RepeatPasses(s, kAnotherCalculation, DeltaToWyePage); }
void WyeToDelta(Session& s) { RepeatPasses(s, kAnotherCalculation, WyeToDeltaPage); }
void VoltageRatioDb(Session& s) { RepeatPasses(s, kAnotherCalculation, VoltageRatioDbPage); }
void CurrentRatioDb(Session& s) { RepeatPasses(s, kAnotherCalculation, CurrentRatioDbPage); }
void PowerRatioDb(Session& s) { RepeatPasses(s, kAnotherCalculation, PowerRatioDbPage); }
