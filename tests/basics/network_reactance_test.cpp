// Reactance and LC network calculators: the unit words their results take
// and the rounding that decides them.
#include <gtest/gtest.h>

#include <string>

#include "basics/reactance.h"
#include "tests/basics/network_scenario.h"

namespace {

struct ResultCase {
  int code;
  const char* keys;
  int row;
  const char* text;
};

}  // namespace

TEST(ReactanceAndLcPages, ResultsTakeTheirUnitWords) {
  const ResultCase cases[] = {
      // FreqUnits keeps exactly 1000 in hertz and spells kilohertz "Khz".
      {74, "1001{Enter}1{Enter}", 11, "The reactance of a 1 ufd capacitor at 1.001 Khz"},
      {74, "2500000{Enter}.0047{Enter}", 11, "The reactance of a 4.7 nfd capacitor at 2.5 Mhz"},
      {74, "2500000{Enter}.0047{Enter}", 12, "is 13.55 Ohms"},
      {74, "50{Enter}1{Enter}", 12, "is 3.1831 KilOhms"},
      {74, "1{Enter}.000047{Enter}", 11, "The reactance of a 47 pfd capacitor at 1 Hz"},
      {74, "1{Enter}.000047{Enter}", 12, "is 3386.278  MegOhms"},
      {76, "1000{Enter}.05{Enter}", 11, "The reactance of a 50 mh inductor at 1000 Hz"},
      {76, "1000{Enter}.0005{Enter}", 11, "The reactance of a 500 uh inductor at 1000 Hz"},
      {76, "1000{Enter}.0005{Enter}", 12, "is 3.14 Ohms"},
      // Rounded to whole hertz before the kilohertz scaling.
      {75, ".01{Enter}.001{Enter}", 10, "Frequency = 50.329 Khz"},
      {87, "1000000{Enter}.0001{Enter}", 10, "Capacitance =  253 pfd"},
      // Below half a picofarad the capacitance rounds to nothing.
      {87, "1000000{Enter}1{Enter}", 10, "Capacitance =  0 pfd"},
      {88, "1000{Enter}100{Enter}", 10, "Inductance = 0 uh"},
      {88, "10{Enter}1{Enter}", 10, "Inductance = 253.3 h"},
      {73, "100000{Enter}100000{Enter}", 15, "Bypass capacitor is 0 pfd"},
      {73, "1000{Enter}10{Enter}", 15, "Bypass capacitor is 159.16 ufd"},
  };
  for (const ResultCase& c : cases) {
    const Outcome out = RunCalculator(c.code, c.keys);
    ASSERT_TRUE(out.waitingForKey) << c.code << " " << c.keys;
    EXPECT_EQ(out.Row(c.row), c.text) << c.code << " " << c.keys;
  }
}

TEST(ReactanceAndLcPages, TheSmallestEntriesStillGiveFiniteResults) {
  const ResultCase cases[] = {
      {73, ".0000001{Enter}.00001{Enter}", 15, "Bypass capacitor is 1.591551E+18 ufd"},
      {74, ".00000001{Enter}.000001{Enter}", 12, "is 1.591551E+13  MegOhms"},
      {87, ".00000001{Enter}.00000001{Enter}", 10, "Capacitance =  2.533034E+28 ufd"},
      {88, ".00000001{Enter}.00000001{Enter}", 10, "Inductance = 2.533034E+28 h"},
      {75, ".00000001{Enter}.00000001{Enter}", 10, "Frequency = 15915.51 Mhz"},
  };
  for (const ResultCase& c : cases) {
    const Outcome out = RunCalculator(c.code, c.keys);
    ASSERT_TRUE(out.waitingForKey) << c.code;
    EXPECT_EQ(out.Row(c.row), c.text) << c.code;
  }
}

TEST(ReactanceAndLcPages, ASecondFieldRefusesZeroOnItsOwnRow) {
  const Outcome out = RunCalculator(87, "1000{Enter}0{Enter}.{Enter}1{Enter}");
  ASSERT_TRUE(out.waitingForKey);
  EXPECT_EQ(out.screen.bells, 2);
  EXPECT_EQ(out.Row(8), "Enter inductance (h):         1");
  EXPECT_EQ(out.Row(9), "");
  EXPECT_EQ(out.Row(10), "Capacitance =  .0253 ufd");  // three significant digits below 1 ufd
}

TEST(ReactanceAndLcFormulas, ResonanceRoundTripsBetweenFrequencyAndCapacitance) {
  struct Case {
    Single hertz;
    Single henries;
  } cases[] = {{10000, 0.01f}, {455000, 0.0001f}, {60, 10}, {1000000, 0.00001f}};
  for (const Case& c : cases) {
    const Single uf = LcCapacitanceMicrofarads(c.hertz, c.henries);
    // The capacitance is kept to 1 pF and the frequency to 1 Hz; half a
    // picofarad moves the frequency by a quarter of its relative share.
    const double slack = c.hertz * (0.5e-6 / uf) / 2 + c.hertz * 1e-6 + 1;
    EXPECT_NEAR(LcFrequencyHertz(uf, c.henries), c.hertz, slack) << c.hertz;
  }
}

TEST(ReactanceAndLcFormulas, RoundToTheirStatedSteps) {
  EXPECT_FLOAT_EQ(LcFrequencyHertz(1, 1), 159);
  EXPECT_FLOAT_EQ(LcInductanceHenries(1000, 1), 0.025f);
  EXPECT_FLOAT_EQ(LcCapacitanceMicrofarads(1000, 1), 0.02533f);
  EXPECT_FLOAT_EQ(InductiveReactanceOhms(1, AngularFrequency(50)), 314.16f);
  EXPECT_FLOAT_EQ(BypassCapacitanceMicrofarads(100, 1000), 15.92f);
  EXPECT_FLOAT_EQ(CapacitiveReactanceOhms(AngularFrequency(1000), 1), 159.16f);
}
