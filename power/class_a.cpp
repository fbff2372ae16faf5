/*
 * Designs the bias network of a transistor amplifier and runs the page that asks for its inputs.
 * The page checks related entries against each other, converts the currents to amperes and calls
 * the solver. The solver converts them back to milliamperes, checks the inputs again and runs the
 * design, which reports an outcome beside its values. A failed solve comes back as a reason text,
 * which the page matches to a notice before it starts over.
 */
#include "power/class_a.h"

#include <cmath>
#include <string>

#include "console/number_form.h"
#include "power/page.h"
#include "power/ratio.h"
#include "toolkit/check_box.h"
#include "toolkit/draw.h"
#include "toolkit/entry.h"
#include "toolkit/field.h"
#include "toolkit/frame.h"
#include "toolkit/units.h"

namespace {

// A refused entry rung from the cursor on: a bell before each line and one
// after the last.
constexpr RefusalShow kRung{.bells = RefusalBells::Ring, .lineEnds = true};

// The smallest collector-emitter voltage its field of five places takes.
constexpr Single kSmallestVce = 0.0001f;
// Milliamperes through ohms give millivolts: this turns them into volts.
constexpr Single kVoltsPerMilliampereOhm = 0.001f;
// The gains and the leakage are referred to 25 degrees Celsius.
constexpr int kReferenceTemperature = 25;
// Base-emitter voltage: 0.2 V for germanium, 0.5 V more for silicon, less
// 0.0025 V for each degree of T1 above 25 (0.0625 V is that at 0 degrees).
constexpr Single kGermaniumVbe = 0.2f;
// Multiplied by type, so it counts only for type 1: 0.2 + 0.5 = 0.7 V for silicon at 25 degrees.
constexpr Single kSiliconVbeExtra = 0.5f;
constexpr Single kVbePerDegree = 0.0025f;
// Has to stay 25 times kVbePerDegree, 25 * 0.0025 = 0.0625, or the drift would no longer be zero
// at the reference temperature.
constexpr Single kVbeDriftAtZero = 0.0625f;
// The design works in milliamperes, the solver's inputs in amperes.
constexpr int kMilliamperesPerAmpere = 1000;

// A failed design: the bells and its reason from row 19, then a key, and
// the design starts over.
constexpr std::string_view kNarrowRange[] = {" The range of IE is too narrow."};
constexpr Notice kNarrowRangeNotice{
    .row = 19, .bells = 1, .lines = kNarrowRange, .closing = "\a Press any key to start over.", .bellAtEnd = true};
constexpr std::string_view kNoNetwork[] = {" No usable bias network: R1, R2 or", "\a R3 comes out below 1 Ohm."};
constexpr Notice kNoNetworkNotice{
    .row = 19, .bells = 1, .lines = kNoNetwork, .closing = " Press any key to start over.", .bellAtEnd = true};
constexpr std::string_view kNoHeadroom[] = {" Emitter current and / or", " R4 is too large.",
                                            " Vce+.001*R4*IE MAX must be"};
constexpr Notice kNoHeadroomNotice{.blankFrom = 19,
                                   .blankTo = 23,
                                   .bells = 1,
                                   .lines = kNoHeadroom,
                                   .closing = "\a less than the supply voltage Vcc. Press any key to start over.",
                                   .bellAtEnd = true};

constexpr std::string_view kClassAText[] = {
    "Computer-aided circuit design is popular among engineers because it enables",
    "the designer to change the value of one or more components and lets him see",
    "what the effect will be on the rest of the design. It does this quickly,",
    "without the need for actually building the circuit.",
    "",
    "This program solves the circuit equations for a stabilized, self-biased ",
    "transistor operating as a class A amplifier under small signal conditions.",
    "The method used in the program involves simultaneously solving the circuit",
    "equation at both temperature extremes. An assumption is made that ICBO=0",
    "at the low temperature extreme.",
};
// The longest lines are exactly 40 characters, a full row of a 40-column screen, so they have no
// room to grow.
constexpr std::string_view kClassAShort[] = {
    " This program solves the circuit",
    " equations for a stabilized, self-biased",
    " transistor operating as a class A",
    " amplifier under small signal conditions",
};
constexpr PageText kClassAPage{.title = "Class A Transistor Amplifier Design",
                               .titleColumn = 25,
                               .lines = kClassAText,
                               .cgaTitle = " Class A Transistor Amplifier Design",
                               .cgaRow = 14,
                               .cgaText = kClassAShort,
                               .cgaTextEverywhere = true};

}  // namespace

