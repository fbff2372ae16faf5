/*
 * Designs three active low-pass circuits, with formulas and refusal tests first and the
 * interactive pages after them. The pages narrow the entries step by step: limits worked out from
 * earlier answers decide which later ones are accepted, and a page stops or starts over when no
 * value of the next entry could give resistors of at least 1 ohm or a capacitor that fits its
 * field. Capacitors are typed in nanofarads and kept in that form for display and the solver,
 * while the formulas work in farads, so the pages carry both. The finished parts go to the design
 * check.
 */
#include "active/lowpass.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "active/check_values.h"
#include "active/page.h"
#include "active/schematics.h"
#include "active/solvers.h"
#include "console/number_form.h"
#include "toolkit/check_box.h"
#include "toolkit/draw.h"
#include "toolkit/entry.h"
#include "toolkit/frame.h"
#include "toolkit/units.h"

// ---------------------------------------------------------------------------
// Formulas

namespace {

// Farads to nanofarads (10^9) kept to 0.01 nF (x 100): the suggested
// capacitors; the suggested C1 is twice this over Rmax W0 PSI.
constexpr Single kHundredthNanofaradsPerFarad = 1E+11f;
constexpr Single kTwiceHundredthNanofaradsPerFarad = 2E+11f;
// Farads to nanofarads kept to 0.0001 nF (10^9 x 10^4): the suggested C2
// of the Butterworth-Thompson filter.
constexpr Single kTenThousandthNanofaradsPerFarad = 1E+13f;

}  // namespace

// The largest R1 + R2 through which the input current drift causes no more than the allowed
// voltage drift: 1 mV over 10 nA gives 0.001 / 1E-08 = 100000 ohms.
Single LowPass1MaxResistance(Single currentDrift, Single voltageDrift) {
  return Store(static_cast<double>(voltageDrift) / currentDrift);
}

// In radians per second: a ratio of 1 at 1000 Hz gives 6283.2.
Single LowPass1NaturalFrequency(Single ratio, Single fc) { return Store(static_cast<double>(ratio) * kTwoPi * fc); }

// C1 = 2 / (Rmax W0 PSI), in nanofarads. It is the value at which R1 + R2 just equals Rmax when C2
// is as large as it may be, so a smaller C1 can't meet the drift limit. With 100000 ohms, W0 =
// 6283.2 and PSI = 1 it is about 3.18 nF.
Single LowPass1SuggestedC1(Single rmax, Single w0, Single psi) {
  return Store(KeepThreeDigits(kTwiceHundredthNanofaradsPerFarad / (static_cast<double>(rmax) * w0 * psi) / 100, 2));
}

// PSI^2 x C1, the largest C2 that has real resistors, with C1 in farads and the answer in
// nanofarads: PSI = 0.8 and 10 nF give 6.4 nF.
Single LowPass1SuggestedC2(Single psi, Single c1) {
  return Store(KeepThreeDigits(static_cast<double>(psi) * psi * c1 * kHundredthNanofaradsPerFarad / 100, 2));
}

// Must be asked before DesignLowPass1, which takes the square root of this same difference without
// a test. With PSI = 0.8 the ratio C2 / C1 may reach 0.64; 7 nF over 10 nF gives -0.06 and no
// design.
bool LowPass1RootNegative(Single psi, Single c1, Single c2) {
  return static_cast<double>(psi) * psi - static_cast<double>(c2) / c1 < 0;
}

// R1 and R2 are the two roots of one quadratic, so their sum is 2 PSI / (C2 W0) and shrinks as C2
// grows. For PSI = 0.8, W0 = 6283.2, C1 = 10 nF and C2 = 4.7 nF, R1 is about 41050 ohms and R2
// about 13130. Both capacitors are in farads and must not be zero.
LowPass1Design DesignLowPass1(Single psi, Single w0, Single c1, Single c2) {
  LowPass1Design d;
  const double p = psi;
  d.r1 = Store((std::sqrt(p * p - static_cast<double>(c2) / c1) + p) / (static_cast<double>(c2) * w0));
  d.r2 = Store(1 / (static_cast<double>(c2) * c1 * d.r1 * (static_cast<double>(w0) * w0)));
  return d;
}

// R3 + R4 is 100000 ohms for any gain: K = 4 gives 25000 and 75000. K must be above 1, or R4 is
// zero or negative. The page makes C2 = K x C1, and R1 R2 C1 C2 then equals 1 / (2 pi Fc)^2
// whatever the damping is.
LowPass2Design DesignLowPass2(Single k, Single fc, Single d, Single c1) {
  LowPass2Design out;
  out.w = Store(static_cast<double>(c1) * kTwoPi * fc);
  const double w = out.w;
  out.r1 = Store(2 / (w * d));
  out.r2 = Store(d / (w * k * 2));
  out.r3 = Store(100000 / static_cast<double>(k));
  out.r4 = Store((k + (-1.0)) * out.r3);
  return out;
}

