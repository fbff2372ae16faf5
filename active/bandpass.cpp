/*
 * Designs three op-amp band-pass circuits: pure formulas come first, then the interactive pages
 * that use them. A page takes its entries in an order that lets a refusal function test a new
 * entry against the earlier ones, then hands them by name to a solver and prints the parts that
 * come back. The refusals run the same design formulas on a trial value, so an entry that would
 * push a resistor under 1 ohm is turned away while it can still be retyped. The printed parts are
 * also offered to the design check under the page's code. Entries live in locals of each page
 * function.
 */
#include "active/bandpass.h"

#include <cmath>
#include <string>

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

// The bandwidth must stay below this share of the center frequency.
constexpr Single kWidestBandwidthShare = 0.5f;
// R2 and R4 of the state-variable filter, ohms; the suggested capacitor
// pairs with them.
constexpr int kStateVariableR2R4 = 100000;
// R1 and R5 of the state-variable filter do not depend on the capacitor:
// the refusals try this one (1 nF).
constexpr Single kAnyStateVariableCap = 1E-09f;
// 10^9 nanofarads per farad over 10 kilohms: divided by 2 pi F0, the
// multiple-feedback capacitor, in nanofarads, that pairs with 10 kilohms.
constexpr int kNanofaradsWith10k = 100000;
// The op amp's transition frequency must be a hundred times the center
// frequency of the multiple-feedback filter.
constexpr int kTransitionPerCenterFrequency = 100;

}  // namespace

// Compares the ratio, not the two entries: at 1000 Hz a bandwidth of 499 gives 0.499 and passes,
// while 500 gives exactly 0.5 and is refused.
bool BandwidthTooWide(Single f0, Single bw) { return Store(static_cast<double>(bw) / f0) >= kWidestBandwidthShare; }

// R1, R2 and R3 all go as 1 / W, so they shrink as C1 or the frequency grows; R4 and R5 depend on
// K alone and stay the same for every C1. A zero bandwidth, frequency or C1 would divide by zero
// here.
ActiveBandpassDesign DesignActiveBandpass(Single f0, Single bw, Single c1) {
  ActiveBandpassDesign d;
  d.q = Store(static_cast<double>(f0) / bw);
  d.w = Store(static_cast<double>(c1) * kTwoPiTwoDecimals * f0);
  // With BandwidthTooWide passed, 1 / Q is below 0.5 and K stays above about 6 x 0.333 = 1.998,
  // which keeps R4 positive below.
  d.k = Store((6.5f - 1.0 / d.q) * 0.333f);
  d.r2 = Store(0.666f / static_cast<double>(d.w));
  d.r1 = Store(static_cast<double>(d.r2) * 3);
  d.r3 = Store(4 / static_cast<double>(d.w));
  // R4 + R5 = K x R5 = 100000 ohms. For F0 = 1000 and BW = 100, Q is 10 and K is 6.4 x 0.333 =
  // 2.1312, so R5 is about 46922 ohms and R4 about 53078.
  d.r5 = Store(100000 / static_cast<double>(d.k));
  d.r4 = Store((d.k + (-1.0)) * d.r5);
  return d;
}

// The capacitor, in microfarads, whose reactance at F0 is 100 kilohms, which brings R3 near R2 and
// R4. At 1000 Hz this is 1 / 628.3 = 0.00159 microfarads.
Single StateVariableSuggestedCap(Single f0) { return Store(1 / (static_cast<double>(f0) * kTwoPiOverTen)); }

// Any unit word other than "ufd" and "nfd" is taken as picofarads. The page uses this for the
// refusal test of an entry.
Single CapInFarads(Single entered, const std::string& unit) {
  if (unit == "ufd") return Store(static_cast<double>(entered) * kMicroSingle);
  if (unit == "nfd") return Store(static_cast<double>(entered) * kNanoSingle);
  return Store(static_cast<double>(entered) * kPicoSingle);
}

