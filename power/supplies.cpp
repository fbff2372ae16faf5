/*
 * Sizes the parts of small power supplies and works out how long one keeps its output after the
 * line fails. The formulas work in volts, amperes and microfarads and round their results to what
 * a page prints. The Solve functions wrap them with named inputs and results, carry capacitors in
 * farads, and refuse data outside the limits. Each page asks for its values, calls the same Solve
 * functions and converts back to print. The three regulated supplies share one path and differ in
 * design function, texts, check code and result lines. The supply pages enforce the solver's
 * limits while asking, then read its values without testing for a refusal; the interrupt page
 * tests the result instead.
 */
#include "power/supplies.h"

#include <cmath>

#include "power/page.h"
#include "toolkit/check_box.h"
#include "toolkit/entry.h"
#include "toolkit/field.h"
#include "toolkit/frame.h"
#include "toolkit/page.h"

namespace {

constexpr std::string_view kAnotherSupply = " Another set of values?  (Y/N)";
// The smallest load current whose secondary current does not round to 0.
constexpr Single kSmallestCurrent = 0.005f;
// The drop of the rectifier diodes in the path of the current: one diode
// of a centre-tapped pair, two of a bridge, volts.
constexpr Single kOneDiodeDrop = 1.25f;
constexpr Single kTwoDiodeDrop = 2.5f;
// The transformerless supply's capacitor: 10^6 microfarads per farad,
// x 100 to keep hundredths of a microfarad.
constexpr int kHundredthMicrofaradsPerFarad = 100000000;
// The hold-up time: microfarads times volts over amperes are microseconds;
// this makes them milliseconds.
constexpr Single kMillisecondsPerMicrosecond = 0.001f;

// RMS winding voltage at nominal line that still gives the rectifier the
// output, the regulator drop, the diode drop and half the ripple at low
// line, to 0.1 V.
Single SecondaryVoltage(const SupplySpec& supply, Single diodeDrop) {
  // Widened to double so that the whole expression is worked out in double and narrowed to Single
  // once, at the end.
  const double Vo = supply.Vo, Vr = supply.Vr, Vp = supply.Vp, VL = supply.VL, VN = supply.VN;
  // The sum is the peak voltage needed. Dividing by the peak factor, VL and 0.92 and multiplying
  // by VN moves it from low line to nominal; the 10, the 0.5 and the final 10 round to tenths.
  // With Vo 12, Vr 3, Vp 2, one diode, VL 105 and VN 115: 17.25 / 136.61 * 1150 is 145.2, so 14.5
  // V.
  return Store(Int((((Vo + Vr) + diodeDrop) + (Vp / 2)) / ((std::sqrt(2.0) * VL) * 0.92f) * 10 * VN + 0.5f) / 10);
}

// Secondary current: the load current times factor / 10, to 0.01 A.
Single SecondaryCurrent(const SupplySpec& supply, int factor) {
  const double I = supply.I;
  // The factor is in tenths, so times 10 gives hundredths of an ampere: 1.5 A with factor 12 is
  // 180, or 1.8 A. At the .005 A limit, factor 12 gives 0.6, which the added half lifts to 1, or
  // 0.01 A.
  return Store(Int(I * factor * 10 + 0.5f) / 100);
}

// Reservoir capacitor in microfarads, tripled above 1 A.
Single ReservoirCapacitor(const SupplySpec& supply, Single Is) {
  // Tenths of a microfarad, three significant digits for a small one.
  Single C = Store(RoundToDigits(static_cast<double>(Is) * 60000 / supply.Vp / 10, 1));
  // The test reads the load current, not Is, and exactly 1 A is not tripled. Tripling follows the
  // rounding and is not rounded again: Is 1.8 A with 2 V of ripple gives 5400, and a load of 1.5 A
  // makes that 16200.
  if (supply.I > 1) C = Store(C * 3.0);
  return C;
}

// Scales the already rounded winding voltage by VH / VL, halves it and rounds to 0.1 V. With VL
// 105, VH 125 and Vs 14.5 the product is 86.3 tenths, so 8.6 V.
Single RegulatorDrop(const SupplySpec& supply, Single Vs) {
  const double VL = supply.VL, VH = supply.VH;
  return Store(Int(10 / (VL * 2) * VH * Vs + 0.5f) / 10);
}

// A centre-tapped secondary, one diode in the path of the current: both
// halves of the winding, the current `currentFactor` / 10 of the load's.
SupplyDesign CentreTappedDesign(const SupplySpec& supply, int currentFactor) {
  SupplyDesign d;
  // Vs and Is must be set before the figures below, which are worked out from these rounded values
  // and not from the exact ones. That keeps the power and the drop in step with the voltage and
  // current shown beside them.
  d.Vs = SecondaryVoltage(supply, kOneDiodeDrop);
  d.total = Store(d.Vs * 2.0);
  d.Is = SecondaryCurrent(supply, currentFactor);
  // The 20 is 2 for the two halves of the winding times 10 for rounding to tenths: 1.8 A at 14.5 V
  // gives 522, so 52.2 VA.
  d.power = Store(Int(static_cast<double>(d.Is) * d.Vs * 20 + 0.5f) / 10);
  d.C = ReservoirCapacitor(supply, d.Is);
  d.drop = RegulatorDrop(supply, d.Vs);
  return d;
}

}  // namespace

