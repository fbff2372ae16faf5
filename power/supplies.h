// The line-powered supplies: two-diode, bridge and dual-output regulated
// supplies, the transformerless supply and the hold-up time after a line
// interruption.
#pragma once

#include "toolkit/numbers.h"
#include "toolkit/session.h"
#include "toolkit/solve.h"

// What the user asks of a regulated supply, in volts and amperes.
struct SupplySpec {
  Single Vo = 0;  // output voltage
  Single Vr = 0;  // regulator drop
  Single Vp = 0;  // peak-to-peak ripple
  Single VL = 0;  // low line voltage
  Single VN = 0;  // nominal line voltage
  Single VH = 0;  // high line voltage
  Single I = 0;   // load current
};

// The transformer, reservoir capacitor and regulator headroom of a design.
struct SupplyDesign {
  Single Vs = 0;     // winding voltage feeding the rectifier, volts RMS
  Single total = 0;  // whole secondary, volts RMS
  Single Is = 0;     // secondary current, amperes
  Single power = 0;  // transformer rating, volt-amperes
  Single C = 0;      // reservoir capacitor, microfarads
  Single drop = 0;   // regulator drop at high line and light load, volts
};

// Two diodes on a centre-tapped secondary: Vs is each half.
SupplyDesign TwoDiodeDesign(const SupplySpec& supply);
// A bridge on a plain secondary: Vs is the whole winding.
SupplyDesign BridgeDesign(const SupplySpec& supply);
// A bridge on a centre-tapped secondary feeding a plus and a minus
// regulator: Vs is each half.
SupplyDesign DualOutputDesign(const SupplySpec& supply);

// Series capacitor (microfarads, two decimals) that drops Vac to Vdc across
// a load of RL ohms at f hertz.
Single TransformerlessCapacitor(Single Vac, Single Vdc, Single f, Single RL);
// Load voltage (two decimals) with the series capacitor C microfarads.
Single TransformerlessOutput(Single Vac, Single f, Single RL, Single C);

// Milliseconds (one decimal) a regulator keeps regulating after the line
// fails; 0 or less when it cannot regulate at all.
Single InterruptHoldUp(Single Vu, Single Vd, Single Vl, Single I, Single Cs);

// The five calculators in the solver shape. The regulated supplies take
// "vo", "vr", "vp", "vl", "vn", "vh" (volts) and "i" (amperes); outputs
// "total", "vs" (volts RMS), "is" (amperes), "power" (volt-amperes), "c"
// (farads) and "drop" (volts). The transformerless supply takes "vac",
// "vdc", "f" and "rl", and "c" (left out: the suggested value); outputs
// "suggested", "c" and "vout". The hold-up time takes "vu", "vd", "vl"
// (volts), "i" (amperes) and "cs" (farads); output "t" (seconds).
Result SolveTwoDiodeSupply(const Inputs& in);
Result SolveBridgeSupply(const Inputs& in);
Result SolveDualOutputSupply(const Inputs& in);
Result SolveTransformerlessSupply(const Inputs& in);
Result SolveInterruptTime(const Inputs& in);

// Asks the seven values of a supply from the cursor row on (row 13), with
// the line-voltage checks, and prints the summary line.
void EnterSupplySpec(Session& s, Single& Vo, Single& Vr, Single& Vp, Single& VL, Single& VN, Single& VH, Single& I);

void TwoDiodeSupply(Session& s);
void BridgeSupply(Session& s);
void DualOutputSupply(Session& s);
void TransformerlessSupply(Session& s);
void InterruptTime(Session& s);

// The schematics, for the page and for rendering.
void DrawTwoDiodeEga(Session& s);
void DrawTwoDiodeCga(Session& s);
void DrawBridgeEga(Session& s);
void DrawBridgeCga(Session& s);
void DrawDualOutputEga(Session& s);
void DrawDualOutputCga(Session& s);
void DrawTransformerlessEga(Session& s);
void DrawTransformerlessCga(Session& s);