// Tests the first standard C1 only: it gives the largest R1 and R2, so a damping that fails with
// it fails with the later ones too. R1 falls as the damping rises and R2 grows with it, hence the
// two different messages.
Refusal LowPass2DampingRefusal(Single k, Single fc, Single d) {
  const LowPass2Design out = DesignLowPass2(k, fc, d, StandardC1Values[0]);
  if (!Buildable(out.r1)) return {" Damping too high: R1 would be", " below 1 Ohm."};
  if (!Buildable(out.r2)) return {" Damping too low: R2 would be", " below 1 Ohm."};
  return {};
}

bool LowPass2AnyDamping(Single k, Single fc) {
  // R1 >= 1 needs D <= 2 / W, R2 >= 1 needs D >= 2 W K.
  const double w = static_cast<double>(StandardC1Values[0]) * kTwoPi * fc;
  // The two limits leave room when 2 W K <= 2 / W, which is W^2 K <= 1. With W = 0.1 and K = 100
  // they meet at a damping of exactly 20.
  return w * w * k <= 1;
}

// R3 is fixed at its standard value first, because the parallel resistance Rp and the smallest C1
// are both worked out from it. For 1000 Hz, a gain of 10 and R1 = 10000 ohms, R3 is 100000, Rp
// about 9091 and the smallest C1 about 17.5 nF.
ButterworthThompsonDesign DesignButterworthThompson(Single fc, Single gain, Single r1, Single tolerance) {
  ButterworthThompsonDesign b;
  b.w = Store(static_cast<double>(fc) * kTwoPi);
  b.r3 = NearestStandard(Store(static_cast<double>(r1) * gain), tolerance);
  b.rp = Store(static_cast<double>(r1) * b.r3 / (static_cast<double>(r1) + b.r3));
  // X is about 1 / (W Rp), in farads. ButterworthThompsonR2 needs C1 above that figure divided by
  // the square root of MU + 2, so with MU at 0 or more this minimum leaves a margin.
  b.x = Store((gain + 1.0) / (static_cast<double>(b.r3) * b.w));
  b.c1Min = Store(KeepThreeDigits(b.x * static_cast<double>(kHundredthNanofaradsPerFarad) / 100, 2));
  return b;
}

// R1 is tested before the design, which divides by values derived from it. Raising R1 raises R3
// and lowers the smallest C1, so both later messages call the entry too low.
Refusal ButterworthThompsonR1Refusal(Single fc, Single gain, Single r1, Single tolerance) {
  if (!Buildable(r1)) return {" R1 would be below 1 Ohm.", ""};
  const ButterworthThompsonDesign b = DesignButterworthThompson(fc, gain, r1, tolerance);
  if (!Buildable(b.r3)) return {" Too low: R3 = R1 x gain would be", " below 1 Ohm."};
  // Strictly below the field's limit, because the C1 typed later has to exceed this minimum.
  if (!(b.c1Min < kLargestFieldCap)) return {" Too low: C1 would have to exceed", " 99999 nf."};
  return {};
}

// The minimum is compared in nanofarads as typed; the R2 formula gets farads.
Refusal ButterworthThompsonC1Refusal(const ButterworthThompsonDesign& b, Single mu, Single tolerance, Single c1) {
  if (!(c1 > b.c1Min)) return {"", "", true};
  const Single r2 = ButterworthThompsonR2(b.rp, mu, b.w, TypedNanofarads(c1));
  // Written as a negation so that it also catches the not-a-number result of a MU below -2, where
  // the square root has no real value.
  if (!(r2 > 0) || !std::isfinite(r2)) return {" No positive R2 fits this C1:", " enter a larger value."};
  // Tests the standard value, since that is the resistor the page goes on to use.
  if (!Buildable(NearestStandard(r2, tolerance))) return {" Too large: R2 would be below", " 1 Ohm."};
  return {};
}

// Positive only while the product under the division exceeds 1, and falling as C1 grows. With Rp =
// 9091, MU = 0, W = 6283.2 and C1 = 22 nF the product is about 1.777, so R2 is about 11700 ohms.
Single ButterworthThompsonR2(Single rp, Single mu, Single w, Single c1) {
  return Store(rp / (std::sqrt(mu + 2.0) * w * rp * c1 + (-1.0)));
}

// C2 = 1 / (R2 R3 W^2 C1), returned in nanofarads from a C1 in farads. With 12000 and 100000 ohms,
// 1000 Hz and 22 nF it is about 0.96 nF.
Single ButterworthThompsonSuggestedC2(Single r2, Single r3, Single w, Single c1) {
  const double ww = static_cast<double>(w) * w;
  return Store(KeepThreeDigits(kTenThousandthNanofaradsPerFarad / (static_cast<double>(r2) * r3 * ww * c1) / 10000, 4));
}