// A factor of 12 makes the secondary current 1.2 times the load current.
SupplyDesign DesignTwoDiodeSupply(const SupplySpec& supply) { return CentreTappedDesign(supply, 12); }

// One untapped winding, so the total is Vs itself. Two diode drops raise Vs a little above the
// centre-tapped figure: 15.6 V against 14.5 V for the same requirements. The secondary current is
// 1.8 times the load current.
SupplyDesign DesignBridgeSupply(const SupplySpec& supply) {
  SupplyDesign d;
  d.Vs = SecondaryVoltage(supply, kTwoDiodeDrop);
  d.total = d.Vs;
  d.Is = SecondaryCurrent(supply, 18);
  // Only one winding voltage counts here, so the factor is 10 and not 20: 2.7 A at 15.6 V gives
  // 421.2, so 42.1 VA.
  d.power = Store(Int(static_cast<double>(d.Is) * 10 * d.Vs + 0.5f) / 10);
  d.C = ReservoirCapacitor(supply, d.Is);
  d.drop = RegulatorDrop(supply, d.Vs);
  return d;
}

// Takes the winding and single diode drop of the two-diode supply, but the 1.8 current factor of
// the bridge. A load of 1.5 A needs 2.7 A, and two halves of 14.5 V then make 78.3 VA.
SupplyDesign DesignDualOutputSupply(const SupplySpec& supply) { return CentreTappedDesign(supply, 18); }

// Treats the capacitor and the load as a series divider and solves it for C: the reactance must be
// RL times the root of (Vac / Vdc) squared less 1. Vdc must be below Vac, or the root is zero or
// not real; the caller checks this. For 120 V, 12 V, 60 Hz and 1000 ohms the root is 9.95 and C is
// 0.267 microfarads.
Single TransformerlessCapacitor(Single Vac, Single Vdc, Single f, Single RL) {
  // The angular frequency is rounded to Single before it is used, here and in
  // TransformerlessOutput, so both directions of the calculation start from the same value.
  const Single w = Store(static_cast<double>(f) * kTwoPi);
  const double ratio = std::pow(static_cast<double>(Vac), 2) / std::pow(static_cast<double>(Vdc), 2);
  // Hundredths of a microfarad, three significant digits below 1.
  return Store(RoundToDigits(kHundredthMicrofaradsPerFarad / (std::pow(ratio + (-1), 0.5) * w * RL) / 100, 2));
}

Single TransformerlessOutput(Single Vac, Single f, Single RL, Single C) {
  const Single w = Store(static_cast<double>(f) * kTwoPi);
  // Despite its name this holds the square of the reactance, ready to be added to the square of RL
  // under the root.
  const double reactance = 1 / std::pow(static_cast<double>(w) * C * kMicroSingle, 2);
  return Store(Int(100 / std::sqrt(std::pow(static_cast<double>(RL), 2) + reactance) * RL * Vac + 0.5f) / 100);
}

