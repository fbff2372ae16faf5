// The class-A transistor stage: the four-resistor bias network solved at
// both temperature extremes.
#pragma once

#include "toolkit/numbers.h"
#include "toolkit/session.h"
#include "toolkit/solve.h"

struct ClassAInputs {
  Single P = 0;     // resistor tolerance, percent
  int type = 1;     // 1 silicon, 0 germanium
  Single T1 = 0;    // minimum temperature, degrees Celsius
  Single T2 = 0;    // maximum temperature
  Single Bmin = 0;  // current gain
  Single Bmax = 0;
  Single Vcc = 0;   // supply voltage
  Single R4 = 0;    // emitter resistor, ohms
  Single Vce = 0;   // collector-emitter voltage
  Single Icbo = 0;  // collector leakage, milliamperes
  Single Imin = 0;  // emitter current, milliamperes
  Single Imax = 0;
};

enum class ClassAOutcome {
  Designed,
  NarrowRange,  // the Thevenin resistance of the divider is not positive
  NoNetwork,    // a resistor of the network comes out zero or negative
};

struct ClassADesign {
  ClassAOutcome outcome = ClassAOutcome::Designed;
  // The operating point widened by the tolerance, the gains and the leakage
  // at the temperature extremes.
  Single Imin = 0, Imax = 0, Bmin = 0, Bmax = 0, Icbo = 0;
  Single R3raw = 0, R1raw = 0, R2raw = 0;  // before the standard series
  Single Rb = 0;                           // Thevenin resistance of the base divider
  Single Vbb = 0;                          // Thevenin voltage, unrounded
  Single R1 = 0, R2 = 0, R3 = 0;           // standard values, ohms
  Single R4 = 0;                           // as entered, ohms
  Single bias = 0;                         // Vbb to two decimals
};

// True when Vce + 0.001 R4 Imax stays below Vcc.
bool ClassAHeadroom(const ClassAInputs& in);
ClassADesign DesignClassA(const ClassAInputs& in);

// In the solver shape: "tol" (percent), "type" (1 silicon, 2 germanium),
// "t1" and "t2" (degrees Celsius), "bmin" and "bmax", "vcc", "vce" (volts),
// "r4" (ohms), "icbo", "imin" and "imax" (amperes). Outputs r1 to r3 with
// their standard values, r4 and the "bias" voltage.
Result SolveClassAAmplifier(const Inputs& in);
// The reasons of the design's own refusals, as the solver gives them.
extern const char* const kClassANoHeadroom;
extern const char* const kClassANarrowRange;
extern const char* const kClassANoNetwork;

void ClassAAmplifier(Session& s);

void DrawClassAEga(Session& s);
void DrawClassACga(Session& s);
