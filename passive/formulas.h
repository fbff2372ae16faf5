// The component values of the fourteen filter sections: pure arithmetic,
// inputs in, values out. Inductances in henries, capacitances in
// microfarads; every result is stored in single precision.
#pragma once

#include "toolkit/numbers.h"

// One capacitor value and one inductor value.
struct CL {
  Single c;
  Single l;
};
struct LaLbC {
  Single la;
  Single lb;
  Single c;
};
struct CaCbLa {
  Single ca;
  Single cb;
  Single la;
};
struct L1L2C1C2 {
  Single l1;
  Single l2;
  Single c1;
  Single c2;
};

// Constant-K sections from the termination resistance r (ohms) and the
// cutoff frequency fc (hertz).
CL DesignLowPassConstantKPi(Single r, Single fc);
CL DesignLowPassConstantKT(Single r, Single fc);
LaLbC DesignHighPassConstantKPi(Single r, Single fc);
CaCbLa DesignHighPassConstantKT(Single r, Single fc);

// Whether an m-derived section exists for fc and fInf (either side): its m
// factor, as stored, lies strictly between 0 and 1. At a ratio of about 4000
// m rounds to 1 and the shunt arm comes out 0 or unbounded.
bool MDerivedSectionExists(Single fc, Single fInf);

// M-derived sections; fInf is the frequency of maximum attenuation, above
// fc for the low-pass sections and below it for the high-pass ones.
LaLbC DesignLowPassMDerivedT(Single r, Single fc, Single fInf);
LaLbC DesignLowPassMDerivedL(Single r, Single fc, Single fInf);
CaCbLa DesignLowPassShuntMDerivedL(Single r, Single fc, Single fInf);
CaCbLa DesignLowPassShuntMDerivedPi(Single r, Single fc, Single fInf);
CaCbLa DesignHighPassSeriesMDerivedT(Single r, Single fc, Single fInf);
LaLbC DesignHighPassShuntMDerivedPi(Single r, Single fc, Single fInf);

// Band sections from r and the low and high band edges f1 < f2 (hertz).
L1L2C1C2 DesignBandpassConstantKPi(Single r, Single f1, Single f2);
L1L2C1C2 DesignBandpassConstantKT(Single r, Single f1, Single f2);
L1L2C1C2 DesignBandElimConstantKPi(Single r, Single f1, Single f2);
L1L2C1C2 DesignBandElimConstantKT(Single r, Single f1, Single f2);
