#include "passive/formulas.h"

#include <cmath>

// Each line below is one stored result: the expression is evaluated in
// double precision from the stored inputs and the single-precision
// constants, left to right as written, then rounded to single precision.

namespace {

// The capacitors come out in microfarads: 10^6 microfarads per farad in the
// numerator, or a half, twice or a quarter of it where the section's
// formula folds a factor of 2 or 4 into it.
constexpr int kMicrofaradsPerFarad = 1000000;
constexpr int kHalfMicrofaradsPerFarad = 500000;     // 10^6 / 2
constexpr int kTwiceMicrofaradsPerFarad = 2000000;   // 2 x 10^6
constexpr int kQuarterMicrofaradsPerFarad = 250000;  // 10^6 / 4

// The m factor of a low-pass m-derived section: SQR(1 - (fc / fInf)^2).
Single LowPassM(double fc, double fInf) { return Store(std::sqrt(1 - std::pow(fc / fInf, 2))); }
// The m factor of a high-pass m-derived section: SQR(1 - (fInf / fc)^2).
Single HighPassM(double fc, double fInf) { return Store(std::sqrt(1 - std::pow(fInf / fc, 2))); }

}  // namespace

bool MDerivedSectionExists(Single fc, Single fInf) {
  const Single m = fInf > fc ? LowPassM(fc, fInf) : HighPassM(fc, fInf);
  return m > 0 && m < 1;
}

CL DesignLowPassConstantKPi(Single r, Single fc) {
  const double R = r, F = fc;
  CL v{};
  v.l = Store(R / (F * kPi));
  v.c = Store(kHalfMicrofaradsPerFarad / (F * R * kPi));
  return v;
}

CL DesignLowPassConstantKT(Single r, Single fc) {
  const double R = r, F = fc;
  CL v{};
  v.l = Store(R / (F * kTwoPi));
  v.c = Store(kMicrofaradsPerFarad / (F * R * kPi));
  return v;
}

LaLbC DesignHighPassConstantKPi(Single r, Single fc) {
  const double R = r, F = fc;
  const Single l = Store(R * kOneOverTwoPi / F);
  const Single c = Store(kMicrofaradsPerFarad / (R * F * kFourPi));
  return {l, l, c};
}

CaCbLa DesignHighPassConstantKT(Single r, Single fc) {
  const double R = r, F = fc;
  const Single l = Store(R / (F * kFourPi));
  const Single c = Store(kTwiceMicrofaradsPerFarad / (R * F * kFourPi));
  return {c, c, l};
}

LaLbC DesignLowPassMDerivedT(Single r, Single fc, Single fInf) {
  const double R = r, F = fc;
  const double m = LowPassM(F, fInf);
  const double L = Store(R / (F * kPi));
  double C = Store(kMicrofaradsPerFarad / (F * R * kPi));
  C = Store(m * C);
  LaLbC v{};
  v.la = Store(m * L / 2);
  v.lb = Store((1 - m * m) / (m * 4) * L);
  v.c = Store(C);
  return v;
}

LaLbC DesignLowPassMDerivedL(Single r, Single fc, Single fInf) {
  const double R = r, F = fc;
  const double m = LowPassM(F, fInf);
  const double L = Store(R / (F * kPi));
  double C = Store(kMicrofaradsPerFarad / (F * R * kPi));
  C = Store(m * C / 2);
  LaLbC v{};
  v.la = Store(m * L / 2);
  v.lb = Store((1 - m * m) / (m * 2) * L);
  v.c = Store(C);
  return v;
}

CaCbLa DesignLowPassShuntMDerivedL(Single r, Single fc, Single fInf) {
  const double R = r, F = fc;
  const double m = LowPassM(F, fInf);
  const double L = Store(R / (F * kPi));
  const double C = Store(kMicrofaradsPerFarad / (F * R * kPi));
  CaCbLa v{};
  v.cb = Store(m * C / 2);
  v.la = Store(m * L / 2);
  v.ca = Store((1 - m * m) / (m * 4) * C * 2);
  return v;
}