Single InterruptHoldUp(Single Vu, Single Vd, Single Vl, Single I, Single Cs) {
  const Single t = Store((static_cast<double>(Vu) - Vd - Vl) * Cs * kMillisecondsPerMicrosecond / I);
  return Store(Int(t * 10.0 + 0.5f) / 10);
}

namespace {

// The values are given by position, so this order must stay that of SupplySpec. All are Singles,
// and a swap would still compile.
SupplySpec SpecOf(const Inputs& in) {
  return {in.Stored("vo"), in.Stored("vr"), in.Stored("vp"), in.Stored("vl"),
          in.Stored("vn"), in.Stored("vh"), in.Stored("i")};
}

// The reverse of SpecOf. The keys must be spelt as there, because the compiler does not compare
// them.
Inputs InputsOf(const SupplySpec& s) {
  return {{"vo", s.Vo}, {"vr", s.Vr}, {"vp", s.Vp}, {"vl", s.VL}, {"vn", s.VN}, {"vh", s.VH}, {"i", s.I}};
}

// Common to the three regulated supplies; `design` picks the formulas. The checks establish VL <
// VN < VH before any formula runs, and the first one that fails decides which input the refusal
// names.
Result Supply(const Inputs& in, SupplyDesign (*design)(const SupplySpec&)) {
  const SupplySpec supply = SpecOf(in);
  // The tests are written as a negated condition so that a value that is not a number, for which
  // each comparison is false, is refused too.
  if (!(supply.VL < supply.VN)) return Result::Refuse("vl", "must be less than the nominal line voltage vn");
  if (!(supply.VN < 9999)) return Result::Refuse("vn", "must be less than 9999");
  if (!(supply.VN < supply.VH)) return Result::Refuse("vh", "must be greater than the nominal line voltage vn");
  if (!(supply.I >= kSmallestCurrent)) return Result::Refuse("i", "must be at least .005 amps");
  const SupplyDesign d = design(supply);
  // The capacitor leaves in farads; the other figures keep the units of the formulas. DesignOf
  // undoes this and relies on the same names.
  return Result()
      .Add("total", d.total)
      .Add("vs", d.Vs)
      .Add("is", d.Is)
      .Add("power", d.power)
      .Add("c", d.C * kMicro)
      .Add("drop", d.drop);
}

// Turns an accepted Result back into the Singles the pages print, with the capacitor in
// microfarads again. It does not look at whether the Result was refused, so callers must pass one
// made from data within the limits.
SupplyDesign DesignOf(const Result& r) {
  SupplyDesign d;
  d.total = Store(r.Value("total"));
  d.Vs = Store(r.Value("vs"));
  d.Is = Store(r.Value("is"));
  d.power = Store(r.Value("power"));
  d.C = Store(r.Value("c") / kMicro);
  d.drop = Store(r.Value("drop"));
  return d;
}

// A refused entry of the supply: rows `row` to 23 blanked, the two lines of
// the refusal rung on rows 22 and 23.
constexpr RefusalShow SupplyRefusal(int row) {
  return {.blankFrom = row, .blankTo = 23, .row = 22, .bells = RefusalBells::Ring, .lineEnds = true};
}

}  // namespace

Result SolveTwoDiodeSupply(const Inputs& in) { return Supply(in, DesignTwoDiodeSupply); }
Result SolveBridgeSupply(const Inputs& in) { return Supply(in, DesignBridgeSupply); }
Result SolveDualOutputSupply(const Inputs& in) { return Supply(in, DesignDualOutputSupply); }