// Works back from the chosen parts to what they really give, each figure rounded to hundredths. R1
// has no parameter here: it acts through the gain, which the caller must bring up to date as R3 /
// R1. R4 has no part in the result.
ButterworthThompsonResponse EvaluateButterworthThompson(Single r2, Single r3, Single c1, Single c2, Single gain) {
  ButterworthThompsonResponse e;
  const double r2d = r2, r3d = r3;
  e.cornerFrequency = Store(Int(kHundredOverTwoPi / std::sqrt(r2d * r3d * c1 * c2) + 0.5f) / 100);
  e.gain = Store(Int(gain * 100.0 + 0.5f) / 100);
  // Uses the rounded gain, so e.gain must be set first.
  const double sum = e.gain + 1.0 + r3d / r2d;
  // MU is this quotient less 2; -199.5 is -200 for the 2, in hundredths, plus a half for rounding.
  // A gain of 10 with R2 = 12000, R3 = 100000, C1 = 22 nF and C2 = 1 nF gives 2.0388, or 203.88 -
  // 199.5 = 4.38, cut to 4 and shown as 0.04.
  e.mu = Store(Int(sum * sum * r2d / (r3d * c1) * c2 * 100 + (-199.5f)) / 100);
  return e;
}

// ---------------------------------------------------------------------------
// Pages

namespace {

constexpr std::string_view kActiveLowPass1Text[] = {
    "A two-pole active low-pass filter that is built with a FET input operational",
    "amplifier (like the CA3130 or CA3140) can be designed for upper cutoff",
    "frequencies ranging from hundredths of hertz to tens of kilohertz.",
    "",
    "This circuit uses a single amplifier and four other passive components. The",
    "program is structured so that the user may enter in component values that are",
    "close to those desired. The program then uses these component values to",
    "calculate the others. As a result, the filter can be designed to operate with",
    "components on hand. If a value chosen is not of the proper value, the program",
    "will instruct the user to select another value.",
    "",
};
// clang-format off
constexpr std::string_view kActiveLowPass1Wide[] = {
    "For best results use a FET input OP",
    "amp (E.G. CA3140). You must enter",
    "values for the damping factor (PSI)",
    "and the ratio of the undamped natural",
    "frequency to cutoff frequency (WO/WC).",
    "Amplifier input current drift assumed",
    "to be 10 na, resulting in a 1 mv change",
    "in voltage.",
};
// clang-format on
constexpr std::string_view kActiveLowPass1Cga[] = {
    " This program designs active low pass",
    " filters. For best results use a FET",
    " input OP amp (E.G. CA3140). You must",
    " enter values for the damping factor",
    " (PSI) and the ratio of the undamped",
    " natural frequency to cutoff frequency",
    " (WO/WC). Amplifier input current drift",
    " is assumed to be 10 na, resulting in",
    " a 1 mv change in voltage.",
};
constexpr PageText kActiveLowPass1Page{.title = "Active Low Pass Filter  1",
                                       .titleColumn = 30,
                                       .lines = kActiveLowPass1Text,
                                       .wideLines = kActiveLowPass1Wide,
                                       .cgaTitle = " Active Low Pass Filter  1",
                                       .cgaRow = 10,
                                       .cgaText = kActiveLowPass1Cga};

}  // namespace

