// The fourteen passive LC filter calculators of the module, codes 1 to 14.
// Each runs its page until the user answers N to " Another set of values?".
#pragma once

#include "toolkit/session.h"

// Constant-K low-pass and high-pass sections.
void LowPassConstantKPi(Session& s);   // 1
void LowPassConstantKT(Session& s);    // 2
void HighPassConstantKPi(Session& s);  // 7
void HighPassConstantKT(Session& s);   // 8

// M-derived low-pass and high-pass sections.
void LowPassMDerivedT(Session& s);         // 3
void LowPassMDerivedL(Session& s);         // 4
void LowPassShuntMDerivedL(Session& s);    // 5
void LowPassShuntMDerivedPi(Session& s);   // 6
void HighPassSeriesMDerivedT(Session& s);  // 9
void HighPassShuntMDerivedPi(Session& s);  // 10

// Constant-K band-pass and band-elimination sections.
void BandpassConstantKPi(Session& s);  // 11
void BandpassConstantKT(Session& s);   // 12
void BandElimConstantKPi(Session& s);  // 13
void BandElimConstantKT(Session& s);   // 14
