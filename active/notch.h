// The notch filters: codes 24 (WienBridgeNotch) and 25 (TwinTeeNotch),
// each a page beside the pure formulas it computes with.
#pragma once

#include <array>
#include <string>

#include "active/page.h"
#include "toolkit/numbers.h"
#include "toolkit/session.h"

// Wien bridge notch. The advice word for R1 ("HIGH" for a bandwidth of a
// tenth of the center frequency or less), the suggested capacitor in
// farads, and the design in ohms for R1 in ohms and C in farads.
const char* WienBridgeRangeEnd(Single m);
Single WienBridgeSuggestedCap(Single f0);
// The suggestion as the page shows it: in nanofarads, three digits kept.
Single WienBridgeSuggestedNanofarads(Single f0);
struct WienBridgeDesign {
  Single m = 0, r2 = 0, rf = 0, r = 0;
};
WienBridgeDesign DesignWienBridge(Single f0, Single bw, Single r1, Single c);
// RF, the smallest resistor of the bridge, is M / (3 (2 - M)) of R1: a
// bandwidth so narrow that even the largest R1 the field takes (99999
// kilohms) leaves RF below 1 ohm, an R1 (ohms) that does, and a capacitor
// (farads) that leaves R below 1 ohm are refused.
Refusal WienBridgeBandwidthRefusal(Single f0, Single bw);
Refusal WienBridgeR1Refusal(Single f0, Single bw, Single r1);
Refusal WienBridgeCapRefusal(Single f0, Single c);

// Twin tee notch for C1 = C2 = c microfarads: the base resistance, the
// unit word of the table ("K Ohm", or "Ohm" when the base resistance is
// below 500 ohms), the resistor table in ohms before standard values, the
// capacitor table in microfarads.
struct TwinTeeDesign {
  Single rb = 0;
  std::string unit;
  Single r1 = 0, r2 = 0, r3 = 0, r4 = 0, r5 = 0, r6 = 0, r7 = 0, r8 = 0;
  Single c1 = 0, c2 = 0, c3 = 0, c4 = 0;
  std::array<Single, 8> Resistors() const { return {r1, r2, r3, r4, r5, r6, r7, r8}; }
  std::array<Single, 4> Capacitors() const { return {c1, c2, c3, c4}; }
};
TwinTeeDesign DesignTwinTee(Single f0, Single capMicrofarads);
// The unit word of the table for a base resistance in ohms.
std::string TwinTeeTableUnit(Single rb);
// A standard resistor of the table in its unit word: kilohms in a "K Ohm"
// table from 1000 ohms on, ohms otherwise.
void TwinTeeShown(Single ohms, const std::string& tableUnit, Single& shown, std::string& unit);
// The capacitance (microfarads) is refused when R8, a tenth of the base
// resistance, falls below 1 ohm, or R5, a hundred times it, goes past
// 500 megohms, beyond the resistors on sale (and beyond what the table
// can show in 40 columns).
Refusal TwinTeeCapRefusal(Single f0, Single capMicrofarads);

void WienBridgeNotch(Session& s);
void TwinTeeNotch(Session& s);
