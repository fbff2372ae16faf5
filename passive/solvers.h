// The fourteen filter sections in the solver shape: termination resistance
// "r" (ohms) and the frequencies in hertz in, the parts in henries and
// farads out. The pages and the batch command both call these.
#pragma once

#include "toolkit/solve.h"

// Inputs r, fc. Outputs c and l (codes 1, 2), la, lb and c (code 7),
// ca, cb and la (code 8).
Result SolveLowPassConstantKPi(const Inputs& in);
Result SolveLowPassConstantKT(const Inputs& in);
Result SolveHighPassConstantKPi(const Inputs& in);
Result SolveHighPassConstantKT(const Inputs& in);

// Inputs r, fc and finf, the frequency of maximum attenuation: above fc for
// the low-pass sections, below it for the high-pass ones.
Result SolveLowPassMDerivedT(const Inputs& in);         // la, lb, c
Result SolveLowPassMDerivedL(const Inputs& in);         // la, lb, c
Result SolveLowPassShuntMDerivedL(const Inputs& in);    // ca, cb, la
Result SolveLowPassShuntMDerivedPi(const Inputs& in);   // ca, cb, la
Result SolveHighPassSeriesMDerivedT(const Inputs& in);  // ca, cb, la
Result SolveHighPassShuntMDerivedPi(const Inputs& in);  // la, lb, c

// Inputs r, f1 and f2 (the band edges, f2 above f1). Outputs l1, l2, c1, c2.
Result SolveBandpassConstantKPi(const Inputs& in);
Result SolveBandpassConstantKT(const Inputs& in);
Result SolveBandElimConstantKPi(const Inputs& in);
Result SolveBandElimConstantKT(const Inputs& in);

// The rule of the m-derived entry fields, shared with the pages: the
// frequency of maximum attenuation against the cutoff frequency.
bool AboveCutoff(double fInf, double fc);
bool BelowCutoff(double fInf, double fc);