// Settles the drift limit first, then PSI, WO/WC and the cutoff, which together fix the smallest
// C1; C1 in turn fixes the largest C2. If the solver then rejects the pair, the page asks for a
// larger C1 and goes through the C2 step again.
void ActiveLowPass1(Session& s) {
  StartPage(s, kActiveScreen, kActiveLowPass1Page, PageDrawing::Both(DrawLowPass1Schematic));

  Single currentDrift = kDefaultCurrentDrift, voltageDrift = kDefaultVoltageDrift;
  s.con.Locate(20, 1);
  const bool changeDrifts = AskYesNo(s, " Change these values (y/n)");
  // The drifts as typed (nanoamperes, millivolts) for the solver; left out
  // they are its defaults, the page's.
  Inputs design;
  if (changeDrifts) {
    InputNumber(s, CursorRow(s) - 1, 5, " Enter current drift (na): ", currentDrift);
    // The solver's copy is set before the next line overwrites the entry with its value in
    // amperes; the voltage drift below is handled the same way.
    design.Set("idrift", currentDrift * 1e-9);
    currentDrift = Store(currentDrift * double{kNanoSingle});
    InputNumber(s, CursorRow(s) - 1, 5, " Enter drift voltage (mv): ", voltageDrift);
    design.Set("vdrift", voltageDrift * 1e-3);
    voltageDrift = Store(voltageDrift * 0.001f);
  }
  Single tolerance = 0, psi = 0, ratio = 0, fc = 0;
  ClearRows(s, 20, 20);
  InputTolerance(s, 20, 2, " Enter resistor tolerance (%): ", tolerance);
  // Must follow the conversion of both drifts, as it divides volts by amperes.
  const Single rmax = LowPass1MaxResistance(currentDrift, voltageDrift);
  ClearRows(s, 20, 20);
  InputNumber(s, 20, 6, " Enter PSI: ", psi);
  ClearRows(s, 20, 20);
  InputNumber(s, 20, 6, " Enter WO/WC: ", ratio);
  ClearRows(s, 20, 20);
  // C1 must exceed its suggestion, and the C1 field takes at most 99999 nf;
  // a higher cutoff lowers the suggestion, unless even the highest one the
  // field takes leaves it too large.
  if (!(LowPass1SuggestedC1(rmax, LowPass1NaturalFrequency(ratio, 9999999), psi) < kLargestFieldCap)) {
    ShowStartOver(s, 20, {" C1 would have to exceed 99999 nf:", " raise PSI, WO/WC or the drift ratio."});
    return;
  }
  // The suggestion falls as the cutoff rises, so this refusal can ask for a higher one. The test
  // above has already established that the highest cutoff the field takes would pass.
  InputChecked(s, 20, 7, " Enter cutoff frequency (hz): ", fc, YellowMessage(21), [&](Single v) {
    if (LowPass1SuggestedC1(rmax, LowPass1NaturalFrequency(ratio, v), psi) < kLargestFieldCap) return Refusal{};
    return Refusal{" C1 would have to exceed 99999 nf:", " raise the cutoff frequency."};
  });
  const Single w0 = LowPass1NaturalFrequency(ratio, fc);

  const Single c1Suggested = LowPass1SuggestedC1(rmax, w0, psi);
  ClearRows(s, 20, 23);
  Single c1 = 0;
  AskUntilAccepted(
      s, {},
      [&] {
        s.con.Locate(20, 1);
        PrintValue(s, " C1 should be about", c1Suggested, "Nanofarads");
        InputHere(s, 5, " Enter next larger standard value: ", c1);
      },
      [&] { return c1 > c1Suggested ? Refusal{} : Refusal::Bell(); });
  // Keeps the first C1 in nanofarads through any retries, where it is the value a new C1 must
  // exceed.
  const Single c1First = c1;

  Single c2 = 0, r1 = 0, r2 = 0, c1Typed = 0, c2Typed = 0;
  Result solved;
  // Each pass tries one C1. At the top c1 holds nanofarads, whether from the first entry or from
  // the retry at the bottom, and it is farads from TypedNanofarads on.
  for (;;) {
    c1Typed = c1;
    c1 = TypedNanofarads(c1);
    const Single c2Suggested = LowPass1SuggestedC2(psi, c1);
    ClearRows(s, 20, 23);
    // C2 must be below the suggestion and at least 1 nf: a suggestion of
    // 1 nf or less leaves no C2 to enter.
    if (!(c2Suggested > 1)) {
      const std::string why = " Value for C2," + FormatNumber(c2Suggested) + " nf is too small.";
      const std::string_view lines[] = {why};
      ShowNotice(s, {.bells = 1, .lines = lines, .closing = " Press any key to start over"});
      return;
    }
    // Left by break only with a C2 that has real roots and two buildable standard resistors; the
    // page ends from inside when no C2 could give them.
    for (;;) {
      s.con.Locate(20, 1);
      PrintValue(s, " C2 should be about", c2Suggested, "Nanofarads");
      s.con.PrintLine(" but not less than 1 nf.");
      EditAfter(s, CursorRow(s), 5, " Enter next lowest standard value: ", c2);
      // The bounds are 1 nF inclusive and the suggestion exclusive: with a suggestion of 6.4,
      // entries of 1 and 6.3 go on and 6.4 is refused.
      if (!(c2 < c2Suggested) || c2 < 1) {
        s.con.Bell();
        continue;
      }
      const char* why = nullptr;
      if (LowPass1RootNegative(psi, c1, TypedNanofarads(c2))) {
        // Within the rounding of the suggestion C2 can still exceed
        // PSI^2 x C1, and no resistor pair then exists.
        why = " C2 must be below PSI^2 x C1.";
      } else {
        const LowPass1Design d = DesignLowPass1(psi, w0, c1, TypedNanofarads(c2));
        // Judged on the standard values, since rounding to one can move a resistor across the 1
        // ohm limit.
        if (!Buildable(NearestStandard(d.r1, tolerance)) || !Buildable(NearestStandard(d.r2, tolerance))) {
          // R1 falls as C2 grows and R2 rises with it: the largest C2 that
          // keeps R1 at 1 ohm gives the largest R2, and when even that R2
          // is below an ohm no C2 can serve. The range ends at the
          // suggestion, or at the largest C2 the field takes.
          const double top = std::min(c2Suggested * (1 - 1E-04), double{kLargestFieldCap});
          // Takes C2 in nanofarads, the unit of the search range, and gives both resistors at
          // their standard values.
          auto standard = [&](double nanofarads) {
            const LowPass1Design t = DesignLowPass1(psi, w0, c1, Store(nanofarads * double{kNanoSingle}));
            return LowPass1Design{NearestStandard(t.r1, tolerance), NearestStandard(t.r2, tolerance)};
          };
          double low = 1, high = top;
          // The search is needed only when R1 is too small at the top of the range; otherwise the
          // top already gives the largest R2.
          if (!Buildable(standard(high).r1)) {
            // Halves the range with high at a C2 whose R1 fails. Should R1 fail even at 1 nF, low
            // never moves, and the test after the search refuses that design.
            for (int i = 0; i < 100 && Store(low) != Store(high); ++i) {
              const double mid = (low + high) / 2;
              (Buildable(standard(mid).r1) ? low : high) = mid;
            }
            high = low;
          }
          const LowPass1Design best = standard(high);
          // Nothing in the range can work, so asking again for C2 would never end; the page stops
          // with advice on the entries that can help.
          if (!Buildable(best.r1) || !Buildable(best.r2)) {
            ShowStartOver(s, 20, {" R1 or R2 would be below 1 Ohm:", " lower the cutoff frequency or C1."});
            return;
          }
          why = " R1 or R2 would be below 1 Ohm.";
        }
      }
      // A refused C2 puts its reason on row 23 and goes back to the prompt; color 15 is set again
      // so that later text does not take the color of the message.
      if (why != nullptr) {
        s.con.Bell();
        s.con.Locate(23, 1);
        s.con.Color(14);
        s.con.Print(why);
        s.con.Color(15);
        continue;
      }
      break;
    }
    // Keeps the nanofarads for the table and the solver before c2 becomes farads.
    c2Typed = c2;
    c2 = TypedNanofarads(c2);
    // Standard values picked in ohms; the capacitors go to the solver as
    // typed, in nanofarads.
    for (const auto& [name, value] : {std::pair<const char*, double>{"tol", tolerance},
                                      {"psi", psi},
                                      {"ratio", ratio},
                                      {"fc", fc},
                                      {"c1", c1Typed * 1e-9},
                                      {"c2", c2Typed * 1e-9}})
      design.Set(name, value);
    solved = SolveActiveLowPass1(design);
    r1 = Store(solved.Standard("r1"));
    r2 = Store(solved.Standard("r2"));
    if (solved.Ok()) break;
    // R1 + R2 exceeds its largest value: a larger C1 lets C2 grow, unless
    // the field takes no C1 larger than this one.
    if (!(c1Typed < kLargestFieldCap)) {
      ShowStartOver(s, 20, {" R1 + R2 would exceed its largest", " value, and C1 cannot be larger."});
      return;
    }
    AskUntilAccepted(
        s, {},
        [&] {
          ClearRows(s, 20, 23);
          PrintValue(s, " C1 (", c1First, ") is too small");
          EditAfter(s, CursorRow(s), 5, " Enter next larger value: ", c1);
        },
        [&] { return c1 > c1First ? Refusal{} : Refusal::Bell(); });
  }

  // From ohms to kilohms for the table only; the design check reads the resistors from the
  // solver's result.
  r1 = Store(r1 / 1000.0);
  r2 = Store(r2 / 1000.0);
  ClearRows(s, IsCga(s) ? 10 : 13, 23);
  PrintValue(s, " For a", fc, "hz low pass filter ");
  s.con.PrintLine(" the component values are:");
  s.con.PrintLine();
  PrintValue(s, " R1=", r1, "K Ohms");
  PrintValue(s, " R2=", r2, "K Ohms");
  PrintValue(s, " C1=", c1Typed, "Nanofarads");
  PrintValue(s, " C2=", c2Typed, "Nanofarads");
  s.con.PrintLine();
  // Code 26 has a layout in ActiveFilterCheckValues, so the optional holds a value. The loop ended
  // with solved accepted, which makes it the design just printed.
  const OfferedCheck offer(s, 26, *ActiveFilterCheckValues(26, design, solved));
  WaitForMenu(s);
}