// The capacitor is optional. Without "c" the output voltage is that of the suggested value; with
// it, that of the given one. The suggestion is returned in both cases, and the page uses both
// forms in turn.
Result SolveTransformerlessSupply(const Inputs& in) {
  const Single Vac = in.Stored("vac"), Vdc = in.Stored("vdc"), f = in.Stored("f"), RL = in.Stored("rl");
  // Must come before the capacitor is worked out, since TransformerlessCapacitor takes the root of
  // a difference that is positive only when Vdc is below Vac.
  if (!(Vdc < Vac)) return Result::Refuse("vdc", "must be less than the AC line voltage vac");
  const Single suggested = TransformerlessCapacitor(Vac, Vdc, f, RL);
  const Single C = in.Has("c") ? in.Stored("c", kMicro) : suggested;
  return Result()
      .Add("suggested", suggested * kMicro)
      .Add("c", C * kMicro)
      .Add("vout", TransformerlessOutput(Vac, f, RL, C));
}

Result SolveInterruptTime(const Inputs& in) {
  const Single t =
      InterruptHoldUp(in.Stored("vu"), in.Stored("vd"), in.Stored("vl"), in.Stored("i"), in.Stored("cs", kMicro));
  // The time is already rounded to 0.1 ms here, so a hold-up under 0.05 ms counts as 0 and is
  // refused as well, even though Vu is then slightly above the sum.
  if (!(t > 0))
    return Result::Refuse("vu", "impossible data: must exceed the regulator drop vd plus the load voltage vl");
  // The formula gives milliseconds; the result is in seconds.
  return Result().Add("t", t / 1000.0);
}

// Asks for the seven requirements and leaves them in the caller's variables, in an order that lets
// each limit use values already accepted: VN and VL first, then VH against VN. These limits repeat
// those in Supply, so a change to one belongs in both places.
void EnterSupplySpec(Session& s, Single& Vo, Single& Vr, Single& Vp, Single& VL, Single& VN, Single& VH, Single& I) {
  Vo = Vr = Vp = VL = VN = VH = I = 0;
  // The first three questions follow the cursor, while the later ones stand on fixed rows from 16.
  // The caller must therefore leave the cursor at row 13 or above, or the questions overlap.
  const int row = CursorRow(s);
  InputNumber(s, row, 5, " Enter output voltage: ", Vo);
  InputNumber(s, row + 1, 4, " Enter voltage regulator drop: ", Vr);
  InputNumber(s, row + 2, 4, " Enter peak to peak ripple voltage: ", Vp);
  ClearRows(s, 16, 23);
  // The high line voltage must lie above the nominal one within its field of
  // four places: a nominal 9999 would leave no high line voltage to enter.
  constexpr Single kWidestLine = 9999;
  // The two voltages are asked as a pair, because either may be the wrong one: a refusal brings
  // both questions back.
  AskUntilAccepted(
      s, SupplyRefusal(16),
      [&] {
        InputNumber(s, 16, 4, " Enter nominal line voltage: ", VN);
        InputNumber(s, 17, 4, " Enter low line voltage: ", VL);
      },
      [&] {
        if (!(VL < VN)) return Refusal{" Low line voltage must", " be < nominal line voltage."};
        if (!(VN < kWidestLine)) return Refusal{" Nominal line voltage must", " be < 9999."};
        return Refusal{};
      });
  ClearRows(s, 18, 23);
  // VN is final by now, so only the high line voltage is asked again when it is refused. An equal
  // value is refused too.
  InputChecked(s, 18, 4, " Enter high line voltage: ", VH, SupplyRefusal(18), [&](Single v) {
    return VN < v ? Refusal{} : Refusal{" High line voltage must", " be > nominal line voltage."};
  });
  ClearRows(s, 19, 23);
  // The secondary current is rounded to .01 A: a smaller load current would
  // give a transformer of 0 amps and a reservoir capacitor of 0 ufd.
  InputChecked(s, 19, 4, " Enter required current (amps): ", I, SupplyRefusal(19), [](Single v) {
    return v >= kSmallestCurrent ? Refusal{} : Refusal{" Required current must", " be at least .005 amps."};
  });
  // All answers are in, so the questions are wiped to make room for the heading below and the
  // results the page prints after it.
  ClearRows(s, 10, 23);
  s.con.PrintLine();
  s.con.Print(" For a");
  s.con.PrintNumber(Vo);
  s.con.Print("volt,");
  s.con.PrintNumber(I);
  s.con.PrintLine("amp power supply: ");
  s.con.PrintLine();
}