// Double counterpart of CapInFarads, used to scale the typed capacitor for the solver. Both
// functions must treat the unit words alike, or the refusal would test a different capacitor from
// the one that is solved.
double CapUnitScale(const std::string& unit) { return unit == "ufd" ? 1e-6 : unit == "nfd" ? 1e-9 : 1e-12; }

// Only R3 depends on C, which is why the gain and Q refusals can run this with a trial capacitor.
// Nothing is checked here: R5 comes out negative or infinite when the op amp is too slow, and
// callers must test for it.
StateVariableDesign DesignStateVariable(Single gbw, Single f0, Single gain, Single q, Single c) {
  StateVariableDesign d;
  d.r2 = kStateVariableR2R4;
  d.r4 = kStateVariableR2R4;
  const double f = f0;
  d.a = Store(std::pow(10.0, gain / 20.0));
  // Gain and Q pull R1 in opposite directions: 20 dB gives A = 10, and with Q = 10 R1 is 100000 /
  // 10 x 10 = 100000 ohms.
  d.r1 = Store(d.r2 / static_cast<double>(d.a) * q);
  d.r3 = Store((1 - f / gbw) / (static_cast<double>(c) * f * kTwoPi));
  // The summing stage's plus input takes R5 / (R4 + R5) of the band-pass
  // output, and its own gain from there is 2 + R2/R1 = 2 + A/Q; the loop
  // then has 1/Q = (2 + A/Q) R5 / (R4 + R5), so (R4 + R5) / R5 = 2Q + A.
  d.p = Store(2.0 * q + d.a);
  // For P = 30 at 1000 Hz with a 1 MHz op amp, N is 30 x 0.002 + 1 = 1.06, so P / N is 28.3 and R5
  // about 3663 ohms. As N grows with P, P / N stays below GBW / 2 F0 however high Q or gain goes.
  d.n = Store(static_cast<double>(d.p) * 2 * f / gbw + 1);
  d.r5 = Store(d.r4 / (static_cast<double>(d.p) / d.n + (-1.0)));
  return d;
}

// Needs no gain or Q, so the page can apply it as soon as the frequency is typed. With 1 MHz,
// 499999 Hz passes and 500000 Hz is refused.
Refusal StateVariableCenterRefusal(Single gbw, Single f0) {
  // With 2 F0 / GBW at 1 or more, P / N stays below 1 for every Q and gain.
  if (2.0 * f0 >= gbw) return {" The op amp is too slow: keep the", " frequency below half its bandwidth."};
  return {};
}

namespace {

// The largest Q the page's field takes.
constexpr double kLargestStateVariableQ = 99999999;

}  // namespace

// Refuses a gain only when no Q could rescue it: it finds the lowest Q that gives a buildable R1
// and a positive, finite R5, then asks StateVariableQRefusal about that single Q. It relies on the
// center frequency having passed its own refusal.
Refusal StateVariableGainRefusal(Single gbw, Single f0, Single gain) {
  const double a = Store(std::pow(10.0, gain / 20.0));
  // Catches an overflowing power and hopeless gains before the search: even the largest Q leaves
  // R1 under an ohm once A passes about 1E+13, or 260 dB.
  if (!std::isfinite(a) || kStateVariableR2R4 / a * kLargestStateVariableQ < kSmallestResistor)
    return {" This gain is too high to build:", " R1 would be below 1 Ohm."};
  // R1 = R2 Q / A asks for a Q of at least A / R2, and P / N, which grows
  // with Q towards GBW / 2 F0, must be above 1; R5 = R4 / (P / N - 1) then
  // falls as Q rises. So the lowest Q that passes the first two tests is the
  // one with the largest R5: when even it leaves R5 below an ohm, no Q does.
  auto tooLow = [&](double q) {
    // Q goes through Store because the page will hold it as a Single; the search must judge the
    // value that would really be used.
    const StateVariableDesign d = DesignStateVariable(gbw, f0, gain, Store(q), kAnyStateVariableCap);
    return !::Buildable(d.r1) || !(d.r5 > 0) || !std::isfinite(d.r5);
  };
  // The search keeps low at a Q that fails and high at one that passes. Q = 0 makes R1 zero and so
  // fails, and the test just below establishes the upper end.
  double low = 0, high = kLargestStateVariableQ;
  if (tooLow(high)) return {" This gain is too high to build:", " R1 would be below 1 Ohm."};
  // Halving works because raising Q only helps both tests in tooLow. It stops once both ends store
  // to the same Single, as no Q between them could be told apart; the count of 200 bounds the
  // loop.
  for (int i = 0; i < 200 && Store(low) != Store(high); ++i) {
    const double mid = (low + high) / 2;
    (tooLow(mid) ? low : high) = mid;
  }
  // The lowest value the field takes from there on.
  Single q = Store(high);
  for (Single next = NextTypeable(q, 8); tooLow(q) && next <= kLargestStateVariableQ; next = NextTypeable(q, 8))
    q = next;
  // Fails here when R5 is already too small at the lowest usable Q. With a 1 MHz op amp at 1 Hz,
  // 106 dB gives A = 199526 and Q near 2; P / N is then about 142600 and R5 about 0.7 ohm.
  if (StateVariableQRefusal(gbw, f0, gain, q))
    return {" Too much gain at this frequency:", " R1 or R5 would be below 1 Ohm."};
  return {};
}