namespace {

constexpr std::string_view kActiveLowPass2Text[] = {
    "This filter is very similar to Low Pass Filter 1 with two exceptions. It uses",
    "a conventional op amp instead of a FET input and has a feedback network ",
    "connected to the output. The network is designed to be implemented as a 100",
    "kilohm potentiometer. The program contains data for nine standard values for",
    "C1. This makes possible nine different circuit designs for the same set of",
    "parameters. The program request a value for the damping ratio. A value of 1.41",
    "will result in an overdamped design to ensure that the phase shift of the",
    "circuit never exceeds 170 degrees. This results in a stable filter design.",
};
constexpr std::string_view kActiveLowPass2Wide[] = {
    "",
    "You must enter the frequency of the 3",
    "dB point and the desired filter gain",
    "The program will supply component values",
    "for nine standard values of C1. You can",
    "then select the most convenient set of",
    "values to use.",
};
// clang-format off
constexpr std::string_view kActiveLowPass2Cga[] = {
    " This program designs a low pass active",
    " filter. You must enter the frequency",
    " of the 3 DB point and the desired",
    " filter gain. The program will supply",
    " component values for nine standard",
    " values of C1. You can then select the",
    " most convenient set of values to use.",
};
// clang-format on
constexpr PageText kActiveLowPass2Page{.title = "Active Low Pass Filter  2",
                                       .titleColumn = 30,
                                       .lines = kActiveLowPass2Text,
                                       .wideLines = kActiveLowPass2Wide,
                                       .cgaTitle = " Active Low Pass Filter  2",
                                       .cgaRow = 11,
                                       .cgaText = kActiveLowPass2Cga};

}  // namespace

