/*
 * Turns named inputs into finished filter designs, one solver per filter, with no state kept
 * between calls. Each solver reads its values, tests them in a fixed order and returns at the
 * first refusal, which names the input to change. A later test takes in values that earlier ones
 * have passed, so reordering them would change which input gets the blame. Parts are computed and
 * rounded to standard values next, and where a limit concerns the finished parts it is tested
 * after that. Inputs arrive in farads, ohms or amperes, pass through the unit of the page entry,
 * and go out in base units again.
 */
#include "active/solvers.h"

#include <cstdio>
#include <initializer_list>

#include "active/bandpass.h"
#include "active/lowpass.h"
#include "active/notch.h"
#include "active/page.h"
#include "toolkit/units.h"

namespace {

// The Wien bridge page types R1 in kilohms.
constexpr double kOhmsPerKilohm = 1000.0;

// A page's refusal as one line.
std::string Reason(const Refusal& r, std::string_view bellOnly) {
  // With an empty first line there is no text to quote, so the caller's wording is used and the
  // second line is not looked at.
  if (r.first.empty()) return std::string(bellOnly);
  auto trim = [](std::string t) {
    while (!t.empty() && t.front() == ' ') t.erase(t.begin());
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return t;
  };
  // Both lines lose their outer spaces and are joined by exactly one: " must be" and "  below 5 "
  // become "must be below 5".
  std::string text = trim(r.first);
  if (!r.second.empty()) text += " " + trim(r.second);
  return text;
}

// The default wording shows only for a refusal without text; a caller that can say more passes its
// own.
Result Refused(std::string_view input, const Refusal& r, std::string_view bellOnly = "is refused") {
  return Result::Refuse(input, Reason(r, bellOnly));
}

// R1, R2, ... in this order, as r1, r2, ..., moved to the standard series
// of the tolerance.
void AddStandardResistors(Result& out, std::initializer_list<Single> resistors, Single tolerance) {
  // Names go by position in the list, not by value, so a caller must keep its resistors in order
  // and pass at most eight. The twin tee uses all eight.
  static const char* const kNames[] = {"r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8"};
  const char* const* name = kNames;
  for (const Single r : resistors) out.AddSnapped(*name++, r, NearestStandard(r, tolerance));
}

// An entered capacitor in the unit word the page shows its suggestion in.
Single SuggestedAsShown(Single microfarads, std::string& unit) {
  // The parameter is a copy, so the caller's number stays as it was; the unit word goes back
  // through the reference.
  CapUnits(microfarads, unit);
  return microfarads;
}

}  // namespace

Result SolveActiveBandpass(const Inputs& in) {
  const Single f0 = in.Stored("f0"), bw = in.Stored("bw"), c1 = in.Stored("c1"), tolerance = in.Stored("tol");
  if (BandwidthTooWide(f0, bw)) return Result::Refuse("bw", "must be less than 1/2 the center frequency f0");
  const ActiveBandpassDesign d = DesignActiveBandpass(f0, bw, c1);
  // R2 is known only once the design exists, so this refusal has to follow it, unlike the
  // bandwidth test.
  if (!d.Buildable()) return Result::Refuse("c1", "is so large that R2 would be below 1 Ohm");
  Result out;
  // C2 is half of C1: 1e-7 F gives 5e-8 F.
  out.Add("c1", c1).Add("c2", Store(c1 * 0.5));
  AddStandardResistors(out, {d.r1, d.r2, d.r3}, tolerance);
  // R4 and R5 go out as computed, without a standard value beside them.
  out.Add("r4", d.r4).Add("r5", d.r5);
  return out;
}