namespace {

// The unit text comes from the caller because the pages differ: two end the sentence with a full
// stop and the dual-output page does not.
void PrintLightLoadDrop(Session& s, Single drop, std::string_view volts) {
  s.con.PrintLine(" For light loads and high line voltage");
  s.con.PrintLine(" the voltage drop across the regulator");
  PrintValue(s, " will be", drop, volts);
}

// What the check of a regulated supply reads: the requirements, the
// winding and the capacitor as printed.
check::Values SupplyValues(const SupplySpec& supply, const SupplyDesign& d) {
  // Volts and amperes pass unchanged; the capacitor is converted from microfarads to farads.
  return {{"Vo", supply.Vo}, {"Vr", supply.Vr}, {"Vp", supply.Vp}, {"VL", supply.VL}, {"VN", supply.VN},
          {"VH", supply.VH}, {"I", supply.I},   {"Vs", d.Vs},      {"C", d.C * 1e-6}};
}

SupplySpec AskSupplySpec(Session& s) {
  SupplySpec supply;
  // Seven references of the same type in a row: the compiler would not notice two of them changing
  // places.
  EnterSupplySpec(s, supply.Vo, supply.Vr, supply.Vp, supply.VL, supply.VN, supply.VH, supply.I);
  return supply;
}

// The passes of a regulated supply page: the page, the requirements, the
// design (F2 checks it while the closing question waits), the page's own
// result lines and the closing question.
void RunRegulatedSupply(Session& s, const PageText& page, const PageDrawing& drawing, Solver solve, int code,
                        void (*print)(Session&, const SupplyDesign&)) {
  // Each pass returns the answer to the closing question, which tells RepeatPasses whether to run
  // another.
  RepeatPasses([&] {
    StartPage(s, kSchematicScreen, page, drawing);
    // Puts the first three questions on rows 13 to 15, directly above the fixed rows that
    // EnterSupplySpec uses from 16 on.
    s.con.Locate(13, 1);
    const SupplySpec supply = AskSupplySpec(s);
    // The page goes through the same solver as other callers. No test for a refusal is needed as
    // long as EnterSupplySpec has enforced each limit that Supply checks.
    const SupplyDesign d = DesignOf(solve(InputsOf(supply)));
    // Must be a named local: it lives until the return expression below has been evaluated, so the
    // offer stands while the question waits. A temporary would be gone before the results are
    // printed.
    const OfferedCheck offer(s, code, SupplyValues(supply, d));
    print(s, d);
    return AskYesNo(s, kAnotherSupply);
  });
}

}  // namespace

namespace {

constexpr std::string_view kTwoDiodeSupplyText[] = {
    "This program makes designing full-wave supplies a snap. The design takes into",
    "account factors often ignored, such as high and low line voltages. To use the",
    "program , the high, low, and nominal line voltages must be entered along with",
    "the voltage regulator drop, peak-to-peak ripple voltage, desired output voltage,",
    "and load current. All voltages are entered in volts, and the load current is ",
    "entered in amperes. The regulator, indicated as a block, can be either a ",
    "discrete regulator or an integrated circuit.",
};
constexpr std::string_view kTwoDiodeSupplyShort[] = {
    " This program designs a two-diode full",
    " wave rectified, regulated power supply.",
    " Enter all voltages in volts.",
};
constexpr PageText kTwoDiodeSupplyPage{.title = "TWO-DIODE FULL WAVE RECTIFIED SUPPLY",
                                       .titleColumn = 25,
                                       .lines = kTwoDiodeSupplyText,
                                       .cgaTitle = " TWO-DIODE FULL WAVE RECTIFIED SUPPLY",
                                       .cgaRow = 10,
                                       .cgaText = kTwoDiodeSupplyShort,
                                       .cgaTextEverywhere = true};

}  // namespace

