#include "power/class_a.h"

#include <gtest/gtest.h>

namespace {

// A germanium stage from 0 to 40 degrees: D = 15.
ClassAInputs GermaniumTo40() {
  ClassAInputs in;
  in.P = 5;
  in.type = 0;
  in.T1 = 0;
  in.T2 = 40;
  in.Bmin = 50;
  in.Bmax = 200;
  in.Vcc = 12;
  in.R4 = 1000;
  in.Vce = 5;
  in.Icbo = 0.01f;  // 10 microamperes
  in.Imin = 1;
  in.Imax = 2;
  return in;
}

// K = 0.00895 - D * 0.00565 + D^2 * 0.00048 with the program's
// single-precision constants, in double precision, rounded when stored: the
// exact stored gain below is what that gives (a double 0.00565 lands one
// place higher).
TEST(AuditClassAFormulas, GermaniumGainCorrectionUsesTheStoredConstants) {
  EXPECT_EQ(DesignClassA(GermaniumTo40()).Bmax, 224.177795f);
}

// The leakage at the high extreme, EXP(D * 0.075) * Icbo, is worked out in
// double precision and rounded when stored; in single precision it comes
// out one place lower.
TEST(AuditClassAFormulas, GermaniumLeakageInDoublePrecision) {
  EXPECT_EQ(DesignClassA(GermaniumTo40()).Icbo, 0.0308021698f);
}

}  // namespace
