// The active band-pass filters: codes 21 (ActiveBandpass), 22
// (StateVariableBandpass) and 23 (MultipleFeedbackBandpass), each a page
// beside the pure formulas it computes with.
#pragma once

#include <array>
#include <string>

#include "active/page.h"
#include "toolkit/numbers.h"
#include "toolkit/session.h"

// True when the bandwidth is not less than half the center frequency.
bool BandwidthTooWide(Single f0, Single bw);

// One design of the simple band-pass for a C1 in farads; R1 to R5 in
// ohms before unit words and standard values.
struct ActiveBandpassDesign {
  Single q = 0, w = 0, k = 0;
  Single r1 = 0, r2 = 0, r3 = 0, r4 = 0, r5 = 0;
  std::array<Single, 5> Resistors() const { return {r1, r2, r3, r4, r5}; }
  bool Buildable() const { return AllBuildable(Resistors()); }  // every resistor finite and at least 1 ohm
};
ActiveBandpassDesign DesignActiveBandpass(Single f0, Single bw, Single c1);

// The capacitor the state-variable page suggests, in microfarads.
Single StateVariableSuggestedCap(Single f0);
// An entered capacitor in the unit word CapUnits gave ("ufd", "nfd",
// "pfd"), in farads.
Single CapInFarads(Single entered, const std::string& unit);
// One of that unit, in farads.
double CapUnitScale(const std::string& unit);
// gbw in hertz, gain in dB, c in farads; R1 to R5 in ohms. P is the
// ratio (R4 + R5) / R5 the summing stage needs with ideal op-amps, N the
// correction for the op-amps' finite bandwidth.
struct StateVariableDesign {
  Single a = 0, p = 0, n = 0;
  Single r1 = 0, r2 = 0, r3 = 0, r4 = 0, r5 = 0;
  std::array<Single, 5> Resistors() const { return {r1, r2, r3, r4, r5}; }
  bool Buildable() const { return AllBuildable(Resistors()); }  // every resistor finite and at least 1 ohm
};
StateVariableDesign DesignStateVariable(Single gbw, Single f0, Single gain, Single q, Single c);
// Why the page refuses an entry; empty when it is accepted. The center
// frequency against the op-amps' bandwidth, the gain (dB) that no Q the
// field takes could build at that frequency, the Q for the gain, the
// capacitor (farads).
Refusal StateVariableCenterRefusal(Single gbw, Single f0);
Refusal StateVariableGainRefusal(Single gbw, Single f0, Single gain);
Refusal StateVariableQRefusal(Single gbw, Single f0, Single gain, Single q);
Refusal StateVariableCapRefusal(Single gbw, Single f0, Single gain, Single q, Single c);

// The multiple-feedback band-pass: the op-amp's required transition
// frequency, the suggested capacitor (nanofarads) and, for the entered
// capacitor in nanofarads, R1 to R3 in ohms.
Single MultipleFeedbackTransitionFrequency(Single f0);
Single MultipleFeedbackSuggestedCap(Single f0);
struct MultipleFeedbackDesign {
  Single s = 0;
  Single r1 = 0, r2 = 0, r3 = 0;
  std::array<Single, 3> Resistors() const { return {r1, r2, r3}; }
  bool Buildable() const { return AllBuildable(Resistors()); }  // every resistor finite and at least 1 ohm
};
MultipleFeedbackDesign DesignMultipleFeedback(Single q, Single gain, Single f0, Single capNanofarads);
// The circuit's gain at its center frequency is R3 / (2 R1), and R2 is
// positive only while that stays below 2 Q^2: a Q that leaves no gain above
// 0 dB the field takes, and a gain (dB) too high for the Q, are refused.
Refusal MultipleFeedbackQRefusal(Single q);
Refusal MultipleFeedbackGainRefusal(Single q, Single gain);
// A capacitor (nanofarads) so large that a resistor falls below 1 ohm.
Refusal MultipleFeedbackCapRefusal(Single q, Single gain, Single f0, Single capNanofarads);

void ActiveBandpass(Session& s);
void StateVariableBandpass(Session& s);
void MultipleFeedbackBandpass(Session& s);
