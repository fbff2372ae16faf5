/*
 * Designs inverting and non-inverting op-amp stages, both as solvers and as interactive pages. A
 * design function works out exact resistors in ohms, swaps them for standard values and takes gain
 * and bandwidth from those; it rejects nothing itself. A refusal function then judges the finished
 * design, and the order of its tests settles which entry is blamed. The solvers chain the two and
 * pack a Result. The pages apply the same rules while the user types, so their final solver call
 * is printed without a test for refusal.
 */
#include "power/opamps.h"

#include <cmath>
#include <string>

#include "power/page.h"
#include "power/ratio.h"
#include "toolkit/check_box.h"
#include "toolkit/draw.h"
#include "toolkit/entry.h"
#include "toolkit/field.h"
#include "toolkit/frame.h"
#include "toolkit/units.h"

namespace {

constexpr std::string_view kBackToMenu = " Any key to return to OP amp Menu";

// A refused entry: row 24 blanked, the reason on it, then the bell.
constexpr RefusalShow kRefusalRow{.blankFrom = 24, .blankTo = 24, .row = 24, .bells = RefusalBells::After};

// The refusal a design check gives, shown on its row; none when accepted.
Refusal Shown(const OpAmpRefusal* why) { return why == nullptr ? Refusal{} : Refusal{why->message}; }

// " R 1 = 10 KilOhms": the resistor table row i, as scaled by ResUnits.
void PrintResistorRow(Session& s, int i, Single R[], std::string U[]) {
  // The scaling is done in the caller's arrays, so R[i] is no longer in ohms afterwards and must
  // be read together with U[i]. The inverting page does so when it prints R[1] again as the input
  // impedance.
  ResUnits(i, R, U);
  PrintIndexed(s, " R", i, R[i], U[i]);
}

}  // namespace

// For R1 = 10000 and a gain of 10 the exact R2 is 100000 and R3 about 9091 ohms. If the standard
// values keep the ratio at 10, an amplifier of 1000000 hertz gives 1000000 / 11, about 90909
// hertz.
OpAmpDesign DesignInvertingAmplifier(Single tolerance, Single R1, Single gain, Single gbw) {
  OpAmpDesign d;
  d.R1 = R1;
  d.R2 = Store(static_cast<double>(R1) * gain);
  // R3 is taken from the exact pair, so this stays ahead of the standard picks. An R2 of zero
  // makes the sum infinite and R3 zero, and the refusal check turns such a design down.
  d.R3 = Store(1 / (1 / static_cast<double>(d.R1) + 1 / static_cast<double>(d.R2)));
  d.R1raw = d.R1;
  d.R2raw = d.R2;
  d.R3raw = d.R3;
  d.R1 = NearestStandard(d.R1raw, tolerance);
  d.R2 = NearestStandard(d.R2raw, tolerance);
  d.R3 = NearestStandard(d.R3raw, tolerance);
  // Adding 0.5 before Int rounds to two decimals: 4700 over 1500 gives 313.33, then 313.83, 313
  // and finally 3.13. A ratio below 0.005 ends as 0.
  d.gain = Store(Int(Ratio(d.R2, d.R1) * 100 + 0.5f) / 100);
  d.bandwidth = Store(gbw / (static_cast<double>(d.gain) + 1));
  return d;
}

// R2 = 100000 and a gain of 11 give R1 = 100000 / 10 = 10000. The gain is then read back as (R1 +
// R2) / R1, here 11, and the bandwidth is gbw divided by that rounded figure.
OpAmpDesign DesignNonInvertingAmplifier(Single tolerance, Single R2, Single gain, Single gbw) {
  OpAmpDesign d;
  d.R2 = R2;
  // The gain must be above 1: at exactly 1 the divisor is zero and Ratio returns infinity, and
  // below 1 the resistor turns negative. Both callers reject such gains first.
  d.R1 = Store(Ratio(R2, static_cast<double>(gain) + (-1)));
  d.R1raw = d.R1;
  d.R2raw = d.R2;
  d.R1 = NearestStandard(d.R1raw, tolerance);
  d.R2 = NearestStandard(d.R2raw, tolerance);
  d.gain = Store(Int(Ratio(static_cast<double>(d.R1) + d.R2, d.R1) * 100 + 0.5f) / 100);
  d.bandwidth = Store(Ratio(gbw, d.gain));
  return d;
}