// R1 rises with Q and a positive R5 falls with it, so the three messages point the user in the
// right direction: up, up, then down. R1 and R5 ignore the capacitor, which has not been asked for
// yet.
Refusal StateVariableQRefusal(Single gbw, Single f0, Single gain, Single q) {
  const StateVariableDesign d = DesignStateVariable(gbw, f0, gain, q, kAnyStateVariableCap);
  if (!::Buildable(d.r1)) return {" Q too low for this gain: R1 would", " be below 1 Ohm."};
  // Must come before the Buildable test of R5, which a negative or infinite R5 would fail too,
  // giving the opposite advice. At 0 dB, Q = 0.1 and F0 a tenth of GBW, P = 1.2 and N = 1.24, so P
  // / N is below 1 and R5 is negative.
  if (!(d.r5 > 0) || !std::isfinite(d.r5))
    return {" The op amp is too slow for this", " gain and Q: enter a higher Q."};
  if (!::Buildable(d.r5)) return {" Q too high: R5 would be below", " 1 Ohm."};
  return {};
}

// R3 is the one resistor the capacitor changes, and it falls as 1 / C. At 1000 Hz with a fast op
// amp it reaches 1 ohm at about 159 microfarads.
Refusal StateVariableCapRefusal(Single gbw, Single f0, Single gain, Single q, Single c) {
  if (!::Buildable(DesignStateVariable(gbw, f0, gain, q, c).r3)) return {" Too large: R3 would be below 1 Ohm.", ""};
  return {};
}

// Adding a half before Int rounds to the nearest hertz: 12.346 Hz gives 1234.6 + 0.5, cut to 1235.
Single MultipleFeedbackTransitionFrequency(Single f0) {
  return Store(Int(static_cast<double>(f0) * kTransitionPerCenterFrequency + 0.5f));
}

// At 1000 Hz the quotient is 100000 / 6283.2 = 15.9 nF, before KeepThreeDigits trims it.
Single MultipleFeedbackSuggestedCap(Single f0) {
  return Store(KeepThreeDigits(kNanofaradsWith10k / (static_cast<double>(f0) * kTwoPi), 0));
}

