// Resistor and wire calculators: parallel resistors, the nearest standard
// resistor, and American Wire Gauge sizes from resistance, length and
// current.
#pragma once

#include "toolkit/numbers.h"
#include "toolkit/session.h"
#include "toolkit/solve.h"

// The number of resistors a typed count stands for: the nearest whole
// number, a half going to the even neighbour.
int ResistorCount(Single typed);
// The conductance sum after adding a resistor of `ohms` (> 0).
Single AddConductance(Single sum, Single ohms);
// The equivalent resistance of a conductance sum, ohms to 0.01.
Single EquivalentResistance(Single conductanceSum);

// Wire materials: 1 copper, 2 aluminium.
struct WireMaterial {
  int code;
  const char* name;    // "Copper" or "Aluminum"
  Single resistivity;  // ohm-circular-mil per foot
};
WireMaterial MaterialForCode(int code);

// Cross-section of AWG n in circular mils.
Single CircularMils(Single gauge);
// Resistance of `feet` of AWG n wire, ohms to 0.1.
Single WireResistanceOhms(Single gauge, Single feet, Single resistivity);
// Whether the gauge has a wire of measurable cross-section: the longest
// length the page takes, in the more resistive material, has a finite
// resistance.
bool WireGaugeComputable(Single gauge);
// The gauge whose `feet` of wire have `ohms`, to the nearest whole number.
Single WireGaugeForResistance(Single ohms, Single feet, Single resistivity);
// The gauge that carries `amperes` at `milsPerAmpere` circular mils per
// ampere (400 general use, 700 military).
Single WireGaugeForCurrent(Single amperes, Single milsPerAmpere);

// In the solver shape: the equivalent "r" of the list "r" (ohms); the
// standard value "r" of "r" at "tol" percent; the gauge "awg" for "r" ohms
// of "length" feet of "metal" (1 copper, 2 aluminium); the gauge "awg" for
// "i" amperes in "use" 1 general or 2 military.
Result SolveParallelResistance(const Inputs& in);
Result SolveStandardValueResistor(const Inputs& in);
Result SolveWireSizeFromResistance(const Inputs& in);
Result SolveWireSizeFromCurrent(const Inputs& in);

void ParallelResistance(Session& s);
void StandardValueResistor(Session& s);
void WireSizeFromResistance(Session& s);
void WireResistance(Session& s);
void WireSizeFromCurrent(Session& s);
