// The component formulas of the fourteen sections against the classical
// image-parameter design equations, written here with pi itself.
#include "passive/formulas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "console/number_form.h"
#include "toolkit/units.h"

namespace {

constexpr double kPi = std::numbers::pi;

// The values a section's formulas give, in the order its printer shows them.
std::vector<double> Computed(int code, Single r, Single a, Single b) {
  if (code == 1) {
    const CL v = DesignLowPassConstantKPi(r, a);
    return {v.c, v.l};
  }
  if (code == 2) {
    const CL v = DesignLowPassConstantKT(r, a);
    return {v.c, v.l};
  }
  if (code == 7) {
    const LaLbC v = DesignHighPassConstantKPi(r, a);
    return {v.la, v.lb, v.c};
  }
  if (code == 8) {
    const CaCbLa v = DesignHighPassConstantKT(r, a);
    return {v.ca, v.cb, v.la};
  }
  if (code == 3) {
    const LaLbC v = DesignLowPassMDerivedT(r, a, b);
    return {v.la, v.lb, v.c};
  }
  if (code == 4) {
    const LaLbC v = DesignLowPassMDerivedL(r, a, b);
    return {v.la, v.lb, v.c};
  }
  if (code == 5) {
    const CaCbLa v = DesignLowPassShuntMDerivedL(r, a, b);
    return {v.ca, v.cb, v.la};
  }
  if (code == 6) {
    const CaCbLa v = DesignLowPassShuntMDerivedPi(r, a, b);
    return {v.ca, v.cb, v.la};
  }
  if (code == 9) {
    const CaCbLa v = DesignHighPassSeriesMDerivedT(r, a, b);
    return {v.ca, v.cb, v.la};
  }
  if (code == 10) {
    const LaLbC v = DesignHighPassShuntMDerivedPi(r, a, b);
    return {v.la, v.lb, v.c};
  }
  L1L2C1C2 v{};
  if (code == 11) v = DesignBandpassConstantKPi(r, a, b);
  if (code == 12) v = DesignBandpassConstantKT(r, a, b);
  if (code == 13) v = DesignBandElimConstantKPi(r, a, b);
  if (code == 14) v = DesignBandElimConstantKT(r, a, b);
  return {v.l1, v.l2, v.c1, v.c2};
}

// The textbook values (henries, microfarads) for the same section.
std::vector<double> Textbook(int code, double R, double a, double b) {
  const double uF = 1e6;
  // Constant-K prototype, low pass and high pass.
  const double lpL = R / (kPi * a), lpC = uF / (kPi * a * R);
  const double hpL = R / (4 * kPi * a), hpC = uF / (4 * kPi * a * R);
  const double mLow = std::sqrt(1 - (a / b) * (a / b));
  const double mHigh = std::sqrt(1 - (b / a) * (b / a));
  const double B = b - a, f0sq = a * b;
  switch (code) {
    case 1: return {lpC / 2, lpL};
    case 2: return {lpC, lpL / 2};
    case 7: return {2 * hpL, 2 * hpL, hpC};
    case 8: return {2 * hpC, 2 * hpC, hpL};
    case 3: return {mLow * lpL / 2, (1 - mLow * mLow) / (4 * mLow) * lpL, mLow * lpC};
    case 4: return {mLow * lpL / 2, (1 - mLow * mLow) / (2 * mLow) * lpL, mLow * lpC / 2};
    case 5: return {(1 - mLow * mLow) / (2 * mLow) * lpC, mLow * lpC / 2, mLow * lpL / 2};
    case 6: return {(1 - mLow * mLow) / (4 * mLow) * lpC, mLow * lpC / 2, mLow * lpL};
    case 9: return {2 * hpC / mHigh, 4 * mHigh / (1 - mHigh * mHigh) * hpC, hpL / mHigh};
    case 10: return {4 * mHigh / (1 - mHigh * mHigh) * hpL, 2 * hpL / mHigh, hpC / mHigh};
    // Band sections: series arm L1, C1 and shunt arm L2, C2 of the full
    // section, halved or doubled where a T or PI splits them.
    case 11: return {R / (kPi * B), R * B / (2 * kPi * f0sq), uF * B / (4 * kPi * f0sq * R), uF / (2 * kPi * B * R)};
    case 12: return {R / (2 * kPi * B), R * B / (4 * kPi * f0sq), uF * B / (2 * kPi * f0sq * R), uF / (kPi * B * R)};
    case 13: return {R * B / (kPi * f0sq), R / (2 * kPi * B), uF / (4 * kPi * B * R), uF * B / (2 * kPi * f0sq * R)};
    case 14: return {R * B / (2 * kPi * f0sq), R / (4 * kPi * B), uF / (2 * kPi * B * R), uF * B / (kPi * f0sq * R)};
    default: return {};
  }
}

struct Design {
  int code;
  Single r, a, b;  // R, then fc and fInf, or f1 and f2
};

TEST(PassiveFormulas, AgreeWithTheTextbookDesignEquations) {
  const std::vector<Design> designs = {
      {1, 50, 1e6f, 0},     {1, 600, 1000, 0},    {2, 600, 1000, 0},    {2, 75, 3.5e6f, 0},   {7, 600, 1000, 0},
      {7, 50, 14e6f, 0},    {8, 50, 1e6f, 0},     {8, 300, 60, 0},      {3, 600, 1000, 1250}, {3, 50, 1e6f, 1.05e6f},
      {4, 600, 1000, 1250}, {4, 75, 200, 9000},   {5, 600, 1000, 1250}, {5, 50, 7e6f, 8e6f},  {6, 600, 1000, 1250},
      {6, 300, 50, 51},     {9, 600, 1000, 800},  {9, 50, 1e6f, 2e5f},  {10, 600, 1000, 800}, {10, 75, 3e6f, 2.9e6f},
      {11, 50, 1e6f, 2e6f}, {11, 600, 300, 3000}, {12, 50, 1e6f, 2e6f}, {12, 600, 300, 3000}, {13, 50, 1e6f, 2e6f},
      {13, 600, 950, 1050}, {14, 50, 1e6f, 2e6f}, {14, 600, 950, 1050},
  };
  for (const Design& d : designs) {
    const std::vector<double> got = Computed(d.code, d.r, d.a, d.b);
    const std::vector<double> want = Textbook(d.code, d.r, d.a, d.b);
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i)
      EXPECT_NEAR(got[i] / want[i], 1.0, 2e-5) << "code " << d.code << " R " << d.r << " value " << i + 1;
  }
}