// The result lines are passed as a lambda that captures nothing, since only such a lambda converts
// to the plain function pointer RunRegulatedSupply takes. The session therefore arrives as the
// parameter `on`.
void TwoDiodeSupply(Session& s) {
  RunRegulatedSupply(s, kTwoDiodeSupplyPage, {DrawTwoDiodeEga, DrawTwoDiodeCga}, SolveTwoDiodeSupply, 31,
                     [](Session& on, const SupplyDesign& d) {
                       PrintValue(on, " Total secondary voltage =", d.total, "volts");
                       PrintValue(on, " Each half of the secondary =", d.Vs, "volts");
                       PrintValue(on, " Transformer secondary current =", d.Is, "amp");
                       PrintValue(on, " Transformer power rating =", d.power, "va");
                       PrintValue(on, " Recommended capacitance =", d.C, "ufd");
                       on.con.PrintLine();
                       PrintLightLoadDrop(on, d.drop, "volts.");
                     });
}

namespace {

constexpr std::string_view kBridgeSupplyText[] = {
    "A bridge rectified power supply is not a good choice for low-voltage supplies",
    "because the extra two diodes in the bridge circuit cause an additional voltage",
    "drop that may not always be tolerable. For most other applications, however,",
    "the bridge rectifier is an excellent choice. Two reasons for this are that",
    "center-tapped secondary transformers are not needed and the voltage of the",
    "secondary winding is lower with the bridge circuit. Of course the current will",
    "have to be higher to get the same output power.",
};
constexpr std::string_view kBridgeSupplyShort[] = {
    " This program designs a bridge full-wave",
    " rectified, regulated power supply.",
    " Enter all voltages in volts.",
};
constexpr PageText kBridgeSupplyPage{.title = "BRIDGE FULL-WAVE RECTIFIED",
                                     .titleColumn = 25,
                                     .lines = kBridgeSupplyText,
                                     .cgaTitle = "  BRIDGE FULL-WAVE RECTIFIED",
                                     .cgaRow = 10,
                                     .cgaText = kBridgeSupplyShort,
                                     .cgaTextEverywhere = true};

}  // namespace

void BridgeSupply(Session& s) {
  RunRegulatedSupply(s, kBridgeSupplyPage, {DrawBridgeEga, DrawBridgeCga}, SolveBridgeSupply, 32,
                     [](Session& on, const SupplyDesign& d) {
                       // One line is enough for the voltage here, because the total and Vs are the
                       // same for a bridge.
                       PrintValue(on, " Total secondary voltage =", d.total, "volts");
                       PrintValue(on, " Transformer secondary current =", d.Is, "amp");
                       PrintValue(on, " Transformer power rating ", d.power, "va");
                       PrintValue(on, " Recommended capacitance =", d.C, "ufd");
                       on.con.PrintLine();
                       PrintLightLoadDrop(on, d.drop, "volts.");
                     });
}

namespace {

constexpr std::string_view kDualOutputSupplyText[] = {
    "While most digital circuits require only a single supply voltage, a few linear",
    "integrated circuits must have symmetrical output voltages that are +V and -V. ",
    "A power supply to meet these requirements could simply be composed of two",
    "supplies in series. But a more effective way of building such a supply is to",
    "use a full-wave complementary rectifier design. This circuit combines both the",
    "two-diode and bridge full-wave rectifiers into a circuit that will supply both",
    "positive and negative voltages.",
};
constexpr std::string_view kDualOutputSupplyShort[] = {
    " This program designs a dual regulated",
    " power supply. All voltages in volts.",
};
constexpr PageText kDualOutputSupplyPage{.title = "SYMMETRICAL DUAL-OUTPUT REGULATED POWER SUPPLY",
                                         .titleColumn = 25,
                                         .lines = kDualOutputSupplyText,
                                         .cgaTitle = " SYMMETRICAL DUAL-OUTPUT SUPPLY",
                                         .cgaRow = 10,
                                         .cgaText = kDualOutputSupplyShort,
                                         .cgaTextEverywhere = true};

}  // namespace