// Takes gain, tolerance, cutoff and damping once, then steps through the standard C1 values until
// the user declines, the table ends or the resistors become too small.
void ActiveLowPass2(Session& s) {
  StartPage(s, kActiveScreen, kActiveLowPass2Page, PageDrawing::Both(DrawLowPass2Schematic));

  ClearRows(s, 19, 23);
  Single k = 0;
  // At a gain of 1, R4 = (K - 1) x R3 would be zero, and below 1 it would be negative.
  InputChecked(s, 19, 3, " Enter gain: ", k, {.row = 23, .bellCount = 2},
               [](Single v) { return v > 1 ? Refusal{} : Refusal{" The gain must be greater than 1."}; });
  ClearRows(s, 20, 23);
  Single tolerance = 0, fc = 0, damping = 0;
  InputTolerance(s, CursorRow(s), 2, " Enter resistor tolerance (%): ", tolerance);
  InputHere(s, 7, " Enter cutoff frequency (hz): ", fc);
  // Checked before the damping is asked for: otherwise the damping prompt could refuse every entry
  // and leave no way out.
  if (!LowPass2AnyDamping(k, fc)) {
    ShowStartOver(s, 22, {" R1 or R2 would be below 1 Ohm for", " any damping: lower the cutoff."});
    return;
  }
  s.con.PrintLine(" Enter damping ratio");
  s.con.Print(" (overdamped = 1.41): ");
  InputChecked(s, CursorRow(s), 5, " (overdamped = 1.41): ", damping, YellowMessage(24),
               [&](Single v) { return LowPass2DampingRefusal(k, fc, v); });

  for (size_t i = 0; i < std::size(StandardC1Values); ++i) {
    const Result d =
        SolveActiveLowPass2({{"k", k}, {"tol", tolerance}, {"fc", fc}, {"d", damping}, {"c1", StandardC1Values[i]}});
    if (!d.Ok()) {
      // The resistors fall as C1 grows: the larger values have no design.
      ShowNoLargerC1(s, 11);
      return;
    }
    Single c1 = 0;
    std::string c1Unit, c2Unit;
    FirstCapShown(StandardC1Values[i], c1, c1Unit);
    // C2 must be K times C1 for the cutoff to hold. It is taken from the C1 shown and is still in
    // C1's unit until SecondCapUnits runs.
    Single c2 = Store(KeepThreeDigits(static_cast<double>(k) * c1, 0));
    SecondCapUnits(c2, c1Unit, c2Unit);

    ClearRows(s, 11, 23);
    s.con.PrintLine(" Filter component values are:");
    s.con.PrintLine();
    PrintValue(s, " C 1 =", c1, " " + c1Unit);
    PrintValue(s, " C 2 =", c2, " " + c2Unit);
    check::Values printed{
        {"FC", fc}, {"K", k}, {"D", damping}, {"C1", InBaseUnits(c1, c1Unit)}, {"C2", InBaseUnits(c2, c2Unit)}};
    for (int j = 1; j <= 4; ++j) {
      Single shown = 0;
      std::string unit;
      const Single exact = Store(d.Value("r" + std::to_string(j)));
      // R4 is printed exact and R1 to R3 at standard values; the check receives the figure shown
      // in either case.
      if (j <= 3) {
        StandardResistor(exact, tolerance, shown, unit);
      } else {
        ExactResistor(exact, shown, unit);
      }
      PrintIndexed(s, " R", j, shown, unit);
      printed["R" + std::to_string(j)] = InBaseUnits(shown, unit);
    }
    // Made anew for each C1 and in force while the question below waits, so the check always
    // matches the table on the screen.
    const OfferedCheck offer(s, 27, printed);
    if (i + 1 == std::size(StandardC1Values)) {
      WaitForMenu(s);
      return;
    }
    s.con.Locate(22, 1);
    if (!AskYesNo(s, " Another set of values (y/n)")) return;
  }
}

