#include "active/solvers.h"

#include "active/bandpass.h"
#include "active/notch.h"
#include "active/page.h"
#include "toolkit/units.h"

namespace {

Single In(const Inputs& in, std::string_view name, double scale = 1) { return Store(in.Get(name) / scale); }

// A page's refusal as one line.
std::string Reason(const Refusal& r, std::string_view bellOnly) {
  if (r.first.empty()) return std::string(bellOnly);
  auto trim = [](std::string t) {
    while (!t.empty() && t.front() == ' ') t.erase(t.begin());
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return t;
  };
  std::string text = trim(r.first);
  if (!r.second.empty()) text += " " + trim(r.second);
  return text;
}

Result Refused(std::string_view input, const Refusal& r, std::string_view bellOnly = "is refused") {
  return Result::Refuse(input, Reason(r, bellOnly));
}

// r1 to r<count> moved to the standard series of the tolerance.
void AddStandardResistors(Result& out, const Single r[], int count, Single tolerance) {
  static const char* const kNames[] = {"", "r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8"};
  for (int k = 1; k <= count; ++k) out.AddSnapped(kNames[k], r[k], NearestStandard(r[k], tolerance));
}

// An entered capacitor in the unit word the page shows its suggestion in.
Single SuggestedAsShown(Single microfarads, std::string& unit) {
  CapUnits(microfarads, unit);
  return microfarads;
}

}  // namespace

Result SolveActiveBandpass(const Inputs& in) {
  const Single f0 = In(in, "f0"), bw = In(in, "bw"), c1 = In(in, "c1"), tolerance = In(in, "tol");
  if (BandwidthTooWide(f0, bw)) return Result::Refuse("bw", "must be less than 1/2 the center frequency f0");
  const ActiveBandpassDesign d = ActiveBandpassFormulas(f0, bw, c1);
  if (!d.Buildable()) return Result::Refuse("c1", "is so large that R2 would be below 1 Ohm");
  Result out;
  out.Add("c1", c1).Add("c2", Store(c1 * 0.5));
  AddStandardResistors(out, d.r, 3, tolerance);
  out.Add("r4", d.r[4]).Add("r5", d.r[5]);
  return out;
}

Result SolveStateVariableBandpass(const Inputs& in) {
  const Single gbw = In(in, "gbw"), tolerance = In(in, "tol"), f0 = In(in, "f0"), gain = In(in, "gain"),
               q = In(in, "q");
  if (const Refusal r = StateVariableCenterRefusal(gbw, f0)) return Refused("f0", r);
  if (const Refusal r = StateVariableGainRefusal(gain)) return Refused("gain", r);
  if (const Refusal r = StateVariableQRefusal(gbw, f0, gain, q)) return Refused("q", r);
  std::string unit;
  const Single shown = SuggestedAsShown(StateVariableSuggestedCap(f0), unit);
  // A capacitor given is typed in the unit of the suggestion, as on the page.
  const double scale = unit == "ufd" ? 1e-6 : unit == "nfd" ? 1e-9 : 1e-12;
  const Single c = CapInFarads(in.Has("c") ? In(in, "c", scale) : shown, unit);
  if (const Refusal r = StateVariableCapRefusal(gbw, f0, gain, q, c)) return Refused("c", r);
  const StateVariableDesign d = StateVariableFormulas(gbw, f0, gain, q, c);
  if (!d.Buildable())
    return Result::Refuse("f0", "the op amp is too slow for this center frequency, gain and Q: use a higher gbw");
  Result out;
  AddStandardResistors(out, d.r, 5, tolerance);
  return out.Add("c", c);
}

Result SolveMultipleFeedbackBandpass(const Inputs& in) {
  const Single q = In(in, "q"), tolerance = In(in, "tol"), gain = In(in, "gain"), f0 = In(in, "f0");
  if (q > 10) return Result::Refuse("q", "must be at most 10");
  if (const Refusal r = MultipleFeedbackQRefusal(q)) return Refused("q", r);
  if (const Refusal r = MultipleFeedbackGainRefusal(q, gain)) return Refused("gain", r);
  const Single nanofarads = in.Has("c") ? In(in, "c", 1e-9) : MultipleFeedbackSuggestedCap(f0);
  if (const Refusal r = MultipleFeedbackCapRefusal(q, gain, f0, nanofarads)) return Refused("c", r);
  const MultipleFeedbackDesign d = MultipleFeedbackFormulas(q, gain, f0, nanofarads);
  Result out;
  out.Add("ft", RequiredTransitionFrequency(f0));
  AddStandardResistors(out, d.r, 3, tolerance);
  return out.Add("c", nanofarads * 1e-9);
}

Result SolveWienBridgeNotch(const Inputs& in) {
  // R1 is typed in kilohms and C in nanofarads on the page.
  const Single tolerance = In(in, "tol"), f0 = In(in, "f0"), bw = In(in, "bw");
  const Single r1 = Store(In(in, "r1", 1000) * 1000.0);
  if (BandwidthTooWide(f0, bw)) return Result::Refuse("bw", "must be less than 1/2 the center frequency f0");
  if (const Refusal r = WienBridgeBandwidthRefusal(f0, bw)) return Refused("bw", r);
  if (const Refusal r = WienBridgeR1Refusal(f0, bw, r1)) return Refused("r1", r);
  // Left out: the suggestion as the page shows it, typed in.
  const Single typed =
      in.Has("c") ? In(in, "c", 1e-9) : Store(KeepThreeDigits(WienBridgeSuggestedCap(f0) * double{1E+09f}, 1));
  const Single c = Store(typed * double{1E-09f});
  if (const Refusal r = WienBridgeCapRefusal(f0, c)) return Refused("c", r);
  const WienBridgeDesign d = WienBridgeFormulas(f0, bw, r1, c);
  return Result()
      .AddSnapped("r1", r1, NearestStandard(r1, tolerance))
      .AddSnapped("r2", d.r2, NearestStandard(d.r2, tolerance))
      .AddSnapped("rf", d.rf, NearestStandard(d.rf, tolerance))
      .AddSnapped("r", d.r, NearestStandard(d.r, tolerance))
      .Add("c", c);
}

Result SolveTwinTeeNotch(const Inputs& in) {
  const Single tolerance = In(in, "tol"), f0 = In(in, "f0"), microfarads = In(in, "c", kMicro);
  if (const Refusal r = TwinTeeCapRefusal(f0, microfarads)) return Refused("c", r);
  const TwinTeeDesign d = TwinTeeFormulas(f0, microfarads);
  Result out;
  AddStandardResistors(out, d.r, 8, tolerance);
  static const char* const kCaps[] = {"", "c1", "c2", "c3", "c4"};
  for (int k = 1; k <= 4; ++k) out.Add(kCaps[k], d.c[k] * kMicro);
  return out;
}