// R4 in ohms times Imax in milliamperes gives millivolts, hence the factor. R4 = 1000, Imax = 2
// and Vce = 5 need 2 + 5 = 7 V, which a 12 V supply covers. Equality fails. Imax is the value as
// entered, before DesignClassA widens it.
bool ClassAHeadroom(const ClassAInputs& in) {
  return static_cast<double>(in.R4) * kVoltsPerMilliampereOhm * in.Imax + in.Vce < in.Vcc;
}

// Works in order, since each step feeds the next: currents and gains at the extremes, the base
// resistance Rb, the divider voltage Vbb, then the resistors. Each stored step is rounded to
// single precision, so merging steps can change the last digits.
ClassADesign DesignClassA(const ClassAInputs& in) {
  ClassADesign d;
  const double P = in.P, T1 = in.T1, T2 = in.T2, type = in.type, Vcc = in.Vcc, R4 = in.R4;
  // Each unit of P moves the limits apart by 3 percent: with P = 10, an Imin of 1 becomes 0.7 and
  // an Imax of 2 becomes 2.6.
  d.Imin = Store((1 - P * 0.03f) * in.Imin);
  d.Imax = Store((P * 0.03f + 1) * in.Imax);
  // The factor is close to 1 at the reference temperature: exp(25 * 0.00575) * 0.865 is about
  // 0.999. At 0 degrees it is 0.865.
  d.Bmin = Store(std::exp(T1 * 0.00575f) * in.Bmin * 0.865f);
  const Single D = Store(T2 + (-kReferenceTemperature));
  // Extra gain factor for germanium only. At T2 = 75, D is 50 and K is 0.00895 - 0.2825 + 1.2,
  // about 0.926.
  const Single K = Store(0.00895f - static_cast<double>(D) * 0.00565f + static_cast<double>(D) * D * 0.00048f);
  // For silicon type - 1 is 0 and K drops out; for germanium it is -1, so K is added. At T2 = 75
  // the factor is about 1.33 for silicon and 2.26 for germanium.
  d.Bmax = Store((std::exp(T2 * 0.00575f) * 0.865f - (type + (-1)) * K) * in.Bmax);
  d.Icbo = in.Icbo;
  // Leakage grows with temperature for germanium alone: at D = 50 by exp(3.75), about 42 times.
  // For silicon the entered value is used as it is.
  if (in.type == 0) d.Icbo = Store(std::exp(static_cast<double>(D) * 0.075f) * in.Icbo);
  const double Imin = d.Imin, Imax = d.Imax;
  // Drops the voltage left over by Vce at the mean current, then takes off R4. Volts over
  // milliamperes need a factor of 1000, and the mean of two currents another 2. With 7 V and
  // currents adding up to 2 mA, 7 / 2 * 2000 is 7000 ohms, less an R4 of 1000 leaves 6000.
  d.R3raw = Store(Ratio(Vcc - in.Vce, Imin + Imax) * 2000 - R4);
  // Millivolts over milliamperes, so the result is in ohms. The 2.5 is kVbePerDegree in
  // millivolts: a current range of 1 mA through 1000 ohms and a span of 50 degrees give 1000 + 125
  // = 1125 mV.
  d.Rb = Store(Ratio((Imax - Imin) * R4 + (T2 - T1) * 2.5f,
                     Imax / (static_cast<double>(d.Bmin) + 1) - Imin / (static_cast<double>(d.Bmax) + 1) + d.Icbo));
  // The first test catches zero, negative and NaN, the second infinity. Returning here leaves the
  // resistors uncomputed, so callers must look at the outcome first.
  if (!(d.Rb > 0) || !std::isfinite(d.Rb)) {
    d.outcome = ClassAOutcome::NarrowRange;
    return d;
  }
  // The last bracket is the drift of the base-emitter voltage: at T1 = 0 it adds 0.0625 V, at 25
  // nothing, above that it subtracts.
  d.Vbb = Store((d.Rb / (static_cast<double>(d.Bmin) + 1) + R4) * Imax * kVoltsPerMilliampereOhm + kGermaniumVbe +
                (type * kSiliconVbeExtra - (T1 * kVbePerDegree + (-kVbeDriftAtZero))));
  // R1 and R2 are chosen so that together in parallel they equal Rb and divide Vcc down to Vbb.
  // Vcc = 12, Vbb = 3 and Rb = 9000 give R1 = 36000 and R2 = 12000.
  d.R1raw = Store(Ratio(Vcc * d.Rb, d.Vbb));
  d.R2raw = Store(Ratio(Vcc, Vcc - d.Vbb) * d.Rb);
  // The raw values are kept beside the standard ones because the solver reports both.
  d.R1 = NearestStandard(d.R1raw, in.P);
  d.R2 = NearestStandard(d.R2raw, in.P);
  d.R3 = NearestStandard(d.R3raw, in.P);
  d.R4 = in.R4;
  // Comes from the computed Vbb, not from the divider that the rounded R1 and R2 form.
  d.bias = Store(RoundTo(d.Vbb, 2));
  // A collector resistor eaten up by R4, or a divider voltage outside 0 to
  // Vcc, leaves no resistor network to build.
  for (const Single r : {d.R1, d.R2, d.R3})
    if (!(r >= kSmallestResistor) || !std::isfinite(r)) d.outcome = ClassAOutcome::NoNetwork;
  return d;
}