Result SolveStateVariableBandpass(const Inputs& in) {
  const Single gbw = in.Stored("gbw"), tolerance = in.Stored("tol"), f0 = in.Stored("f0"), gain = in.Stored("gain"),
               q = in.Stored("q");
  // Each test adds one input to those already accepted: f0, then gain at that f0, then Q at both.
  // The refusal therefore names the newest value.
  if (const Refusal r = StateVariableCenterRefusal(gbw, f0)) return Refused("f0", r);
  if (const Refusal r = StateVariableGainRefusal(gbw, f0, gain)) return Refused("gain", r);
  if (const Refusal r = StateVariableQRefusal(gbw, f0, gain, q)) return Refused("q", r);
  std::string unit;
  // Worked out even when "c" is given, because its unit decides the scale in which the given value
  // is read.
  const Single shown = SuggestedAsShown(StateVariableSuggestedCap(f0), unit);
  // A capacitor given is typed in the unit of the suggestion, as on the page.
  const Single c = CapInFarads(in.Has("c") ? in.Stored("c", CapUnitScale(unit)) : shown, unit);
  if (const Refusal r = StateVariableCapRefusal(gbw, f0, gain, q, c)) return Refused("c", r);
  const StateVariableDesign d = DesignStateVariable(gbw, f0, gain, q, c);
  if (!d.Buildable())
    return Result::Refuse("f0", "the op amp is too slow for this center frequency, gain and Q: use a higher gbw");
  Result out;
  AddStandardResistors(out, {d.r1, d.r2, d.r3, d.r4, d.r5}, tolerance);
  return out.Add("c", c);
}

Result SolveMultipleFeedbackBandpass(const Inputs& in) {
  const Single q = in.Stored("q"), tolerance = in.Stored("tol"), gain = in.Stored("gain"), f0 = in.Stored("f0");
  // This limit comes before the page's own Q tests and has its own wording; exactly 10 passes.
  if (q > 10) return Result::Refuse("q", "must be at most 10");
  if (const Refusal r = MultipleFeedbackQRefusal(q)) return Refused("q", r);
  if (const Refusal r = MultipleFeedbackGainRefusal(q, gain)) return Refused("gain", r);
  // Given or suggested, the capacitor stays in nanofarads through the refusal and the design, and
  // becomes farads only in the result: 10 goes out as 1e-8.
  const Single nanofarads = in.Has("c") ? in.Stored("c", 1e-9) : MultipleFeedbackSuggestedCap(f0);
  if (const Refusal r = MultipleFeedbackCapRefusal(q, gain, f0, nanofarads)) return Refused("c", r);
  const MultipleFeedbackDesign d = DesignMultipleFeedback(q, gain, f0, nanofarads);
  Result out;
  out.Add("ft", MultipleFeedbackTransitionFrequency(f0));
  AddStandardResistors(out, {d.r1, d.r2, d.r3}, tolerance);
  return out.Add("c", nanofarads * 1e-9);
}

Result SolveWienBridgeNotch(const Inputs& in) {
  // R1 is typed in kilohms and C in nanofarads on the page.
  const Single tolerance = in.Stored("tol"), f0 = in.Stored("f0"), bw = in.Stored("bw");
  // 4700 ohms is read as 4.7 and multiplied back to 4700, so the value takes the same rounding
  // steps as an entry in kilohms.
  const Single r1 = Store(in.Stored("r1", 1000) * kOhmsPerKilohm);
  if (BandwidthTooWide(f0, bw)) return Result::Refuse("bw", "must be less than 1/2 the center frequency f0");
  if (const Refusal r = WienBridgeBandwidthRefusal(f0, bw)) return Refused("bw", r);
  if (const Refusal r = WienBridgeR1Refusal(f0, bw, r1)) return Refused("r1", r);
  // Left out: the suggestion as the page shows it, typed in.
  const Single typed = in.Has("c") ? in.Stored("c", 1e-9) : WienBridgeSuggestedNanofarads(f0);
  // From here on C is in farads, so the result adds it without a scale.
  const Single c = TypedNanofarads(typed);
  if (const Refusal r = WienBridgeCapRefusal(f0, c)) return Refused("c", r);
  const WienBridgeDesign d = DesignWienBridge(f0, bw, r1, c);
  return Result()
      .AddSnapped("r1", r1, NearestStandard(r1, tolerance))
      .AddSnapped("r2", d.r2, NearestStandard(d.r2, tolerance))
      .AddSnapped("rf", d.rf, NearestStandard(d.rf, tolerance))
      .AddSnapped("r", d.r, NearestStandard(d.r, tolerance))
      .Add("c", c);
}