// What a printer line shows for a value: number and unit word.
std::string Shown(Single value, bool henries) {
  std::string unit;
  if (henries) IndUnits(value, unit);
  else CapUnits(value, unit);
  return FormatNumber(value) + unit;
}

TEST(PassiveFormulas, ReferenceDesignsShowTheirRoundedValues) {
  const CL lp = DesignLowPassConstantKPi(50, 1000000);
  EXPECT_EQ(Shown(lp.l, true), " 15.92 uh");
  EXPECT_EQ(Shown(lp.c, false), " 3.18 nfd");

  const LaLbC hp = DesignHighPassConstantKPi(600, 1000);
  EXPECT_EQ(Shown(hp.la, true), " 95.49 mh");
  EXPECT_EQ(Shown(hp.lb, true), " 95.49 mh");

  const CaCbLa hpt = DesignHighPassConstantKT(50, 1000000);
  EXPECT_EQ(Shown(hpt.ca, false), " 3.18 nfd");
  EXPECT_EQ(Shown(hpt.cb, false), " 3.18 nfd");

  const LaLbC mt = DesignLowPassMDerivedT(600, 1000, 1250);
  EXPECT_EQ(Shown(mt.la, true), " 57.3 mh");
  EXPECT_EQ(Shown(mt.lb, true), " 50.93 mh");
  // Below 1 ufd three significant digits are kept (two decimals would lose one).
  EXPECT_EQ(Shown(mt.c, false), " .318 ufd");

  // C1 reaches picofarads through two steps of 1000 from microfarads.
  const L1L2C1C2 bp = DesignBandpassConstantKPi(50, 1000000, 2000000);
  EXPECT_EQ(Shown(bp.l1, true), " 15.92 uh");
  EXPECT_EQ(Shown(bp.l2, true), " 3.98 uh");
  EXPECT_EQ(Shown(bp.c1, false), " 795.78 pfd");
  EXPECT_EQ(Shown(bp.c2, false), " 3.18 nfd");
}