namespace {

// Resistors on rows 12 and 13, capacitors on row 14, two to a row: the
// right-hand ones at column 21, or further right where a left-hand line
// needs the room.
void PrintButterworthThompsonTable(Session& s, const Single ohms[5], Single c1, Single c2) {
  // Copies the resistor into a one-element array because ResUnits rescales an array element in
  // place; the caller's ohms stay as they are.
  const auto resistor = [&](std::string_view label, int k) {
    Single r[1] = {ohms[k]};
    std::string units[1];
    ResUnits(0, r, units);
    return std::string(label) + FormatNumber(r[0]) + units[0];
  };
  const std::string left[] = {resistor(" R1 =", 1), resistor(" R3 =", 3), " C1 =" + FormatNumber(c1) + "nf"};
  const std::string right[] = {resistor(" R2 =", 2), resistor(" R4 =", 4), " C2 =" + FormatNumber(c2) + "nf"};
  size_t column = 21;
  // A left-hand line of 22 characters fills columns 1 to 22 and moves the right-hand side to 23.
  // The labels on the right begin with a space, which keeps the two apart.
  for (const std::string& l : left) column = std::max(column, l.size() + 1);
  for (int i = 0; i < 3; ++i) {
    s.con.Locate(12 + i, 1);
    s.con.PrintLine(left[i]);
    s.con.Locate(12 + i, static_cast<int>(column));
    s.con.PrintLine(right[i]);
  }
}

}  // namespace

namespace {

constexpr std::string_view kButterworthThompsonLowPassText[] = {
    "Low-pass Butterworth-Thompson filter actually includes two designs in one. By",
    "changing the value of MU, the type of filter designed is changed. For a MU=0,",
    "the filter designed is a Butterworth filter. For MU=1, it is a linear-phase",
    "Thompson filter. If MU is somewhere in between, the filter designed is a",
    "compromise between the flat amplitude response of the Butterworth filter and",
    "the flat time delay of the Thompson filter.",
    "",
    "The program requires manual entering",
    "of the nearest standard value for",
    "capacitors. It then takes the actual",
    "component values and calculates the",
    "real corner frequency, dc gain and MU.",
    "The user may change any or all of the ",
    "component values to see the affect on",
    "the design.",
};
constexpr std::string_view kButterworthThompsonLowPassCga[] = {
    " This program designs a Butterworth-",
    " Thompson filter. You must enter the",
    " corner frequency, DC gain, input",
    " impedance and MU. When MU=0 it",
    " corresponds to a Butterworth filter.",
    " When MU = 1 it corresponds to a linear",
    " phase Thompson filter. ",
};
constexpr PageText kButterworthThompsonLowPassPage{.title = "Butterworth-Thompson Low Pass Filters",
                                                   .titleColumn = 25,
                                                   .lines = kButterworthThompsonLowPassText,
                                                   .cgaTitle = " Butterworth-Thompson Low Pass Filters",
                                                   .cgaRow = 12,
                                                   .cgaText = kButterworthThompsonLowPassCga};

}  // namespace

