// Calculators that undo each other, through the batch solvers: delta to wye
// and back, the three LC network values, and the tuned circuit solved from
// each pair of its values.
#include <gtest/gtest.h>

#include <cmath>

#include "catalogue/catalogue.h"

namespace {

Result Solved(std::string_view name, const Inputs& in) {
  const Calculator* c = FindCalculator(name);
  EXPECT_NE(c, nullptr) << name;
  return c ? SolveChecked(*c, in) : Result::Refuse("", "no such calculator");
}

void ExpectNear(double got, double want, double relative, const std::string& what) {
  EXPECT_LE(std::fabs(got - want), std::fabs(want) * relative) << what << ": " << got << " vs " << want;
}

TEST(RoundTrips, DeltaToWyeAndBack) {
  const double deltas[][3] = {{100, 200, 700}, {3000, 3000, 3000}, {4.7, 10000, 220}, {1e6, 1, 1e3}};
  for (const auto& d : deltas) {
    const Result wye = Solved("delta-wye", {{"ra", d[0]}, {"rb", d[1]}, {"rc", d[2]}});
    ASSERT_TRUE(wye.Ok());
    const Result back =
        Solved("wye-delta", {{"r1", wye.Value("r1")}, {"r2", wye.Value("r2")}, {"r3", wye.Value("r3")}});
    ASSERT_TRUE(back.Ok());
    ExpectNear(back.Value("ra"), d[0], 1e-6, "ra");
    ExpectNear(back.Value("rb"), d[1], 1e-6, "rb");
    ExpectNear(back.Value("rc"), d[2], 1e-6, "rc");
  }
}

// The LC pages round their results (whole hertz, 1 pF, 1 mH), so the way
// back holds to that rounding.
TEST(RoundTrips, LcFrequencyCapacitanceAndInductance) {
  const double designs[][2] = {{1e6, 100e-6}, {455e3, 1e-3}, {10.7e6, 3.3e-6}, {1e3, 1}};
  for (const auto& d : designs) {
    const double f = d[0], l = d[1];
    const Result c = Solved("lc-capacitance", {{"f", f}, {"l", l}});
    ASSERT_TRUE(c.Ok());
    const Result back = Solved("lc-frequency", {{"c", c.Value("c")}, {"l", l}});
    ASSERT_TRUE(back.Ok());
    // 1 pF of rounding in c moves f by half its relative size.
    ExpectNear(back.Value("f"), f, 0.5e-12 / c.Value("c") + 1e-6, "f from c and l");
  }
  const Result l = Solved("lc-inductance", {{"f", 1000}, {"c", 1e-6}});
  ASSERT_TRUE(l.Ok());
  const Result f = Solved("lc-frequency", {{"c", 1e-6}, {"l", l.Value("l")}});
  ExpectNear(f.Value("f"), 1000, 0.5e-3 / l.Value("l") + 1e-6, "f from c and the rounded l");
}

// Each pair of known values gives the same circuit, to 1e-6.
TEST(RoundTrips, TunedCircuitFromEveryPair) {
  const Result first = Solved("tuned-circuit", {{"f", 1e6}, {"c", 100e-12}});
  ASSERT_TRUE(first.Ok());
  const double f = first.Value("f"), c = first.Value("c"), l = first.Value("l"), x = first.Value("x");
  const Inputs pairs[] = {
      {{"c", c}, {"l", l}}, {{"f", f}, {"l", l}}, {{"f", f}, {"x", x}}, {{"c", c}, {"x", x}}, {{"l", l}, {"x", x}}};
  for (const Inputs& in : pairs) {
    const Result r = Solved("tuned-circuit", in);
    ASSERT_TRUE(r.Ok());
    ExpectNear(r.Value("f"), f, 1e-6, "f");
    ExpectNear(r.Value("c"), c, 1e-6, "c");
    ExpectNear(r.Value("l"), l, 1e-6, "l");
    ExpectNear(r.Value("x"), x, 1e-6, "x");
  }
  // Three values, or one, are impossible data.
  EXPECT_FALSE(Solved("tuned-circuit", {{"f", f}, {"c", c}, {"l", l}}).Ok());
  EXPECT_FALSE(Solved("tuned-circuit", {{"f", f}}).Ok());
}

// The coil winding found from an inductance, and the inductance found back
// from its turns.
TEST(RoundTrips, CoilWindingFromTurns) {
  const Result wound = Solved("coil-winding", {{"l", 10e-6}, {"diameter", 0.5}, {"length", 1}});
  ASSERT_TRUE(wound.Ok());
  const Result back = Solved("coil-winding", {{"diameter", 0.5}, {"length", 1}, {"turns", wound.Value("turns")}});
  ASSERT_TRUE(back.Ok());
  ExpectNear(back.Value("l"), 10e-6, 1e-6, "l");
}

}  // namespace
