// The nodal solver and the response measures against textbook circuits.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>

#include "check/circuit.h"
#include "check/linear.h"
#include "check/mna.h"

namespace {

using check::Circuit;
constexpr double kPi = std::numbers::pi;

TEST(NodalSolver, RcLowPassIsOneOverOnePlusJwRc) {
  Circuit c;
  c.R("R1", "in", "out", 1000);
  c.C("C1", "out", "0", 1e-6);
  for (double f : {10.0, 159.15494309, 1000.0, 1e5}) {
    const std::complex<double> expected = 1.0 / std::complex<double>(1, 2 * kPi * f * 1000 * 1e-6);
    const auto h = check::Transfer(c, f);
    ASSERT_TRUE(h);
    EXPECT_NEAR(std::abs(*h - expected), 0, 1e-12) << f;
  }
}

TEST(NodalSolver, SeriesRlcPeaksAtResonanceWithItsQ) {
  // R 10, L 10 mH, C 1 uF: f0 = 1591.55 Hz, Q = sqrt(L/C) / R = 10; the
  // voltage across the capacitor at f0 is Q times the input.
  Circuit c;
  c.R("R1", "in", "a", 10);
  c.L("L1", "a", "out", 10e-3);
  c.C("C1", "out", "0", 1e-6);
  const double f0 = 1 / (2 * kPi * std::sqrt(10e-3 * 1e-6));
  const auto h = check::Transfer(c, f0);
  ASSERT_TRUE(h);
  EXPECT_NEAR(std::abs(*h), 10, 1e-9);
  EXPECT_NEAR(std::arg(*h), -kPi / 2, 1e-9);
}

// Doubly terminated Butterworth ladders from the normalised g values:
// |H| = 0.5 / sqrt(1 + (f / fc)^2n).
TEST(NodalSolver, ButterworthLaddersFollowTheMaximallyFlatResponse) {
  const double r = 50, fc = 1e6, w = 2 * kPi * fc;
  struct Ladder {
    int order;
    std::vector<double> g;
  };
  for (const Ladder& lad : {Ladder{3, {1, 2, 1}}, Ladder{5, {0.618034, 1.618034, 2, 1.618034, 0.618034}}}) {
    Circuit c;
    c.R("RS", "in", "n0", r);
    std::string node = "n0";
    for (size_t i = 0; i < lad.g.size(); ++i) {
      if (i % 2 == 0) {
        c.C("C" + std::to_string(i), node, "0", lad.g[i] / (w * r));
      } else {
        const std::string next = "n" + std::to_string(i);
        c.L("L" + std::to_string(i), node, next, lad.g[i] * r / w);
        node = next;
      }
    }
    c.R("RL", node, "0", r);
    c.out = node;
    for (double ratio : {0.1, 0.5, 1.0, 2.0, 10.0}) {
      const auto h = check::Transfer(c, ratio * fc);
      ASSERT_TRUE(h);
      EXPECT_NEAR(std::abs(*h), 0.5 / std::sqrt(1 + std::pow(ratio, 2 * lad.order)), 1e-6) << lad.order << " " << ratio;
    }
  }
}

TEST(NodalSolver, IdealAndSinglePoleOpAmps) {
  // Non-inverting gain 1 + 90k / 10k = 10.
  Circuit ideal;
  ideal.R("R1", "m", "0", 10e3);
  ideal.R("R2", "m", "out", 90e3);
  ideal.OpAmp("U1", "in", "m", "out");
  EXPECT_NEAR(std::abs(*check::Transfer(ideal, 1e6)), 10, 1e-9);
  // With one pole at 1 MHz the closed loop is 10 / (1 + j f / 100 kHz).
  Circuit pole = ideal;
  pole.parts.back().value = 1e6;
  const auto h = check::Transfer(pole, 1e5);
  ASSERT_TRUE(h);
  EXPECT_NEAR(std::abs(*h), 10 / std::sqrt(2.0), 1e-9);
}

TEST(NodalSolver, RefusesCircuitsWithoutOneSolution) {
  Circuit floating;  // the output node hangs on a capacitor alone
  floating.R("R1", "in", "a", 1000);
  floating.C("C1", "b", "out", 1e-9);
  EXPECT_FALSE(check::Transfer(floating, 1000));
  Circuit zero;
  zero.R("R1", "in", "out", 0);
  zero.R("R2", "out", "0", 1000);
  EXPECT_FALSE(check::Transfer(zero, 1000));
  Circuit bad;
  bad.R("R1", "in", "out", std::nan(""));
  EXPECT_FALSE(check::Transfer(bad, 1000));
  Circuit ok;
  ok.R("R1", "in", "out", 1000);
  ok.R("R2", "out", "0", 1000);
  EXPECT_FALSE(check::Transfer(ok, 0));
  EXPECT_FALSE(check::Transfer(ok, -1));
}

TEST(ResponseMeasures, FindTheEdgesPeakAndPhaseOfAnRlcBandPass) {
  // Series L and C into a 100 ohm load from an ideal source: centre
  // 1591.55 Hz, bandwidth R / (2 pi L) = 1591.55 Hz, -3 dB where the
  // reactance equals R.
  check::LinearCheck k;
  k.circuit.L("L1", "in", "a", 10e-3);
  k.circuit.C("C1", "a", "out", 1e-6);
  k.circuit.R("R1", "out", "0", 100);
  k.reference = check::Reference::Peak;
  const double f0 = 1 / (2 * kPi * std::sqrt(10e-3 * 1e-6)), bw = 100 / (2 * kPi * 10e-3);
  k.sweep = check::SweepAround(f0, f0);
  check::Measure m;
  k.probes = {{check::Probe::PeakAt, m},
              {check::Probe::PassBand, m},
              {check::Probe::RiseFirst, m},
              {check::Probe::PhaseAt, m, kPi / 4}};
  const auto got = check::Analyse(k);
  EXPECT_NEAR(got[0].achieved / f0, 1, 1e-6);
  EXPECT_NEAR(got[1].achieved / bw, 1, 1e-6);
  EXPECT_NEAR(got[2].achieved, (std::sqrt(bw * bw + 4 * f0 * f0) - bw) / 2, 1e-3);
  // The phase is +45 degrees at the lower -3 dB point.
  EXPECT_NEAR(got[3].achieved / got[2].achieved, 1, 1e-6);
}

}  // namespace