// The page tells failures apart by comparing a result's reason with these constants, so the solver
// has to refuse with the constants themselves.
const char* const kClassANoHeadroom = "with vce + r4 * imax at or above vcc the emitter current or r4 is too large";
const char* const kClassANarrowRange = "the range of the emitter current (imin to imax) is too narrow";
const char* const kClassANoNetwork = "no usable bias network: r1, r2 or r3 comes out below 1 Ohm";

namespace {

ClassAInputs ClassAOf(const Inputs& in) {
  ClassAInputs a;
  a.P = Store(in.Get("tol"));
  // Outside, 1 is silicon and 2 germanium; inside, silicon is 1 and germanium 0, which lets the
  // formulas multiply by type. A missing type counts as silicon.
  a.type = in.Get("type", 1) == 2 ? 0 : 1;
  a.T1 = Store(in.Get("t1"));
  a.T2 = Store(in.Get("t2"));
  a.Bmin = Store(in.Get("bmin"));
  a.Bmax = Store(in.Get("bmax"));
  a.Vcc = Store(in.Get("vcc"));
  a.R4 = Store(in.Get("r4"));
  a.Vce = Store(in.Get("vce"));
  a.Icbo = Store(in.Get("icbo") * kMilliamperesPerAmpere);
  a.Imin = Store(in.Get("imin") * kMilliamperesPerAmpere);
  a.Imax = Store(in.Get("imax") * kMilliamperesPerAmpere);
  return a;
}

// The inverse of ClassAOf: 2 mA goes out as 0.002 A, and type 0 as 2.
Inputs InputsOf(const ClassAInputs& a) {
  return {{"tol", a.P},
          {"type", a.type == 0 ? 2 : 1},
          {"t1", a.T1},
          {"t2", a.T2},
          {"bmin", a.Bmin},
          {"bmax", a.Bmax},
          {"vcc", a.Vcc},
          {"r4", a.R4},
          {"vce", a.Vce},
          {"icbo", a.Icbo / 1000.0},
          {"imin", a.Imin / 1000.0},
          {"imax", a.Imax / 1000.0}};
}

}  // namespace