// Designs the filter once, then lets the user replace the parts and see the response again as
// often as wanted. The pass returns true to start the page over and false when the user is done.
void ButterworthThompsonLowPass(Session& s) {
  // A design no part can serve starts the page over.
  RepeatPasses([&] {
    StartPage(s, kActiveScreen, kButterworthThompsonLowPassPage, PageDrawing::Both(DrawButterworthThompsonSchematic));

    Single tolerance = 0, fc = 0, gain = 0, mu = 0;
    // Indexed by resistor number, so r[1] to r[4] are R1 to R4, in ohms.
    Single r[5] = {};
    InputTolerance(s, CursorRow(s), 2, " Enter resistor tolerance (%): ", tolerance);
    InputHere(s, 7, " Enter corner frequency (hz): ", fc);
    InputHere(s, 4, " Enter DC gain: ", gain);
    // A larger input impedance lowers the smallest C1; when even the
    // largest the field takes leaves C1 beyond its field, start over.
    if (ButterworthThompsonR1Refusal(fc, gain, 9999999, tolerance)) {
      ShowStartOver(s, CursorRow(s), {" C1 would have to exceed 99999 nf", " for any input impedance."});
      return true;
    }
    // Saved before the entry so that the message row stays one below the prompt.
    const int r1Row = CursorRow(s);
    InputChecked(s, r1Row, 7, " Enter input impedance (Ohms): ", r[1], YellowMessage(r1Row + 1),
                 [&](Single v) { return ButterworthThompsonR1Refusal(fc, gain, v, tolerance); });
    EditAfter(s, CursorRow(s), 2, " Enter MU: ", mu);

    // R3 is settled here for good, since C1, R2 and C2 are all worked out from its standard value.
    const ButterworthThompsonDesign b = DesignButterworthThompson(fc, gain, r[1], tolerance);
    r[3] = b.r3;
    ClearRows(s, IsCga(s) ? 12 : 17, 23);
    const int c1Row = CursorRow(s);
    // R2 falls as C1 grows past its minimum: when even the smallest C1
    // the field can hold above it leaves R2 below 1 ohm, no C1 can serve.
    if (ButterworthThompsonC1Refusal(b, mu, tolerance, NextTypeable(b.c1Min, 5))) {
      ShowStartOver(s, c1Row, {" R2 would be below 1 Ohm for any C1:", " enter a larger input impedance."});
      return true;
    }
    PrintValue(s, " C1 should be larger than", b.c1Min, "nf. ");
    Single c1 = 0;
    // A zero gets past the field but not the refusal, which wants a value above the minimum.
    InputChecked(
        s, c1Row + 1, 5, " Enter C1: ", c1, YellowMessage(c1Row + 2),
        [&](Single v) { return ButterworthThompsonC1Refusal(b, mu, tolerance, v); }, Field::MayBeZero);
    // Capacitors are shown as they were typed.
    Single c1Typed = c1;
    c1 = TypedNanofarads(c1);

    Inputs design{{"tol", tolerance}, {"fc", fc}, {"gain", gain}, {"r1", r[1]}, {"mu", mu}, {"c1", c1Typed * 1e-9}};
    // The solver runs twice. Without C2 it supplies the standard R2 and the C2 to suggest; R4
    // waits for the second run, which has the C2 really chosen.
    const Result first = SolveButterworthThompsonLowPass(design);
    r[2] = Store(first.Standard("r2"));
    const Single c2Suggested = Store(first.Value("c2about") / 1e-9);
    PrintValue(s, " C2 should be about", c2Suggested, "nf");
    Single c2 = 0;
    InputHere(s, 5, " Enter nearest standard value: ", c2);
    Single c2Typed = c2;
    c2 = TypedNanofarads(c2);
    design.Set("c2", c2Typed * 1e-9);
    r[4] = Store(SolveButterworthThompsonLowPass(design).Standard("r4"));

    // The targets stay as entered while the parts change.
    const Single targetGain = gain;
    for (;;) {
      // Taken before gain is replaced below, so that the check compares the current parts with the
      // gain first asked for.
      const check::Values printed =
          ButterworthThompsonCheckValues(fc, targetGain, mu, {r[1], r[2], r[3], r[4]}, c1, c2);
      // The first round uses the entered gain; later rounds use the R3 / R1 worked out at the
      // bottom of the loop.
      const ButterworthThompsonResponse e = EvaluateButterworthThompson(r[2], r[3], c1, c2, gain);
      gain = e.gain;
      ClearRows(s, IsCga(s) ? 12 : 9, 23);
      PrintButterworthThompsonTable(s, r, c1Typed, c2Typed);
      s.con.PrintLine();
      PrintValue(s, " The gain is", gain, "");
      PrintValue(s, " Actual corner frequency is", e.cornerFrequency, "hz. ");
      PrintValue(s, " The real value of MU is ", e.mu, "");

      s.con.Locate(23, 1);
      const OfferedCheck offer(s, 28, printed);
      // Returning false ends the page; any other path stays in this loop and shows the table
      // again.
      if (!AskYesNo(s, " Change component values? (y/n)")) return false;

      ClearRows(s, 12, 23);
      PrintLines(s, {" Enter resistances in kilohms", " and capacitances in nanofarads.", ""});
      for (int k = 1; k <= 4; ++k) {
        Single value = 0;
        // Tested after conversion to ohms: 0.001 is 1 ohm and is the smallest entry meant to pass.
        InputChecked(s, CursorRow(s), 6, " Enter R" + FormatNumber(k) + "= ", value, YellowMessage(21), [](Single v) {
          return Buildable(Store(v * 1000.0)) ? Refusal{} : Refusal{" A resistor below 1 Ohm (.001 K)", " is refused."};
        });
        r[k] = Store(value * 1000.0);
      }
      InputHere(s, 5, " Enter C1: ", c1Typed);
      // Both forms are renewed together, typed for the table and farads for the formulas, or the
      // two would describe different capacitors.
      c1 = TypedNanofarads(c1Typed);
      InputHere(s, 5, " Enter C2: ", c2Typed);
      c2 = TypedNanofarads(c2Typed);
      // Brings a changed R1 into the response, which otherwise does not see it: 100 over 10
      // kilohms gives a gain of 10.
      gain = Store(static_cast<double>(r[3]) / r[1]);
    }
  });
}
