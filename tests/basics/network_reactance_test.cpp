// Reactance and LC network calculators: the unit words their results take
// and the rounding that decides them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "basics/qorbas.h"
#include "basics/reactance.h"
#include "tests/support/scenario.h"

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
      // The capacitance, the inductance and the bypass capacitor are no
      // longer rounded to whole picofarads, millihenries or hundredths of a
      // microfarad: the unit routines keep their digits (three significant
      // ones below 1), and no small part shows as 0.
      {87, "1000000{Enter}.0001{Enter}", 10, "Capacitance =  253.3 pfd"},
      {87, "1000000{Enter}1{Enter}", 10, "Capacitance =  .0253 pfd"},
      {88, "1000{Enter}100{Enter}", 10, "Inductance = 253.3 uh"},
      {88, "10{Enter}1{Enter}", 10, "Inductance = 253.3 h"},
      {73, "100000{Enter}100000{Enter}", 15, "Bypass capacitor is 159.16 pfd"},
      {73, "1000{Enter}1000{Enter}", 15, "Bypass capacitor is 1.59 ufd"},
      {73, "1000{Enter}100000{Enter}", 15, "Bypass capacitor is .0159 ufd"},
      {73, "100{Enter}100000{Enter}", 15, "Bypass capacitor is .159 ufd"},
      {73, "1000{Enter}10{Enter}", 15, "Bypass capacitor is 159.16 ufd"},
  };
  for (const ResultCase& c : cases) {
    const Outcome out = RunPage(RunQorbas, c.code, c.keys);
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
    const Outcome out = RunPage(RunQorbas, c.code, c.keys);
    ASSERT_TRUE(out.waitingForKey) << c.code;
    EXPECT_EQ(out.Row(c.row), c.text) << c.code;
  }
}

TEST(ReactanceAndLcPages, ASecondFieldRefusesZeroOnItsOwnRow) {
  const Outcome out = RunPage(RunQorbas, 87, "1000{Enter}0{Enter}.{Enter}1{Enter}");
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
  // The part values are left unrounded for the unit routines.
  EXPECT_NEAR(LcInductanceHenries(1000, 1), 0.0253303f, 1e-7);
  EXPECT_NEAR(LcCapacitanceMicrofarads(1000, 1), 0.0253303f, 1e-7);
  EXPECT_FLOAT_EQ(InductiveReactanceOhms(1, AngularFrequency(50)), 314.16f);
  EXPECT_NEAR(BypassCapacitanceMicrofarads(100, 1000), 15.9155f, 1e-4);
  EXPECT_FLOAT_EQ(CapacitiveReactanceOhms(AngularFrequency(1000), 1), 159.16f);
}

// Designs through the pages: the printed part, put back into the network,
// meets the typed frequency (or, for the bypass capacitor, a reactance of a
// tenth of the resistor) within 2 %.
TEST(ReactanceAndLcPages, PrintedPartsMeetTheTypedDesign) {
  constexpr double kExactTwoPi = 6.28318530717959;  // not the program's rounded 6.28318
  struct Case {
    SelectionCode code;
    const char* keys;
    int row;
    double other;  // the typed inductance (87) or capacitance (88), base units
    double hertz;
  } cases[] = {
      {87, "455000{Enter}.000047{Enter}", 10, 47e-6, 455000},     // 2.6 nF: once 2.6 only to whole pF
      {87, "10700000{Enter}.000001{Enter}", 10, 1e-6, 10700000},  // 221 pF
      {88, "1000{Enter}.47{Enter}", 10, 0.47e-6, 1000},           // 53.9 mh: once whole mH
      {88, "100000{Enter}.001{Enter}", 10, 1e-9, 100000},         // 2.53 mh: once 3 mh
  };
  for (const Case& c : cases) {
    const Outcome out = RunPage(RunQorbas, c.code, c.keys);
    const double part = PrintedPart(out.Row(c.row));
    ASSERT_GT(part, 0) << out.Row(c.row);
    EXPECT_NEAR(1 / (kExactTwoPi * std::sqrt(part * c.other)), c.hertz, c.hertz * 0.02) << out.Row(c.row);
  }
  // 10 ohms at 50 Hz: 3183 ufd; 4.7 kilohms at 20 Hz: 16.93 ufd; 100 kilohms
  // at 3 kHz: .0053 once, now .00531 ufd (5.31 nfd).
  struct Bypass {
    const char* keys;
    double hertz, ohms;
  } bypasses[] = {
      {"50{Enter}10{Enter}", 50, 10}, {"20{Enter}4700{Enter}", 20, 4700}, {"3000{Enter}100000{Enter}", 3000, 100000}};
  for (const Bypass& b : bypasses) {
    const Outcome out = RunPage(RunQorbas, 73, b.keys);
    const double farads = PrintedPart(out.Row(15));
    EXPECT_NEAR(1 / (kExactTwoPi * b.hertz * farads), b.ohms / 10, b.ohms / 10 * 0.02) << out.Row(15);
  }
}
