// RF design: the close-wound air-core coil, the strip line, the microstrip
// and the bandwidth of a Gaussian pulse.
#pragma once

#include "toolkit/numbers.h"
#include "toolkit/session.h"
#include "toolkit/solve.h"

struct AirCoreCoilDesign {
  Single turns;         // to 0.01 turn
  Single wireMils;      // wire diameter in mils, to 0.1 mil
  Single gauge;         // nearest AWG number for that diameter
  Single lengthInches;  // turns times wire diameter, to 0.01 inch
};
// A single-layer close-wound coil of wire diameter d on a form of diameter D
// (inches) for an inductance in microhenries: the turns N solve
// L = r^2 N^2 / (9 r + 10 (N + 1) d), r = D / 2.
AirCoreCoilDesign DesignAirCoreCoil(Single wireDiameter, Single formDiameter, Single microhenries);

struct LineDesign {
  Single width;           // conductor width, to 0.001, in the unit of the thicknesses
  Single velocityFactor;  // to 0.001
};
// A strip line of impedance Z0 between ground planes b apart, conductor
// thickness t, dielectric constant er.
LineDesign DesignStripLine(Single z0, Single substrate, Single conductor, Single dielectric);
// A microstrip of impedance Z0 on a substrate of thickness h.
LineDesign DesignMicrostrip(Single z0, Single substrate, Single conductor, Single dielectric);

// Bandwidth in whole megahertz that holds over 95 percent of the power of a
// Gaussian pulse of width W nanoseconds and normalised amplitude A at the
// edge of its slot (0 < A <= 1).
Single GaussianBandwidthMhz(Single widthNs, Single amplitude);

// In the solver shape. The coil: wire diameter "d" and form diameter
// "form" (inches), inductance "l" (henries); outputs "turns", "wire" (mils),
// "awg" and "length" (inches). The lines: "z0" (ohms), the thicknesses
// "substrate" and "conductor" (any one unit) and the dielectric constant
// "er"; outputs "width" (in that unit) and "vf". The pulse: width "w"
// (seconds) and amplitude "a"; output the bandwidth "bw" (hertz, whole
// megahertz).
Result SolveRfAirCoreInductor(const Inputs& in);
Result SolveStripLineDesign(const Inputs& in);
Result SolveMicrostripDesign(const Inputs& in);
Result SolveGaussianPulseBandwidth(const Inputs& in);

void RfAirCoreInductor(Session& s);
void GaussianPulseBandwidth(Session& s);
void StripLineDesign(Session& s);
void MicrostripDesign(Session& s);