// R3 follows from Q, R1 from R3 and the gain, and R2 from both, so the order matters. For Q = 5,
// 20 dB, 1000 Hz and 10 nF, R3 is about 159155 ohms, R1 a twentieth of it at 7958, and R2 about
// 1989. R2 may come out negative or infinite; the refusals below guard against that.
MultipleFeedbackDesign DesignMultipleFeedback(Single q, Single gain, Single f0, Single capNanofarads) {
  MultipleFeedbackDesign d;
  const Single cu = Store(static_cast<double>(capNanofarads) * kMilliSingle);  // microfarads
  const double f = f0;
  d.r3 = Store(q / (static_cast<double>(cu) * kMicroSingle * f * kPi));
  d.r1 = Store(d.r3 / (std::pow(10.0, gain / 20.0) * 2));
  // S is (2 pi F0 C) squared with C in farads, which makes R3^2 x S equal 4 Q^2. The difference
  // under R2 is therefore positive just while the gain ratio is below 2 Q^2.
  d.s = Store(std::pow(f * kTwoPi * cu * kMicroSingle, 2));
  // The center frequency of this circuit satisfies 1/R1 + 1/R2 = R3 S.
  d.r2 = Store(1 / (d.r3 * static_cast<double>(d.s) - 1.0 / d.r1));
  return d;
}

// The page's gain test needs a limit above 1, that is above 0 dB. Q = 0.7 gives 0.98 and is
// refused; 0.71 gives 1.008 and passes.
Refusal MultipleFeedbackQRefusal(Single q) {
  if (2.0 * q * q <= 1) return {" Q must be above .71: no gain above", " 0 dB is possible below it."};
  return {};
}

Refusal MultipleFeedbackGainRefusal(Single q, Single gain) {
  const double limit = 2.0 * q * q;
  if (std::pow(10.0, gain / 20.0) < limit) return {};
  // Rounded down to hundredths, so the limit quoted is not above the true one: Q = 5 allows a
  // ratio of 50, which is 33.979 dB and is shown as 33.97.
  const double dB = Int(20 * std::log10(limit) * 100) / 100;
  return {" Too much gain for this Q: it must", " be below" + FormatNumber(dB) + "dB (2 x Q^2)."};
}

// All three resistors go as 1 / C, so a smaller capacitor cures a low resistor but cannot change
// the sign of R2.
Refusal MultipleFeedbackCapRefusal(Single q, Single gain, Single f0, Single capNanofarads) {
  const MultipleFeedbackDesign d = DesignMultipleFeedback(q, gain, f0, capNanofarads);
  if (d.Buildable()) return {};
  // Told apart first because no other capacitor would help. The gain refusal makes this rare, but
  // rounding close to the 2 Q^2 limit can still leave R2 without a positive value.
  if (!(d.r2 > 0)) return {" No positive R2 for this gain and Q.", ""};
  return {" This capacitor is too large: a", " resistor would be below 1 Ohm."};
}

// ---------------------------------------------------------------------------
// Pages

namespace {

constexpr std::string_view kActiveBandpassText[] = {
    "This bandpass filter is of simple design and can be fabricated with a",
    "conventional 741 operational amplifier. The program contains nine standard",
    "values for C1, enabling nine different designs for the same circuit parameters. ",
    "When run the program request the center frequency, bandwidth and resistor",
    "tolerance. ",
};
// clang-format off
constexpr std::string_view kActiveBandpassCga[] = {
    " This program designs a bandpass",
    " active filter. You must enter the",
    " center frequency, bandwidth and",
    " tolerance of the resistors the",
    " program will supply component",
    " values for nine standard values of",
    " C1. You can then select the most",
    " convenient set of values to use",
};
// clang-format on
constexpr PageText kActiveBandpassPage{.title = "Active Bandpass Filters",
                                       .titleColumn = 25,
                                       .lines = kActiveBandpassText,
                                       .cgaTitle = "     Active   Bandpass   Filters",
                                       .cgaRow = 12,
                                       .cgaText = kActiveBandpassCga};

}  // namespace