CaCbLa DesignLowPassShuntMDerivedPi(Single r, Single fc, Single fInf) {
  const double R = r, F = fc;
  const double m = LowPassM(F, fInf);
  const double L = Store(R / (F * kPi));
  const double C = Store(kMicrofaradsPerFarad / (F * R * kPi));
  CaCbLa v{};
  v.cb = Store(m * C / 2);
  v.la = Store(m * L);
  v.ca = Store((1 - m * m) / (m * 4) * C);
  return v;
}

CaCbLa DesignHighPassSeriesMDerivedT(Single r, Single fc, Single fInf) {
  const double R = r, F = fc;
  const double m = HighPassM(F, fInf);
  CaCbLa v{};
  v.la = Store(R / (F * kFourPi * m));
  const double C = Store(kMicrofaradsPerFarad / (R * F * kFourPi));
  v.ca = Store(C * 2 / m);
  // When fInf lies so far below fc that m is stored as exactly 1, the shunt
  // capacitor grows without bound (a short): 4 / 0 gives infinity.
  v.cb = Store(4 / (1 - m * m) * m * C);
  return v;
}

LaLbC DesignHighPassShuntMDerivedPi(Single r, Single fc, Single fInf) {
  const double R = r, F = fc;
  const double m = HighPassM(F, fInf);
  const double L = Store(R / (F * kFourPi));
  LaLbC v{};
  v.lb = Store(L * 2 / m);
  v.c = Store(kMicrofaradsPerFarad / (R * F * kFourPi * m));
  // As above: m stored as 1 makes the shunt inductor infinite (an open arm).
  v.la = Store(4 / (1 - m * m) * m * L);
  return v;
}

L1L2C1C2 DesignBandpassConstantKPi(Single r, Single f1, Single f2) {
  const double R = r, F1 = f1, F2 = f2;
  L1L2C1C2 v{};
  v.l1 = Store(R / ((F2 - F1) * kPi));
  v.l2 = Store((F2 - F1) / (F2 * F1 * kTwoPi) * R);
  v.c1 = Store((F2 - F1) / (R * F2 * F1 * kFourPi) * kMicrofaradsPerFarad);
  v.c2 = Store(kMicrofaradsPerFarad / ((F2 - F1) * R * kTwoPi));
  return v;
}

L1L2C1C2 DesignBandpassConstantKT(Single r, Single f1, Single f2) {
  const double R = r, F1 = f1, F2 = f2;
  L1L2C1C2 v{};
  v.l1 = Store(R / ((F2 - F1) * kTwoPi));
  v.l2 = Store((F2 - F1) / (F2 * F1 * kFourPi) * R);
  v.c1 = Store((F2 - F1) / (R * F2 * F1 * kTwoPi) * kMicrofaradsPerFarad);
  v.c2 = Store(kMicrofaradsPerFarad / ((F2 - F1) * R * kPi));
  return v;
}

L1L2C1C2 DesignBandElimConstantKPi(Single r, Single f1, Single f2) {
  const double R = r, F1 = f1, F2 = f2;
  L1L2C1C2 v{};
  v.l1 = Store((F2 - F1) / (F2 * F1 * kPi) * R);
  v.l2 = Store(R / ((F2 - F1) * kTwoPi));
  v.c1 = Store(kQuarterMicrofaradsPerFarad / ((F2 - F1) * R * kPi));
  v.c2 = Store((F2 - F1) / (R * F2 * F1 * kTwoPi) * kMicrofaradsPerFarad);
  return v;
}

L1L2C1C2 DesignBandElimConstantKT(Single r, Single f1, Single f2) {
  const double R = r, F1 = f1, F2 = f2;
  L1L2C1C2 v{};
  v.l1 = Store((F2 - F1) / (F2 * F1 * kTwoPi) * R);
  v.l2 = Store(R / ((F2 - F1) * kFourPi));
  v.c1 = Store(kMicrofaradsPerFarad / ((F2 - F1) * R * kTwoPi));
  v.c2 = Store((F2 - F1) / (R * F2 * F1 * kPi) * kMicrofaradsPerFarad);
  return v;
}