namespace {

constexpr OpAmpRefusal kR1Small{"r1", " R1 must be at least 2 Ohms.",
                                "must be at least 2 ohms: r3, r1 in parallel with r2, must be an ohm"};
constexpr OpAmpRefusal kR2Small{"r2", " R2 must be at least 1 Ohm.", "must be at least 1 ohm"};
// A calculated resistor that comes out too small is charged to the gain, because the resistor the
// user typed has already passed its own test by then.
constexpr OpAmpRefusal kGainR1{"gain", " The gain makes R1 less than 1 Ohm.", "makes r1 less than 1 ohm"};
constexpr OpAmpRefusal kGainR2{"gain", " The gain makes R2 less than 1 Ohm.", "makes r2 less than 1 ohm"};
constexpr OpAmpRefusal kGainR3{"gain", " The gain makes R3 less than 1 Ohm.", "makes r3 less than 1 ohm"};
constexpr OpAmpRefusal kGainZero{"gain", " The gain must be at least .01", "must be at least .01"};

// The keys r1 to r3 are the ones the pages rebuild from a loop index. r3 is added only for three
// resistors.
Result FromDesign(const OpAmpDesign& d, int resistors) {
  Result r;
  r.AddSnapped("r1", d.R1raw, d.R1).AddSnapped("r2", d.R2raw, d.R2);
  if (resistors == 3) r.AddSnapped("r3", d.R3raw, d.R3);
  return r.Add("gain", d.gain).Add("bandwidth", d.bandwidth);
}

}  // namespace

const OpAmpRefusal* InvertingAmplifierRefusal(const OpAmpDesign& d) {
  // The tests read the standard values and are written as negated comparisons so that a NaN is
  // refused as well. At a gain of 1, R3 is half of R1, hence the doubled limit here.
  if (!(d.R1 >= 2 * kSmallestResistor)) return &kR1Small;
  if (!(d.R2 >= kSmallestResistor)) return &kGainR2;
  if (!(d.R3 >= kSmallestResistor)) return &kGainR3;
  // Large R1 with a tiny gain gets this far: 1000000 and 1 ohm pass as resistors, yet their ratio
  // rounds to 0.00.
  if (!(d.gain > 0) || !std::isfinite(d.gain)) return &kGainZero;
  return nullptr;
}

const OpAmpRefusal* NonInvertingAmplifierRefusal(const OpAmpDesign& d) {
  if (!(d.R2 >= kSmallestResistor)) return &kR2Small;
  if (!(d.R1 >= kSmallestResistor)) return &kGainR1;
  return nullptr;
}

Result SolveInvertingAmplifier(const Inputs& in) {
  const OpAmpDesign d =
      DesignInvertingAmplifier(Store(in.Get("tol")), Store(in.Get("r1")), Store(in.Get("gain")), Store(in.Get("gbw")));
  if (const OpAmpRefusal* why = InvertingAmplifierRefusal(d)) return Result::Refuse(why->input, why->rule);
  return FromDesign(d, 3);
}

// The gain is tested before the design is worked out, since R1 is a division by the gain less one.
Result SolveNonInvertingAmplifier(const Inputs& in) {
  const Single gain = Store(in.Get("gain"));
  // A gain of 1 or less has no input-leg resistor.
  if (!(gain > 1)) return Result::Refuse("gain", "must be greater than 1");
  const OpAmpDesign d =
      DesignNonInvertingAmplifier(Store(in.Get("tol")), Store(in.Get("r2")), gain, Store(in.Get("gbw")));
  if (const OpAmpRefusal* why = NonInvertingAmplifierRefusal(d)) return Result::Refuse(why->input, why->rule);
  return FromDesign(d, 2);
}