// Takes the tolerance, frequency and bandwidth once, then shows one design for each standard C1
// until the user declines another, the table ends or a C1 can no longer be built.
void ActiveBandpass(Session& s) {
  StartPage(s, kActiveScreen, kActiveBandpassPage, PageDrawing::Both(DrawActiveBandpassSchematic));

  Single tolerance = 0, f0 = 0, bw = 0;
  InputTolerance(s, 21, 2, " Enter resistor tolerance (%): ", tolerance);
  // Frequency and bandwidth are asked again together, since the refusal concerns their ratio and
  // either one may be the wrong entry.
  AskUntilAccepted(
      s, {.blankFrom = 12, .blankTo = 23, .bells = RefusalBells::Ring, .lineEnds = true},
      [&] {
        InputHere(s, 8, " Enter center frequency (hz): ", f0);
        InputHere(s, 8, " Enter bandwidth (hz): ", bw);
      },
      [&] {
        return BandwidthTooWide(f0, bw) ? Refusal{" Bandwidth must be less than", " 1/2 the center frequency"}
                                        : Refusal{};
      });

  for (size_t i = 0; i < std::size(StandardC1Values); ++i) {
    const Result d = SolveActiveBandpass({{"tol", tolerance}, {"f0", f0}, {"bw", bw}, {"c1", StandardC1Values[i]}});
    if (!d.Ok()) {
      // The resistors fall as C1 grows: from this C1 on, R2 would be
      // below an ohm, so the larger values have no design to show.
      ShowNoLargerC1(s, 12);
      return;
    }
    Single c1 = 0, c2 = 0;
    std::string c1Unit, c2Unit;
    FirstCapShown(StandardC1Values[i], c1, c1Unit);
    // C2 is half of C1 as shown, still in C1's unit; SecondCapUnits then settles the value and
    // unit word it is printed with.
    c2 = Store(c1 * 0.5);
    SecondCapUnits(c2, c1Unit, c2Unit);

    ClearRows(s, 12, 23);
    s.con.PrintLine(" Filter component values are:");
    PrintValue(s, " C 1 =", c1, " " + c1Unit);
    PrintValue(s, " C 2 =", c2, " " + c2Unit);
    // Collects the parts as they are printed, converted back to base units, so that the design
    // check sees the rounded circuit and not the exact one.
    check::Values printed{{"F0", f0}, {"BW", bw}, {"C1", InBaseUnits(c1, c1Unit)}, {"C2", InBaseUnits(c2, c2Unit)}};
    for (int k = 1; k <= 5; ++k) {
      Single shown = 0;
      std::string unit;
      const std::string name = "r" + std::to_string(k);
      // R4 and R5 stay exact because their ratio sets K = 1 + R4 / R5; R1 to R3 are moved to
      // standard values for the tolerance.
      if (k <= 3) {
        StandardResistor(Store(d.Value(name)), tolerance, shown, unit);
      } else {
        ExactResistor(Store(d.Value(name)), shown, unit);
      }
      PrintIndexed(s, " R", k, shown, unit);
      printed["R" + std::to_string(k)] = InBaseUnits(shown, unit);
    }
    // Lives until the end of this pass, covering the question or wait below; the next C1 makes a
    // new one with its own parts.
    const OfferedCheck offer(s, 21, printed);
    PrintValue(s, " Center frequency =", f0, "hz");
    PrintValue(s, " Bandwidth =", bw, "hz");
    PrintValue(s, " Resistors =", tolerance, "%");

    if (i + 1 == std::size(StandardC1Values)) {
      WaitForMenu(s);
      return;
    }
    s.con.Locate(23, 1);
    if (!AskYesNo(s, " Another set of values (y/n)")) return;
  }
}

namespace {

constexpr std::string_view kStateVariableBandpassText[] = {
    "This state variable bandpass filter is built with three operational amplifiers.",
    "This active filter has several advantages over other types of filters. It can",
    "provide circuit Qs of over 100. It is stable and insensitive to passive",
    "component drift. Components used in the filter should be of high quality.",
    "Carbon resistors are ok but the highest quality capacitors should be used.",
    "To use the program, the frequency characteristics of the op amp must be known.",
    "The popular 741 op amp can easily be used.",
};
constexpr std::string_view kStateVariableBandpassCga[] = {
    " This program designs a State Variable",
    " active bandpass filter using an OP amp",
    " as the active element.",
};
constexpr PageText kStateVariableBandpassPage{.title = "State Variable Bandpass Filters",
                                              .titleColumn = 30,
                                              .lines = kStateVariableBandpassText,
                                              .cgaTitle = " State Variable Bandpass Filters",
                                              .cgaRow = 13,
                                              .cgaText = kStateVariableBandpassCga};

}  // namespace