// The first rule broken is the one reported. The negated comparisons also refuse NaN. Headroom is
// tested before the design because DesignClassA does not check it itself.
Result SolveClassAAmplifier(const Inputs& in) {
  const ClassAInputs a = ClassAOf(in);
  if (!(a.T1 < a.T2)) return Result::Refuse("t1", "must be less than t2");
  if (!(a.Vcc > kSmallestVce)) return Result::Refuse("vcc", "must be more than .0001 volts");
  if (!(a.Bmin < a.Bmax)) return Result::Refuse("bmin", "must be less than bmax");
  if (!(a.Vce < a.Vcc)) return Result::Refuse("vce", "must be less than the supply voltage vcc");
  if (!(a.Imin < a.Imax)) return Result::Refuse("imin", "must be less than imax");
  if (!ClassAHeadroom(a)) return Result::Refuse("imax", kClassANoHeadroom);
  const ClassADesign d = DesignClassA(a);
  if (d.outcome == ClassAOutcome::NarrowRange) return Result::Refuse("imin", kClassANarrowRange);
  if (d.outcome == ClassAOutcome::NoNetwork) return Result::Refuse("", kClassANoNetwork);
  return Result()
      .AddSnapped("r1", d.R1raw, d.R1)
      .AddSnapped("r2", d.R2raw, d.R2)
      .AddSnapped("r3", d.R3raw, d.R3)
      .Add("r4", d.R4)
      .Add("bias", d.bias);
}

