// Single op-amp gain stages: inverting and non-inverting.
#pragma once

#include <string>

#include "toolkit/numbers.h"
#include "toolkit/session.h"
#include "toolkit/solve.h"

// A designed stage: the standard resistors R[1].. in ohms (R[3] is used by
// the inverting stage only), the gain those give (two decimals) and the
// closed-loop bandwidth in hertz.
struct OpAmpDesign {
  Single R[4] = {0, 0, 0, 0};
  Single exact[4] = {0, 0, 0, 0};  // each resistor before the standard pick
  Single gain = 0;
  Single bandwidth = 0;
};

// From the input impedance R1 (ohms), the gain, the tolerance (percent) and
// the unity-gain bandwidth (hertz).
OpAmpDesign InvertingDesign(Single tolerance, Single R1, Single gain, Single gbw);
// From the feedback resistor R2 (ohms), a gain above 1, the tolerance and
// the unity-gain bandwidth (hertz).
OpAmpDesign NonInvertingDesign(Single tolerance, Single R2, Single gain, Single gbw);

// Why a stage cannot be built from the entries so far: every resistor must
// be at least kSmallestResistor (R1 of the inverting stage at least two, as
// R3 is R1 in parallel with R2) and the gain must show above 0. The entry
// that is refused, the page's message and the rule in the batch's words;
// nullptr when the stage can be built.
struct OpAmpRefusal {
  const char* input;
  const char* message;
  const char* rule;
};
const OpAmpRefusal* InvertingRefusal(const OpAmpDesign& d);
const OpAmpRefusal* NonInvertingRefusal(const OpAmpDesign& d);

// The two stages in the solver shape: "tol" (percent), "gain" and "gbw" (the
// unity-gain bandwidth, hertz) with the input resistor "r1" (inverting) or
// the feedback resistor "r2" (non-inverting), all in ohms. Outputs the
// resistors with their standard values, the actual gain and the closed-loop
// "bandwidth" in hertz.
Result SolveInvertingAmplifier(const Inputs& in);
Result SolveNonInvertingAmplifier(const Inputs& in);

// The bandwidth as shown: unit word chosen, rounded to 0.1.
void ShownBandwidth(Single hertz, Single& shown, std::string& unit);

void InvertingAmplifier(Session& s);
void NonInvertingAmplifier(Session& s);

void DrawInvertingEga(Session& s);
void DrawInvertingCga(Session& s);
void DrawNonInvertingEga(Session& s);
void DrawNonInvertingCga(Session& s);