Result SolveTwinTeeNotch(const Inputs& in) {
  // The capacitor is handled in microfarads up to the result, where all four are scaled back to
  // farads.
  const Single tolerance = in.Stored("tol"), f0 = in.Stored("f0"), microfarads = in.Stored("c", kMicro);
  if (const Refusal r = TwinTeeCapRefusal(f0, microfarads)) return Refused("c", r);
  const TwinTeeDesign d = DesignTwinTee(f0, microfarads);
  Result out;
  AddStandardResistors(out, {d.r1, d.r2, d.r3, d.r4, d.r5, d.r6, d.r7, d.r8}, tolerance);
  return out.Add("c1", d.c1 * kMicro).Add("c2", d.c2 * kMicro).Add("c3", d.c3 * kMicro).Add("c4", d.c4 * kMicro);
}

namespace {

// %g keeps six significant digits and drops trailing zeros: 47 prints as "47", 1234567 as
// "1.23457e+06".
std::string Nanofarads(Single nf) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(nf));
  return buf;
}

}  // namespace

Result SolveActiveLowPass1(const Inputs& in) {
  // The drift is entered in billionths of an ampere, the same scaling as nanofarads, so the
  // capacitor helper serves here too.
  const Single currentDrift = in.Has("idrift") ? TypedNanofarads(in.Stored("idrift", 1e-9)) : kDefaultCurrentDrift;
  const Single voltageDrift = in.Has("vdrift") ? Store(in.Stored("vdrift", 1e-3) * kMilliSingle) : kDefaultVoltageDrift;
  const Single tolerance = in.Stored("tol"), psi = in.Stored("psi"), ratio = in.Stored("ratio"), fc = in.Stored("fc");
  // The drifts set this ceiling. It shapes the suggested C1 here and is tested again below against
  // the sum of the rounded resistors.
  const Single rmax = LowPass1MaxResistance(currentDrift, voltageDrift);
  const Single w0 = LowPass1NaturalFrequency(ratio, fc);
  const Single c1Suggested = LowPass1SuggestedC1(rmax, w0, psi);
  if (!(c1Suggested < kLargestFieldCap))
    return Result::Refuse("fc", "leaves C1 above 99999 nF: raise fc, psi, ratio or the drift ratio");
  const Single c1Typed = in.Stored("c1", 1e-9);
  // Compared in nanofarads, before the conversion to farads. The suggestion itself is refused:
  // with 47 suggested, 47 fails and 47.5 passes.
  if (!(c1Typed > c1Suggested))
    return Result::Refuse("c1", "must be greater than the suggested " + Nanofarads(c1Suggested) + " nF");
  const Single c1 = TypedNanofarads(c1Typed);
  // The limit for C2 follows from the C1 entered, not from the suggested one.
  const Single c2Suggested = LowPass1SuggestedC2(psi, c1);
  // C2 must be at least 1 nF and below its suggestion, so a suggestion of 1 or less leaves no
  // value to enter; C1 gets the blame.
  if (!(c2Suggested > 1))
    return Result::Refuse("c1", "leaves a C2 of " + Nanofarads(c2Suggested) + " nF or less: too small");
  const Single c2Typed = in.Stored("c2", 1e-9);
  if (!(c2Typed < c2Suggested) || c2Typed < 1)
    return Result::Refuse("c2", "must be below the suggested " + Nanofarads(c2Suggested) + " nF and at least 1 nF");
  const Single c2 = TypedNanofarads(c2Typed);
  if (LowPass1RootNegative(psi, c1, c2)) return Result::Refuse("c2", "must be below PSI^2 x C1");
  const LowPass1Design d = DesignLowPass1(psi, w0, c1, c2);
  // The limits below apply to the rounded resistors, since rounding can carry a value or the sum
  // across a limit.
  const Single r1 = NearestStandard(d.r1, tolerance), r2 = NearestStandard(d.r2, tolerance);
  if (!Buildable(r1) || !Buildable(r2)) return Result::Refuse("c2", "leaves R1 or R2 below 1 Ohm");
  if (static_cast<double>(r1) + r2 > rmax)
    return Result::Refuse("c1", "is too small: R1 + R2 would exceed the largest total resistance rmax");
  return Result()
      .AddSnapped("r1", d.r1, r1)
      .AddSnapped("r2", d.r2, r2)
      .Add("c1min", c1Suggested * 1e-9)
      .Add("c2max", c2Suggested * 1e-9)
      .Add("c1", c1)
      .Add("c2", c2)
      .Add("rmax", rmax);
}