// The pass below returns true to run the page again and false to finish.
void StateVariableBandpass(Session& s) {
  // A design the op amp cannot reach starts the page over.
  RepeatPasses([&] {
    StartPage(s, kActiveScreen, kStateVariableBandpassPage, PageDrawing::Both(DrawStateVariableSchematic));

    ClearRows(s, 16, 23);
    Single gbw = 0, tolerance = 0, f0 = 0, gain = 0, q = 0;
    InputHere(s, 3, " Unity gain bandwidth (741=1Mhz): ", gbw);
    // Converted at once because the refusals that follow compare it with a center frequency in
    // hertz: a typed 1 becomes 1000000.
    gbw = Store(gbw * kMega);  // megahertz typed
    InputTolerance(s, CursorRow(s), 2, " Enter resistor tolerance (%): ", tolerance);
    // Each refusal from here on uses the entries above it, so bandwidth, frequency, gain, Q and
    // capacitor must be asked in this order.
    InputChecked(s, CursorRow(s), 8, " Enter center frequency (hz): ", f0, YellowMessage(21),
                 [&](Single v) { return StateVariableCenterRefusal(gbw, v); });
    InputChecked(s, CursorRow(s), 8, " Enter gain in dB: ", gain, YellowMessage(21),
                 [&](Single v) { return StateVariableGainRefusal(gbw, f0, v); });
    InputChecked(s, CursorRow(s), 8, " Enter desired Q: ", q, YellowMessage(21),
                 [&](Single v) { return StateVariableQRefusal(gbw, f0, gain, v); });

    Single suggested = StateVariableSuggestedCap(f0);
    std::string capUnit;
    // Sets both the suggestion's scale and capUnit. The user's entry is then read in that same
    // unit, so capUnit must not change before the results are printed.
    CapUnits(suggested, capUnit);
    s.con.PrintLine(" The capacitors should have a value");
    PrintValue(s, " of about", suggested, capUnit);
    Single entered = 0;
    InputChecked(s, CursorRow(s), 7, " Enter nearest standard value: ", entered, YellowMessage(24),
                 [&](Single v) { return StateVariableCapRefusal(gbw, f0, gain, q, CapInFarads(v, capUnit)); });

    // The capacitor goes to the solver as typed, in the suggestion's unit.
    const Inputs design{{"gbw", gbw},   {"tol", tolerance}, {"f0", f0},
                        {"gain", gain}, {"q", q},           {"c", entered * CapUnitScale(capUnit)}};
    const Result d = SolveStateVariableBandpass(design);
    if (!d.Ok()) {
      // A center frequency too close to the op amp's bandwidth leaves no
      // positive R3 or R5.
      ShowStartOver(s, 13,
                    {" The op amp is too slow for this", " center frequency, gain and Q.",
                     " Use an op amp with a higher unity", " gain bandwidth."});
      return true;
    }

    ClearRows(s, 13, 23);
    s.con.PrintLine(" Filter component values are:");
    for (int k = 1; k <= 5; ++k) {
      Single r = Store(d.Standard("r" + std::to_string(k)));
      std::string unit;
      KilohmsOrOhms(r, unit);
      PrintIndexed(s, " R", k, r, unit);
    }
    for (int k = 1; k <= 2; ++k) PrintIndexed(s, " C", k, entered, capUnit);
    // Dereferenced without a test because ActiveFilterCheckValues returns a value for code 22.
    const OfferedCheck offer(s, 22, *ActiveFilterCheckValues(22, design, d));
    WaitForMenu(s);
    return false;
  });
}