// Rounding comes after the change of unit, so the one decimal kept belongs to the number shown:
// 90909 hertz expressed in kilohertz becomes 90.9.
void ShownBandwidth(Single hertz, Single& shown, std::string& unit) {
  shown = hertz;
  FreqUnits(shown, unit);
  shown = Store(RoundTo(shown, 1));
}

namespace {

constexpr std::string_view kInvertingAmplifierText[] = {
    "The basic operational amplifier circuit is an inverting amplifier where the",
    "closed-loop gain is determined by the ratio of the input resistor R1 and the",
    "feedback resistor R2. The input impedance is equal to R1 and the closed-loop",
    "bandwidth is equal to the unity-gain frequency of the operational amplifier",
    "divided by one plus the closed-loop gain.",
};
constexpr std::string_view kInvertingAmplifierShort[] = {
    " This program designs inverting OP amps.",
    " You must enter the gain (Vout/Vin), the",
    " input impedance, % tolerance of the",
    " resistors and the unity gain bandwidth",
};
constexpr PageText kInvertingAmplifierPage{.title = "Inverting Operational Amplifier",
                                           .titleColumn = 25,
                                           .lines = kInvertingAmplifierText,
                                           .cgaTitle = " Inverting Operational Amplifiers",
                                           .cgaRow = 13,
                                           .cgaText = kInvertingAmplifierShort,
                                           .cgaTextEverywhere = true};

}  // namespace

void InvertingAmplifier(Session& s) {
  Single R[7] = {0, 0, 0, 0, 0, 0, 0};
  std::string U[7];
  StartPage(s, kSchematicScreen, kInvertingAmplifierPage, {DrawInvertingEga, DrawInvertingCga});
  Single T = 0, G = 0, GBW = 0;
  InputTolerance(s, 19, 2, " Enter resistor tolerance (%): ", T);
  // Each entry is checked on the design so far: a resistor below an ohm,
  // or a gain that rounds to 0, is refused on row 24 and asked again.
  // R3 is R1 in parallel with R2, so below 2 ohms no gain of 1 or more
  // keeps it at an ohm.
  InputChecked(s, 20, 7, " Enter input impedance (Ohms): ", R[1], kRefusalRow, [&](Single r1) {
    // The nearest standard value is tested, not the typed one, so the tolerance has to be entered
    // first.
    return NearestStandard(r1, T) >= 2 * kSmallestResistor ? Refusal{} : Refusal{kR1Small.message};
  });
  // A trial design is run on each gain typed. The bandwidth has not been asked for yet, and 1 can
  // stand in because no refusal test reads it.
  InputChecked(s, 21, 4, " Enter DC gain: ", G, kRefusalRow, [&](Single gain) {
    return Shown(InvertingAmplifierRefusal(DesignInvertingAmplifier(T, R[1], gain, 1)));
  });
  InputNumber(s, 22, 3, " Unity gain bandwidth (741=1 Mhz): ", GBW);
  GBW = Store(GBW * kMega);  // megahertz typed
  ClearRows(s, 13, 24);
  const Inputs in{{"tol", T}, {"r1", R[1]}, {"gain", G}, {"gbw", GBW}};
  // The entries have already passed the same refusal rules, and the bandwidth entered since has no
  // part in them.
  const Result d = SolveInvertingAmplifier(in);
  const OfferedCheck offer(s, 41, in, d);
  s.con.PrintLine(" For an inverting operational amplifier");
  s.con.PrintLine();
  // The typed R[1] is overwritten with its standard value, so the input impedance printed below is
  // that of the resistor to be fitted.
  for (int i = 1; i <= 3; ++i) {
    R[i] = Store(d.Standard("r" + std::to_string(i)));
    PrintResistorRow(s, i, R, U);
  }
  s.con.PrintLine();
  PrintValue(s, " The input impedance is:", R[1], U[1]);
  PrintValue(s, " The actual DC gain is:", Store(d.Value("gain")), "");
  Single BW = 0;
  std::string unit;
  ShownBandwidth(Store(d.Value("bandwidth")), BW, unit);
  PrintValue(s, " Closed loop bandwidth is:", BW, unit);
  WaitAnyKey(s, kBackToMenu);
}

