// The notch filters: codes 24 (WienBridgeNotch) and 25 (TwinTeeNotch),
// each a page beside the pure formulas it computes with.
#pragma once

#include <string>

#include "launcher/chain.h"
#include "toolkit/numbers.h"

// Wien bridge notch. The advice word for R1 ("HIGH" for a bandwidth of a
// tenth of the center frequency or less), the suggested capacitor in
// farads, and the design in ohms for R1 in ohms and C in farads.
const char* WienBridgeRangeEnd(Single m);
Single WienBridgeSuggestedCap(Single f0);
struct WienBridgeDesign {
  Single m = 0, r2 = 0, rf = 0, r = 0;
};
WienBridgeDesign WienBridgeFormulas(Single f0, Single bw, Single r1, Single c);

// Twin tee notch for C1 = C2 = c microfarads: the base resistance, the
// resistor table in the unit word `unit` ("K Ohm" or "Ohm") before
// standard values, the capacitor table in microfarads.
struct TwinTeeDesign {
  Single rb = 0;
  std::string unit;
  Single r[9] = {};
  Single c[5] = {};
  bool Buildable() const { return r[1] > 0; }
};
TwinTeeDesign TwinTeeFormulas(Single f0, Single capMicrofarads);

void WienBridgeNotch(Session& s);
void TwinTeeNotch(Session& s);