Result SolveActiveLowPass2(const Inputs& in) {
  const Single k = in.Stored("k"), tolerance = in.Stored("tol"), fc = in.Stored("fc"), damping = in.Stored("d"),
               c1 = in.Stored("c1");
  if (!(k > 1)) return Result::Refuse("k", "must be greater than 1");
  // Asks first whether any damping could work at this cutoff, so that a hopeless fc is not blamed
  // on the damping entered.
  if (!LowPass2AnyDamping(k, fc))
    return Result::Refuse("fc", "leaves R1 or R2 below 1 Ohm for any damping: lower the cutoff");
  if (const Refusal r = LowPass2DampingRefusal(k, fc, damping)) return Refused("d", r);
  const LowPass2Design d = DesignLowPass2(k, fc, damping, c1);
  if (!d.Buildable()) return Result::Refuse("c1", "is so large that a resistor would be below 1 Ohm");
  Result out;
  // C2 is k times C1: k of 2 with 1e-8 F gives 2e-8 F.
  out.Add("c1", c1).Add("c2", static_cast<double>(k) * c1);
  AddStandardResistors(out, {d.r1, d.r2, d.r3}, tolerance);
  return out.Add("r4", d.r4);
}

Result SolveButterworthThompsonLowPass(const Inputs& in) {
  const Single tolerance = in.Stored("tol"), fc = in.Stored("fc"), gain = in.Stored("gain"), r1 = in.Stored("r1"),
               mu = in.Stored("mu");
  // Tries a very large input impedance in place of the one given. If even that is refused, no r1
  // can help and fc is named instead.
  if (ButterworthThompsonR1Refusal(fc, gain, 9999999, tolerance))
    return Result::Refuse("fc", "leaves C1 above 99999 nF for any input impedance");
  if (const Refusal r = ButterworthThompsonR1Refusal(fc, gain, r1, tolerance)) return Refused("r1", r);
  const ButterworthThompsonDesign b = DesignButterworthThompson(fc, gain, r1, tolerance);
  // The same idea for C1: the next value above the minimum is tried, and if it fails the fault
  // lies with r1.
  if (ButterworthThompsonC1Refusal(b, mu, tolerance, NextTypeable(b.c1Min, 5)))
    return Result::Refuse("r1", "leaves R2 below 1 Ohm for any C1: enter a larger input impedance");
  const Single c1Typed = in.Stored("c1", 1e-9);
  if (const Refusal r = ButterworthThompsonC1Refusal(b, mu, tolerance, c1Typed))
    return Refused("c1", r, "must be greater than the smallest C1 of " + Nanofarads(b.c1Min) + " nF");
  const Single c1 = TypedNanofarads(c1Typed);
  const Single r2 = ButterworthThompsonR2(b.rp, mu, b.w, c1);
  // The suggested C2, R4 and the response are all worked out from the rounded R2; the exact one
  // only goes into the result.
  const Single r2Standard = NearestStandard(r2, tolerance);
  const Single c2Suggested = ButterworthThompsonSuggestedC2(r2Standard, b.r3, b.w, c1);
  const Single c2 = TypedNanofarads(in.Has("c2") ? in.Stored("c2", 1e-9) : c2Suggested);
  const Single r4 = Store(static_cast<double>(r2Standard) + b.rp);
  // The gain, corner frequency and mu returned are those of the rounded parts and chosen
  // capacitors, so they can differ from the values asked for.
  const ButterworthThompsonResponse e = EvaluateButterworthThompson(r2Standard, b.r3, c1, c2, gain);
  return Result()
      .Add("r1", r1)
      .AddSnapped("r2", r2, r2Standard)
      .AddSnapped("r3", Store(static_cast<double>(r1) * gain), b.r3)
      .AddSnapped("r4", r4, NearestStandard(r4, tolerance))
      .Add("c1min", b.c1Min * 1e-9)
      .Add("c1", c1)
      .Add("c2about", c2Suggested * 1e-9)
      .Add("c2", c2)
      .Add("gain", e.gain)
      .Add("f", e.cornerFrequency)
      .Add("mu", e.mu);
}