namespace {

constexpr std::string_view kMultipleFeedbackBandpassText[] = {
    "Where high circuit Qs are not essential (values of 10 or less), the multiple",
    "feedback bandpass filter should be considered. It requires only one op amp and",
    "only five other passive components.",
    "",
    "Most of the time it is possible to use the 741 op amp for this circuit. However,",
    "if the parameters entered indicate that an amplifier with an F(T) of more than",
    "1 MHz is needed, the program will indicate that a 741 is not suitable and will",
    "state what the required F(T) should be.",
};
constexpr std::string_view kMultipleFeedbackBandpassCga[] = {
    " This program designs multiple feedback",
    " active bandpass filters. The Q of this",
    " filter is limited to 10",
};
constexpr PageText kMultipleFeedbackBandpassPage{.title = "Multiple Feedback Bandpass Filters",
                                                 .titleColumn = 30,
                                                 .lines = kMultipleFeedbackBandpassText,
                                                 .cgaTitle = " Multiple Feedback Bandpass Filters",
                                                 .cgaRow = 13,
                                                 .cgaText = kMultipleFeedbackBandpassCga};

}  // namespace

// Q comes first because the highest gain depends on it, and the capacitor last because its test
// needs Q, gain and frequency. A single design is shown, with both capacitors equal to the entered
// one.
void MultipleFeedbackBandpass(Session& s) {
  StartPage(s, kActiveScreen, kMultipleFeedbackBandpassPage, PageDrawing::Both(DrawMultipleFeedbackSchematic));

  Single q = 0;
  ClearRows(s, 17, 17);
  InputChecked(s, 17, 2, " Enter desired Q: ", q, YellowMessage(18), [](Single v) {
    // Above 10 the bell alone answers, as it always has.
    return v > 10 ? Refusal::Bell() : MultipleFeedbackQRefusal(v);
  });
  Single tolerance = 0, gain = 0, f0 = 0;
  InputTolerance(s, CursorRow(s), 2, " Enter resistor tolerance (%): ", tolerance);
  InputChecked(s, CursorRow(s), 2, " Enter gain in dB: ", gain, YellowMessage(21),
               [&](Single v) { return MultipleFeedbackGainRefusal(q, v); });
  InputHere(s, 7, " Enter center frequency (hz): ", f0);

  // Passes 1 MHz when F0 is above 10000 Hz: exactly 10000 gives 1000000 and still prints MAY,
  // while 10001 gives 1000100 and prints MAY NOT.
  const Single ft = MultipleFeedbackTransitionFrequency(f0);
  ClearRows(s, 13, 23);
  PrintValue(s, " For a bandpass frequency of", f0, "hz");
  s.con.PrintLine(" You need an OP amp with a unity gain");
  PrintValue(s, " frequency of at least", ft, "hz");
  s.con.PrintLine(std::string(" You ") + (ft > 1000000 ? "MAY NOT" : "MAY") + " use a 741 OP amp.");

  const Single suggested = MultipleFeedbackSuggestedCap(f0);
  s.con.PrintLine();
  s.con.PrintLine(" The capacitors should have a value");
  PrintValue(s, " of about", suggested, "Nanofarads");
  s.con.PrintLine();
  Single entered = 0;
  InputChecked(s, CursorRow(s), 5, " Enter nearest standard value: ", entered, YellowMessage(22),
               [&](Single v) { return MultipleFeedbackCapRefusal(q, gain, f0, v); });

  // The capacitor was typed in nanofarads and the solver takes farads; the other entries go in the
  // units they were typed in.
  const Inputs design{{"q", q}, {"tol", tolerance}, {"gain", gain}, {"f0", f0}, {"c", entered * 1e-9}};
  const Result d = SolveMultipleFeedbackBandpass(design);

  ClearRows(s, 13, 23);
  s.con.PrintLine(" Filter component values are:");
  s.con.PrintLine();
  for (int k = 1; k <= 3; ++k) {
    Single r = Store(d.Standard("r" + std::to_string(k)));
    std::string unit;
    KilohmsOrOhms(r, unit);
    PrintIndexed(s, " R", k, r, unit);
  }
  for (int k = 1; k <= 2; ++k) PrintIndexed(s, " C", k, entered, "Nanofarads");
  const OfferedCheck offer(s, 23, *ActiveFilterCheckValues(23, design, d));
  s.con.Locate(23, 1);
  WaitForMenu(s);
}
