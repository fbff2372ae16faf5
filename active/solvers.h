// The active filters in the solver shape: frequencies in hertz, gains in
// dB, capacitors in farads, resistors in ohms with their standard values.
// Each applies the refusals of its page, in the page's order.
#pragma once

#include "toolkit/solve.h"

// "tol", "f0", "bw" and one of the standard "c1" values: "c1", "c2" and
// r1 to r5 (r1 to r3 with standard values).
Result SolveActiveBandpass(const Inputs& in);
// "gbw", "tol", "f0", "gain", "q" and "c" (left out: the suggested value as
// the page shows it): r1 to r5 with standard values and "c".
Result SolveStateVariableBandpass(const Inputs& in);
// "q" (at most 10), "tol", "gain", "f0" and "c" (left out: the suggestion):
// the op amp's "ft", r1 to r3 with standard values and "c".
Result SolveMultipleFeedbackBandpass(const Inputs& in);
// "tol", "f0", "bw", "r1" and "c" (left out: the suggestion): r1, r2, rf
// and r with standard values, and "c".
Result SolveWienBridgeNotch(const Inputs& in);
// "tol", "f0" and "c" (C1 = C2): r1 to r8 with standard values, c1 to c4.
Result SolveTwinTeeNotch(const Inputs& in);

// Low pass 1: the drifts "idrift" (amperes) and "vdrift" (volts), "tol",
// "psi", "ratio" (WO/WC), "fc", and "c1" above and "c2" below their
// suggestions: r1 and r2 with standard values, the suggestions "c1min" and
// "c2max", "c1", "c2" and the largest total resistance "rmax".
Result SolveActiveLowPass1(const Inputs& in);
// Low pass 2: gain "k" above 1, "tol", "fc", damping "d" and one of the
// standard "c1" values: "c1", "c2", r1 to r3 with standard values and r4.
Result SolveActiveLowPass2(const Inputs& in);
// Butterworth-Thompson: "tol", "fc", "gain", input impedance "r1", "mu",
// "c1" above its minimum and "c2" (left out: the suggestion): r1 to r4,
// "c1min", "c1", the suggestion "c2about", "c2", the actual "gain", corner
// frequency "f" and "mu".
Result SolveButterworthThompsonLowPass(const Inputs& in);