namespace {

constexpr std::string_view kNonInvertingAmplifierText[] = {
    "The Non-Inverting operational amplifier is a high input impedance circuit.",
    "This circuit gives a closed-loop gain equal to the ratio of the sum of R1 and",
    "R2 to R1. The closed-loop bandwidth at 3 DB is equal to the amplifier unity-gain",
    "frequency divided by the closed-loop gain.",
    "",
    "The amplifier output will go into saturation if the input is allowed to float.",
    "",
};
// clang-format off
constexpr std::string_view kNonInvertingAmplifierShort[] = {
    " This program designs Non-Inverting ",
    " OP amps. You must enter the gain",
    " (Eout/Ein) > 1.1, the % tolerance",
    " of the resistors, a value for the",
    " feedback resistor R2, and the unity",
    " gain bandwidth.",
};
// clang-format on
constexpr PageText kNonInvertingAmplifierPage{.title = "Non-Inverting Operational Amplifier",
                                              .titleColumn = 25,
                                              .lines = kNonInvertingAmplifierText,
                                              .cgaTitle = " Non-Inverting Operational amplifiers",
                                              .cgaRow = 13,
                                              .cgaText = kNonInvertingAmplifierShort,
                                              .cgaTextEverywhere = true};

}  // namespace

void NonInvertingAmplifier(Session& s) {
  Single R[7] = {0, 0, 0, 0, 0, 0, 0};
  std::string U[7];
  StartPage(s, kSchematicScreen, kNonInvertingAmplifierPage, {DrawNonInvertingEga, DrawNonInvertingCga});
  Single T = 0, G = 0, GBW = 0;
  InputTolerance(s, 19, 2, " Enter resistor tolerance (%): ", T);
  s.con.Locate(20, 1);
  s.con.PrintLine(" Enter a value for");
  InputChecked(s, 21, 7, " feedback resistor R2 (Ohms): ", R[2], kRefusalRow, [&](Single r2) {
    return NearestStandard(r2, T) >= kSmallestResistor ? Refusal{} : Refusal{kR2Small.message};
  });
  // A gain of 1 or less has no input-leg resistor: refused like a zero. A
  // gain that needs R1 below an ohm is refused with its reason on row 24.
  InputChecked(s, 22, 4, " Enter DC gain: ", G, kRefusalRow, [&](Single gain) {
    // This must precede the trial design, which divides by the gain less one.
    if (!(gain > 1)) return Refusal::Bell();
    return Shown(NonInvertingAmplifierRefusal(DesignNonInvertingAmplifier(T, R[2], gain, 1)));
  });
  InputNumber(s, 23, 3, " Unity gain bandwidth (741=1 Mhz): ", GBW);
  GBW = Store(GBW * kMega);  // megahertz typed
  ClearRows(s, 13, 24);
  const Inputs in{{"tol", T}, {"r2", R[2]}, {"gain", G}, {"gbw", GBW}};
  const Result d = SolveNonInvertingAmplifier(in);
  const OfferedCheck offer(s, 42, in, d);
  PrintLines(s, {"", " For Non-Inverting operational amplifier", ""});
  // Two resistors only: this stage's Result has no r3.
  for (int i = 1; i <= 2; ++i) {
    R[i] = Store(d.Standard("r" + std::to_string(i)));
    PrintResistorRow(s, i, R, U);
  }
  s.con.PrintLine();
  PrintValue(s, " The actual DC gain is: ", Store(d.Value("gain")), "");
  Single BW = 0;
  std::string unit;
  ShownBandwidth(Store(d.Value("bandwidth")), BW, unit);
  PrintValue(s, " Closed loop bandwidth is: ", BW, unit);
  WaitAnyKey(s, kBackToMenu);
}