void ClassAAmplifier(Session& s) {
  // Indexed 1 to 4 to match the names r1 to r4; the other slots stay unused.
  Single R[7] = {0, 0, 0, 0, 0, 0, 0};
  std::string U[7];
  // The text screen with border 0 in every mode, before the EGA screen in
  // EGA mode.
  StartPage(s, {.text = TextScreen::Always, .borderZero = true, .ega = true}, kClassAPage,
            {DrawClassAEga, DrawClassACga});

  ClassAInputs in;
  Result d;
  for (;;) {
    ClearRows(s, 19, 23);
    // T1 and T2 are not cleared, so after a failed design their fields are handed the earlier
    // values.
    in.Vce = in.R4 = in.Imin = in.Imax = in.Bmin = in.Bmax = in.Vcc = in.P = 0;
    InputTolerance(s, 19, 2, " Enter tolerance of resistors: ", in.P);

    ClearRows(s, 19, 23);
    PrintLines(s, {" Enter S for silicon transistors or", " enter G for germanium transistors", ""});
    for (;;) {
      const std::string key = s.con.WaitKey();
      // Relies on this call not coming back: if it did, Esc would fall through to the bell and the
      // wait would go on.
      if (key == "\x1b") LeaveForMainMenu(s.chain);
      if (key == "G" || key == "g") {
        in.type = 0;
        break;
      }
      if (key == "S" || key == "s") {
        in.type = 1;
        break;
      }
      s.con.Bell();
    }

    ClearRows(s, 19, 23);
    // An empty Refusal accepts the pair. With any other the question is repeated, so both
    // temperatures are asked again even if only one was mistyped.
    AskUntilAccepted(
        s, kRung,
        [&] {
          s.con.PrintLine(" Enter minimum operating");
          s.con.Print(" temperature centigrade (T1): ");
          EditLine(s, 3, "-+", in.T1);
          s.con.PrintLine();
          s.con.PrintLine(" Enter maximum operating");
          s.con.Print(" temperature centigrade (T2): ");
          EditLine(s, 3, "-+", in.T2);
          s.con.PrintLine();
          ClearRows(s, 19, 23);
        },
        [&] { return in.T1 < in.T2 ? Refusal{} : Refusal{" Temperatures T1 must be less than T2."}; });

    AskUntilAccepted(
        s, kRung,
        [&] {
          s.con.Locate(20, 1);
          InputNumber(s, 20, 4, " Enter minimum beta (HFE): ", in.Bmin);
          InputNumber(s, 21, 4, " Enter maximum beta (HFE): ", in.Bmax);
          ClearRows(s, 19, 23);
        },
        [&] { return in.Bmin < in.Bmax ? Refusal{} : Refusal{" beta min. must be < beta max."}; });

    // Vce, asked later in a field of five places, must lie below Vcc: a Vcc
    // of .0001 or less would leave no Vce to enter.
    ClearRows(s, 19, 23);
    AskUntilAccepted(
        s, {.row = 21, .bells = RefusalBells::Ring, .lineEnds = true},
        [&] {
          ClearRows(s, 19, 20);
          s.con.PrintLine(" Enter a value for the");
          InputNumber(s, 20, 5, " supply voltage Vcc: ", in.Vcc);
        },
        [&] { return in.Vcc > kSmallestVce ? Refusal{} : Refusal{" Vcc must be more than .0001 volts."}; });

    ClearRows(s, 19, 23);
    s.con.PrintLine(" Enter a value for");
    s.con.Print(" emitter resistor R4: ");
    // No check follows here; an R4 that is too large shows up only in the solver's headroom test,
    // once Vce and Imax are known.
    EditLine(s, 4, "", in.R4);
    s.con.PrintLine();

    AskUntilAccepted(
        s, kRung,
        [&] {
          ClearRows(s, 19, 20);
          s.con.PrintLine(" Enter collector to");
          InputNumber(s, 20, 5, " emitter voltage (Vce): ", in.Vce);
        },
        [&] {
          if (in.Vce < in.Vcc) return Refusal{};
          return Refusal{" Vce must be < supply voltage Vcc (" + FormatNumber(in.Vcc) + ")"};
        });

    ClearRows(s, 19, 23);
    s.con.PrintLine(" Enter collector-emitter leakage");
    s.con.Print(" current ICBO in microamps: ");
    Single icbo = 0;
    EditLine(s, 6, "", icbo);
    s.con.PrintLine();
    // Microamperes to milliamperes, the unit of the other currents in this struct.
    in.Icbo = Store(icbo / 1000.0);

    ClearRows(s, 19, 23);
    AskUntilAccepted(
        s, kRung,
        [&] {
          ClearRows(s, 20, 23);
          s.con.PrintLine(" Enter minimum");
          InputNumber(s, 21, 5, " emitter current (ma): ", in.Imin);
          s.con.PrintLine(" Enter maximum");
          InputNumber(s, 23, 5, " emitter current (ma): ", in.Imax);
          ClearRows(s, 19, 23);
        },
        [&] { return in.Imin < in.Imax ? Refusal{} : Refusal{" IE minimum must be < IE maximum."}; });

    // Goes through the solver's inputs instead of calling DesignClassA, so the page gets the same
    // checks and results as any other caller. The prompts have already enforced the pairwise
    // rules, which leaves the three reasons below.
    d = SolveClassAAmplifier(InputsOf(in));
    if (d.reason == kClassANoHeadroom) {
      ShowNotice(s, kNoHeadroomNotice);
      continue;
    }

    if (d.reason == kClassANarrowRange) {
      ShowNotice(s, kNarrowRangeNotice);
      continue;
    }
    if (d.reason == kClassANoNetwork) {
      ShowNotice(s, kNoNetworkNotice);
      continue;
    }
    break;
  }

  // ResUnits needs R[i] filled first, and the printing below needs its unit text in U[i].
  for (int i = 1; i <= 4; ++i) {
    R[i] = Store(d.Standard("r" + std::to_string(i)));
    ResUnits(i, R, U);
  }
  ClearRows(s, 14, 23);
  s.con.PrintLine(" For a stabilized bias circuit:");
  s.con.PrintLine();
  PrintValue(s, " R1=", R[1], U[1]);
  PrintValue(s, " R2=", R[2], U[2]);
  PrintValue(s, " R3=", R[3], U[3]);
  PrintValue(s, " R4=", R[4], U[4]);
  PrintValue(s, " BIAS =", Store(d.Value("bias")), "VOLTS");
  // The named object lives until the function ends, so it spans the key wait. Currents are passed
  // in amperes, but type keeps the page's 0 or 1, not the solver's 1 or 2.
  const OfferedCheck offer(s, 50,
                           {{"type", in.type},
                            {"T1", in.T1},
                            {"T2", in.T2},
                            {"Bmin", in.Bmin},
                            {"Bmax", in.Bmax},
                            {"Vcc", in.Vcc},
                            {"Vce", in.Vce},
                            {"Icbo", in.Icbo / 1000.0},
                            {"Imin", in.Imin / 1000.0},
                            {"Imax", in.Imax / 1000.0},
                            {"R1", d.Standard("r1")},
                            {"R2", d.Standard("r2")},
                            {"R3", d.Standard("r3")},
                            {"R4", d.Standard("r4")}});
  WaitAnyKey(s, " Any key to return to Main Menu");
}
