// Wire resistance, wire inductance and the transmission lines in the solver
// shape. Lengths in the page's centimetres (metres for the lossless line,
// feet for the wire resistance); inductances in henries, capacitances in
// farads, frequencies in hertz.
#pragma once

#include "toolkit/solve.h"

// "awg", "length" (feet), "metal" (1 copper, 2 aluminium): resistance "r".
Result SolveWireResistance(const Inputs& in);
// "d", "length" (and "spacing", or the circle "radius" and the number of
// wires "n"), all in centimetres, and the permeability "mu": inductance "l".
Result SolveStraightWireInductance(const Inputs& in);
Result SolveWirePairInductance(const Inputs& in);
Result SolveWireGroupInductance(const Inputs& in);
// "z0", "zr" (ohms), "vf", "length" (metres, negative when the load is at
// the far end), "f", "r" and "x" (ohms): the far-end impedance normalised
// to zr ("a" + j "b"), "rho" and "swr".
Result SolveLosslessLine(const Inputs& in);
// "d" and "h" or "spacing" (centimetres), "f": "z0" (ohms), "l" (henries per
// metre), "c" (farads per metre), "r" (ohms per metre).
Result SolveSingleWireLine(const Inputs& in);
Result SolveTwoWireLine(const Inputs& in);
// "reflected" and "incident" powers (watts): "vswr".
Result SolveVswrFromPower(const Inputs& in);