void DualOutputSupply(Session& s) {
  RunRegulatedSupply(s, kDualOutputSupplyPage, {DrawDualOutputEga, DrawDualOutputCga}, SolveDualOutputSupply, 33,
                     [](Session& on, const SupplyDesign& d) {
                       // The total is measured across both halves, so twice the voltage of each:
                       // 29 for halves of 14.5 V.
                       PrintValue(on, " Total secondary voltage =", d.total, "ct");
                       PrintValue(on, " Transformer secondary current =", d.Is, "amp");
                       PrintValue(on, " Transformer power rating =", d.power, "va");
                       PrintValue(on, " Recommend capacitance =", d.C, "ufd");
                       on.con.PrintLine();
                       PrintLightLoadDrop(on, d.drop, "volts");
                     });
}

namespace {

constexpr std::string_view kTransformerlessText[] = {
    "This is an unregulated power supply and the range of output current is rather",
    "limited. The regulation and current can be improved by adding a Zener diode  ",
    "across the load. ",
    "",
    "When using a power supply of this type, there are a few important things to ",
    "remember. First, the output voltage in inversely proportional to the frequency.",
    "Another important point is that this power supply is not isolated from the line.",
    "If the case of the device being powered is not nonconductive or grounded, the",
    "possibility of electrical shock exists.",
};
// clang-format off
constexpr std::string_view kTransformerlessShort[] = {
    " This program designs a low cost, trans-",
    " formerless, DC power supply. You must ",
    " enter the AC line voltage (110/220) and",
    " the frequency (50/60 Hz). Also required",
    " are the load resistance and desired ",
    " load voltage.",
};
// clang-format on
constexpr PageText kTransformerlessPage{.title = "TRANSFORMERLESS POWER SUPPLY",
                                        .titleColumn = 25,
                                        .lines = kTransformerlessText,
                                        .cgaTitle = " TRANSFORMERLESS POWER SUPPLY",
                                        .cgaRow = 12,
                                        .cgaText = kTransformerlessShort,
                                        .cgaTextEverywhere = true};

constexpr std::string_view kInterruptTimeText[] = {
    "This program will calculate the amount of time a regulated power supply will",
    "continue to provide a regulated output after the line voltage has been      ",
    "interrupted. You must enter the power supply parameters as follows:",
};
constexpr PageText kInterruptTimePage{
    .title = " POWER SUPPLY INTERRUPT TIME ", .style = TitleStyle::Bar, .textRow = 5, .lines = kInterruptTimeText};

// The impossible data of the interrupt time: the bells, the message and a
// key before the data are entered again.
constexpr std::string_view kImpossibleData[] = {"IMPOSSIBLE DATA"};
constexpr Notice kImpossibleDataNotice{
    .row = 22, .bells = 2, .lines = kImpossibleData, .closing = "\aPress any key to re-enter data", .bellAtEnd = true};

}  // namespace

