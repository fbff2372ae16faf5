// The active low-pass filters: codes 26 (ActiveLowPass1), 27
// (ActiveLowPass2) and 28 (ButterworthThompsonLowPass), each a page beside
// the pure formulas it computes with.
#pragma once

#include <array>

#include "active/page.h"
#include "toolkit/numbers.h"
#include "toolkit/session.h"

// Low pass 1: the drifts the page assumes until they are changed, the
// amplifier's input current drift (10 nA) and the drift voltage it may
// cause (1 mV).
constexpr Single kDefaultCurrentDrift = 1E-08f;  // amperes
constexpr Single kDefaultVoltageDrift = 0.001f;  // volts
// Largest total resistance for the drift (amperes, volts);
// the undamped natural frequency; the suggested C1 and C2 in nanofarads
// (c1 in farads for C2).
Single LowPass1MaxResistance(Single currentDrift, Single voltageDrift);
Single LowPass1NaturalFrequency(Single ratio, Single fc);
Single LowPass1SuggestedC1(Single rmax, Single w0, Single psi);
Single LowPass1SuggestedC2(Single psi, Single c1);
// True when C2 / C1 exceeds PSI squared (both in farads), which leaves the
// square root of the design without a real value.
bool LowPass1RootNegative(Single psi, Single c1, Single c2);
// R1 and R2 in ohms for C1, C2 in farads.
struct LowPass1Design {
  Single r1 = 0, r2 = 0;
};
LowPass1Design DesignLowPass1(Single psi, Single w0, Single c1, Single c2);
// The largest capacitor, in nanofarads, the page's five-place fields take.
constexpr Single kLargestFieldCap = 99999;

// Low pass 2: W and R1 to R4 in ohms for the gain k, cutoff fc,
// damping d and C1 in farads.
struct LowPass2Design {
  Single w = 0;
  Single r1 = 0, r2 = 0, r3 = 0, r4 = 0;
  std::array<Single, 4> Resistors() const { return {r1, r2, r3, r4}; }
  bool Buildable() const { return AllBuildable(Resistors()); }  // every resistor finite and at least 1 ohm
};
LowPass2Design DesignLowPass2(Single k, Single fc, Single d, Single c1);
// R1 = 2 / (W D) and R2 = D / (2 W K): a damping for which the smallest C1
// leaves either below 1 ohm is refused; when W^2 K > 1 no damping can
// serve and the page starts over.
Refusal LowPass2DampingRefusal(Single k, Single fc, Single d);
bool LowPass2AnyDamping(Single k, Single fc);

// Butterworth-Thompson: the first design from the entries (r1 and the
// resistors in ohms, capacitors in farads), then the evaluation of any
// set of components.
struct ButterworthThompsonDesign {
  Single w = 0, r3 = 0, rp = 0, x = 0, c1Min = 0;  // c1Min in nanofarads
};
ButterworthThompsonDesign DesignButterworthThompson(Single fc, Single gain, Single r1, Single tolerance);
// The input impedance R1 (ohms) is refused when R1 or R3 would be below
// 1 ohm, or when C1 would have to exceed the largest value its field takes.
Refusal ButterworthThompsonR1Refusal(Single fc, Single gain, Single r1, Single tolerance);
// R2 before its standard value; not positive or not finite when no R2 fits.
Single ButterworthThompsonR2(Single rp, Single mu, Single w, Single c1);
// C1 in nanofarads: at or below the minimum the bell alone answers; a C1
// that leaves R2 below 1 ohm is refused with its reason.
Refusal ButterworthThompsonC1Refusal(const ButterworthThompsonDesign& b, Single mu, Single tolerance, Single c1);
// Suggested C2 in nanofarads.
Single ButterworthThompsonSuggestedC2(Single r2, Single r3, Single w, Single c1);
struct ButterworthThompsonResponse {
  Single cornerFrequency = 0, gain = 0, mu = 0;
};
ButterworthThompsonResponse EvaluateButterworthThompson(Single r2, Single r3, Single c1, Single c2, Single gain);

void ActiveLowPass1(Session& s);
void ActiveLowPass2(Session& s);
void ButterworthThompsonLowPass(Session& s);
