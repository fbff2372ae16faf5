// Transmission-line calculators: a lossless line transforming its load, the
// single wire above ground and the two-wire open line, and the VSWR from the
// incident and reflected powers.
#pragma once

#include "toolkit/numbers.h"
#include "toolkit/session.h"

// The impedance a lossless line of characteristic impedance z0 shows at its
// far end, normalised to the reference impedance zr, and its SWR.
struct LosslessLineDesign {
  Single a = 0;    // real part, normalised to zr
  Single b = 0;    // imaginary part, normalised to zr
  Single rho = 0;  // magnitude of the reflection coefficient
  Single swr = 0;  // infinite for a total reflection
};
// length in metres (negative when the load is at the far end), mhz the
// frequency, r + jx the impedance at the near end.
LosslessLineDesign DesignLosslessLine(Single z0, Single zr, Single velocityFactor, Single length, Single mhz, Single r,
                                      Single x);

// Per-metre components of an open wire line; zero when the spacing leaves
// no line (see `valid`).
struct WireLineDesign {
  bool valid = false;  // false when ln(q) <= 0: the formulas give no line
  Single z0 = 0;       // ohms, to 0.01
  Single l = 0;        // microhenries per metre, to 0.01
  Single c = 0;        // picofarads per metre, to 0.01
  Single r = 0;        // ohms per metre, to 0.001
};
// Diameter and height in centimetres, frequency in hertz.
WireLineDesign DesignSingleWireLine(Single diameter, Single height, Single hertz);
// Diameter and spacing in centimetres, frequency in hertz.
WireLineDesign DesignTwoWireLine(Single diameter, Single spacing, Single hertz);

// VSWR from the reflected and incident powers (incident > reflected >= 0).
// Whether the page can show the line's results: a finite impedance (times
// the reference impedance zr, as printed) and a
// finite SWR, or an infinite one for a load without resistance.
bool LosslessLineShown(const LosslessLineDesign& line, Single zr);

Single Vswr(Single reflected, Single incident);

void LosslessLine(Session& s);
void SingleWireLine(Session& s);
void TwoWireLine(Session& s);
void VswrFromPower(Session& s);
