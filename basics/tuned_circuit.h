// The tuned circuit and coil winding calculator: an LC circuit at resonance
// solved from any two of frequency, capacitance, inductance and reactance,
// and a single-layer coil wound for an inductance (or analysed from its
// turns), with the enamelled wire gauge that close winding needs.
#pragma once

#include <array>
#include <string>

#include "toolkit/numbers.h"
#include "toolkit/session.h"
#include "toolkit/solve.h"

// Enamelled wire gauge for a close-wound coil of n turns per inch: entry
// number n (counted from 1) for 11 to 50 turns per inch.
inline constexpr std::array<int, 51> WireGaugeTable = {
    10, 11, 12, 13, 13, 14, 14, 15, 15, 16, 16, 17, 17, 18, 18, 18, 19, 19, 20, 20, 20, 20, 21, 21, 21, 22,
    22, 22, 22, 23, 23, 23, 23, 23, 24, 24, 24, 24, 24, 24, 25, 25, 25, 25, 25, 25, 26, 26, 26, 26, 26};

// The gauge for a number of turns per inch; 0 outside 11 to 50.
int GaugeForTurnsPerInch(Single tpi);

// Frequency (Hz), capacitance (F), inductance (H) and reactance (ohms) of a
// circuit at resonance; 0 means unknown.
struct Resonance {
  Single f = 0, c = 0, l = 0, x = 0;
};
// Fills in the unknown values from the known ones; false (values left as
// they are) when the known ones do not determine the circuit.
bool CompleteResonance(Resonance& r);

struct CoilWindingDesign {
  Single inductance = 0;  // henries; with a core, the inductance with the core fully in
  Single turns = 0;
  Single turnsPerInch = 0;  // whole number
  int gauge = 0;            // 0 when the turns per inch are out of the table's range
};
// A single-layer coil on a form of `diameter` inches, `length` inches long,
// for `inductance` henries; with inductance 0 the inductance is found from
// `turns`. A core permeability above 0 makes the coil slug-tuned.
CoilWindingDesign DesignCoilWinding(Single inductance, Single diameter, Single length, Single turns,
                                    Single permeability);

// The two halves in the solver shape. The tuned circuit: two of "f"
// (hertz), "c" (farads), "l" (henries) and "x" (ohms) given, the others
// left out and worked out. The coil: "l" (left out to find it from
// "turns"), form "diameter" and coil "length" (inches), core permeability
// "mu" (0 for air); outputs "l", "turns", "tpi" and "awg" (0 outside #10 to
// #26).
Result SolveTunedCircuit(const Inputs& in);
Result SolveCoilWinding(const Inputs& in);

// Selection code 80: the menu of coil winding and tuned circuits, until QUIT.
void TunedCircuitAndCoil(Session& s);
