// Active filters in the solver shape: targets in base SI units in, the
// parts the page prints out. The batch command and the design check call
// these.
#pragma once

#include "toolkit/solve.h"

// Active low pass 2: gain k (above 1), tolerance tol (%), cutoff fc (Hz),
// damping d and C1 (F, one of the page's nine standard values when left
// out). Outputs c1 and c2 as the page shows them, r1 to r3 snapped to the
// standard series, r4 rounded as the page shows it (whole units).
Result SolveActiveLowPass2(const Inputs& in);