// Works in two steps with one solver: first without a capacitor, to get the suggested value, then
// with the one the user settles on, to get the output voltage it really gives.
void TransformerlessSupply(Session& s) {
  RepeatPasses([&] {
    StartPage(s, kSchematicScreen, kTransformerlessPage, {DrawTransformerlessEga, DrawTransformerlessCga});
    Single Vdc = 0, Vac = 0, f = 0, RL = 0;
    AskUntilAccepted(
        s, {.row = 22, .bells = RefusalBells::Ring, .lineEnds = true},
        [&] {
          // Wipes both answers before each try but leaves rows 22 and 23 alone, where the refusal
          // is shown.
          ClearRows(s, 19, 20);
          InputNumber(s, 19, 4, " Enter AC voltage: ", Vac);
          InputNumber(s, 20, 4, " Enter DC output voltage: ", Vdc);
        },
        [&] {
          // The same limit as in the solver, enforced here because the solver's values are read
          // below without testing for a refusal.
          return Vdc < Vac ? Refusal{} : Refusal{" DC output voltage must be", " less than the AC line voltage"};
        });
    ClearRows(s, 21, 23);
    InputNumber(s, 21, 4, " Enter frequency (hz): ", f);
    InputNumber(s, 22, 6, " Enter load resistance (Ohms): ", RL);
    const Inputs design{{"vac", Vac}, {"vdc", Vdc}, {"f", f}, {"rl", RL}};
    Single C = Store(SolveTransformerlessSupply(design).Value("suggested") / kMicro);
    ClearRows(s, 18, 23);
    // C is about to be edited, so the suggestion is kept apart; otherwise a repeated question
    // would show the user's last entry as the recommended value.
    const Single suggested = C;
    AskUntilAccepted(
        s, {},
        [&] {
          s.con.Locate(19, 1);
          PrintValue(s, " The value for C should be", suggested, "uf");
          // C still holds the suggestion at the first try and is passed in with it.
          EditAfter(s, 20, 4, " Enter the nearest standard value: ", C);
        },
        [&] { return C != 0 ? Refusal{} : Refusal::Bell(); });
    // Adding "c" to a copy of the first inputs makes the solver use the chosen capacitor in place
    // of its own suggestion.
    Inputs chosen = design;
    chosen.Set("c", C * kMicro);
    const Single Vout = Store(SolveTransformerlessSupply(chosen).Value("vout"));
    // Kept as a local to the end of the pass, so that it outlives the closing question. The check
    // gets the chosen capacitor, not the suggested one, in farads.
    const OfferedCheck offer(s, 34, {{"Vac", Vac}, {"Vdc", Vdc}, {"f", f}, {"RL", RL}, {"C", C * 1e-6}});
    ClearRows(s, 18, 23);
    s.con.Locate(19, 1);
    PrintValue(s, " With a capacitor of", C, "ufd");
    PrintValue(s, " the output voltage will be", Vout, "volts");
    s.con.PrintLine();
    return AskYesNo(s, kAnotherSupply);
  });
}

void InterruptTime(Session& s) {
  RepeatPasses([&] {
    StartPage(s, {.text = TextScreen::Keep}, kInterruptTimePage);
    // The time and the values for the check are declared outside the loop because the entries of
    // each try end with it, while these two are needed after it.
    Single t = 0;
    check::Values printed;
    for (;;) {
      ClearRows(s, 9, 23);
      Single Vu = 0, Vd = 0, Vl = 0, I = 0, Cs = 0;
      InputNumber(s, 9, 4, " Enter unregulated voltage (volts): ", Vu);
      InputNumber(s, 10, 4, " Enter minimum regulator drop (volts): ", Vd);
      InputNumber(s, 11, 4, " Enter load voltage (volts): ", Vl);
      InputNumber(s, 12, 4, " Enter load current (amps): ", I);
      InputNumber(s, 13, 6, " Enter storage capacitor (ufd): ", Cs);
      // Here the solver does the checking: the entries go in as typed, apart from the capacitor in
      // farads, and a refusal leads to the notice and a new try.
      const Result held = SolveInterruptTime({{"vu", Vu}, {"vd", Vd}, {"vl", Vl}, {"i", I}, {"cs", Cs * kMicro}});
      if (held.Ok()) {
        t = Store(held.Value("t") * 1000.0);
        // Taken from the accepted entries and the time as printed, with the capacitor in farads
        // and the time in seconds.
        printed = {{"Vu", Vu}, {"Vd", Vd}, {"Vl", Vl}, {"I", I}, {"Cs", Cs * 1e-6}, {"t", t / 1000.0}};
        break;
      }
      // After the notice the loop starts over, and its ClearRows removes both the notice and the
      // old entries.
      ShowNotice(s, kImpossibleDataNotice);
    }
    s.con.PrintLine();
    s.con.PrintLine("This power supply will continue to supply the load with regulated voltage");
    PrintValue(s, "for", t, "milliseconds after the line voltage has been interrupted.");
    s.con.PrintLine();
    s.con.PrintLine();
    const OfferedCheck offer(s, 35, printed);
    return AskYesNo(s, kAnotherSupply);
  });
}