TEST(PassiveFormulas, HalfSectionsAreExactHalvesOfTheFullOnes) {
  // The m-derived L is half of the m-derived T: same series coil, twice the
  // shunt coil, half the shunt capacitor.
  for (const Design& d : {Design{0, 600, 1000, 1250}, Design{0, 50, 1e6f, 1.01e6f}, Design{0, 1, 3, 1e8f}}) {
    const LaLbC t = DesignLowPassMDerivedT(d.r, d.a, d.b);
    const LaLbC l = DesignLowPassMDerivedL(d.r, d.a, d.b);
    EXPECT_EQ(l.la, t.la);
    EXPECT_EQ(l.lb, 2 * t.lb);
    EXPECT_EQ(l.c, t.c / 2);
  }
  // Band elimination: the PI section's L1 and L2 are twice the T's, its C1
  // half.
  for (const Design& d : {Design{0, 50, 1e6f, 2e6f}, Design{0, 600, 950, 1050}}) {
    const L1L2C1C2 pi = DesignBandElimConstantKPi(d.r, d.a, d.b);
    const L1L2C1C2 t = DesignBandElimConstantKT(d.r, d.a, d.b);
    EXPECT_EQ(pi.l1, 2 * t.l1);
    EXPECT_EQ(pi.l2, 2 * t.l2);
    EXPECT_EQ(pi.c1, t.c1 / 2);
  }
}

TEST(PassiveFormulas, MFactorStoredAsOneDegeneratesWithoutFaulting) {
  // fInf so far from fc that m rounds to exactly 1 in single precision: the
  // section becomes constant-K. The low-pass arms that scale with 1 - m^2
  // vanish; the high-pass ones that divide by it grow without bound.
  const LaLbC t = DesignLowPassMDerivedT(600, 1, 100000);
  EXPECT_EQ(t.lb, 0.0f);
  EXPECT_EQ(t.c, DesignLowPassConstantKT(600, 1).c);
  EXPECT_EQ(DesignLowPassShuntMDerivedPi(600, 1, 100000).ca, 0.0f);

  const CaCbLa hp = DesignHighPassSeriesMDerivedT(600, 10000, 1);
  EXPECT_TRUE(std::isinf(hp.cb));
  EXPECT_TRUE(std::isfinite(hp.ca) && std::isfinite(hp.la));
  EXPECT_EQ(Shown(hp.cb, false), " Overflow ufd");
  EXPECT_TRUE(std::isinf(DesignHighPassShuntMDerivedPi(600, 10000, 1).la));
}

TEST(PassiveFormulas, ExtremeFieldValuesStayFinite) {
  // The smallest and largest numbers the fields hold (".0001" for R,
  // ".0000001" and 99999999 for a frequency), with the upper input above
  // the lower one, and the other way round for the high-pass sections.
  struct Inputs {
    Single r, low, high;
  };
  const Inputs extremes[] = {
      {0.0001f, 1e-7f, 2e-7f}, {99999, 5e7f, 1e8f}, {99999, 99999992, 1e8f}, {0.0001f, 1e-7f, 3e-7f}, {1, 1e-7f, 1e8f},
  };
  for (int code = 1; code <= 14; ++code) {
    const bool highPass = code == 9 || code == 10;
    for (const Inputs& in : extremes) {
      if (highPass && in.high / in.low > 1000) continue;  // m stored as 1, see above
      const std::vector<double> v =
          highPass ? Computed(code, in.r, in.high, in.low) : Computed(code, in.r, in.low, in.high);
      for (double x : v) EXPECT_TRUE(std::isfinite(x)) << "code " << code << " R " << in.r;
    }
  }
}

}  // namespace
