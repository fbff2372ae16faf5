// Transformer turns ratio, delta and wye transformations, decibel ratios.
#include <gtest/gtest.h>

#include "basics/qorbas.h"
#include "basics/ratios.h"
#include "tests/support/scenario.h"

namespace {

// Checks the ratio and resistor-network formulas first as plain functions and then through their
// pages, driven by typed keys. The function tests fix the rounding, the sign and the order of the
// arguments; the page tests fix the wording and place of the results on the screen. The delta and
// wye conversions are inverses, so each is also checked against the other. Pages left with n or
// Esc hand over to the menu program with a selection number that differs by the way out.
TEST(TransformerTurnsRatio, RoundingByDirection) {
  EXPECT_FLOAT_EQ(TurnsRatio(8, 800), 0.1f);  // four decimals
  EXPECT_FLOAT_EQ(TurnsRatio(800, 8), 10);    // two decimals
  EXPECT_FLOAT_EQ(TurnsRatio(600, 50), 3.46f);
  EXPECT_FLOAT_EQ(TurnsRatio(50, 600), 0.2887f);
}

// The primary comes first in the ratio: the square root of 8 / 800 is .1, printed against 1 and
// without a leading zero.
TEST(TransformerTurnsRatio, Page) {
  const Outcome o = RunPage(RunQorbas, 81, "8{Enter}800{Enter}n");
  EXPECT_EQ(o.Row(2), TitleBar(" Transformer Turns Ratio "));
  EXPECT_EQ(o.Row(5), "This program calculates the turns ratio required for a transformer given");
  EXPECT_EQ(o.Row(8), "Enter primary impedance:       8");
  EXPECT_EQ(o.Row(9), "Enter secondary impedance:     800");
  EXPECT_EQ(o.Row(11), "The turns ratio for a transformer with primary impedance of 8 ohms");
  EXPECT_EQ(o.Row(12), "and a secondary impedance of 800 ohms is .1 : 1");
  ASSERT_EQ(o.handedTo, Program::Qorvex);
  EXPECT_EQ(o.chain.selection, 7);
}

TEST(DeltaWye, EqualResistorsAndRoundTrip) {
  // For equal resistors a wye leg is a third of a delta side: 3000 x 3000 / 9000 = 1000.
  const Wye w = EquivalentWye({3000, 3000, 3000});
  EXPECT_FLOAT_EQ(w.r1, 1000);
  EXPECT_FLOAT_EQ(w.r3, 1000);
  const Delta d = EquivalentDelta({1000, 1000, 1000});
  EXPECT_FLOAT_EQ(d.ra, 3000);

  // Sides of very different size put the most strain on single precision, so the round trip is
  // compared as a ratio with a tolerance of 1e-5, not as an absolute difference.
  const Delta cases[] = {{100, 220, 470}, {1, 1e6f, 33}, {4700, 10, 68000}};
  for (const Delta& start : cases) {
    const Delta back = EquivalentDelta(EquivalentWye(start));
    EXPECT_NEAR(back.ra / start.ra, 1, 1e-5);
    EXPECT_NEAR(back.rb / start.rb, 1, 1e-5);
    EXPECT_NEAR(back.rc / start.rc, 1, 1e-5);
  }
  // R1 lies between RA and RC, R2 between RB and RC, R3 between RA and RB.
  const Wye unequal = EquivalentWye({100, 200, 700});
  // Each leg is the product of its two neighbouring sides over the sum of 1000: 100 x 700, 200 x
  // 700 and 100 x 200 give 70, 140 and 20. Unequal sides are needed here, since equal ones would
  // hide swapped legs.
  EXPECT_FLOAT_EQ(unequal.r1, 70);
  EXPECT_FLOAT_EQ(unequal.r2, 140);
  EXPECT_FLOAT_EQ(unequal.r3, 20);
}

TEST(DeltaToWye, PageKeepsTheDrawingBesideThePrompts) {
  const Outcome o = RunPage(RunQorbas, 82, "3000{Enter}3000{Enter}3000{Enter}");
  EXPECT_EQ(o.Row(4).substr(0, 29), "Very often in the analysis of");
  // Text and drawing share these rows, so the drawing is searched for and the text is compared by
  // its leading part only.
  EXPECT_NE(o.Row(7).find("│RA │           │RB │"), std::string::npos);
  EXPECT_NE(o.Row(10).find("┤ RC  ├"), std::string::npos);
  EXPECT_EQ(o.Row(11).substr(0, 23), "equivalent Wye circuit.");
  EXPECT_EQ(o.Row(12), "");
  EXPECT_EQ(o.Row(13).substr(0, 28), "As far as connections to the");
  EXPECT_EQ(o.Row(17).substr(0, 33), "For a Delta to Wye transformation");
  // The trailing blanks matter: they show that nothing of an earlier prompt is left behind the
  // result.
  EXPECT_EQ(o.Row(18).substr(0, 40), "R1 = 1000 Ohms                          ");
  EXPECT_EQ(o.Row(19).substr(0, 14), "R2 = 1000 Ohms");
  EXPECT_EQ(o.Row(20).substr(0, 14), "R3 = 1000 Ohms");
  // The rows of the prompts are blank on the left; the wye is whole.
  EXPECT_EQ(o.Row(21).substr(0, 40), std::string(40, ' '));
  EXPECT_NE(o.Row(20).find("│R3 │"), std::string::npos);
  // The question is exactly 44 characters long, so the drawing begins right after it. Offsets here
  // count bytes, which equal columns only while the text to the left is plain ASCII; the box
  // characters take several bytes each.
  EXPECT_EQ(o.Row(23).substr(44), "   ──────────┴──────────");
  EXPECT_EQ(o.Row(23).substr(0, 44), "Do you want to try another calculation (Y/N)");
}

TEST(WyeToDelta, PageShowsTheDeltaValues) {
  const Outcome o = RunPage(RunQorbas, 83, "1000{Enter}1000{Enter}1000{Enter}");
  EXPECT_EQ(o.Row(2), TitleBar(" Wye to Delta Transformations "));
  EXPECT_EQ(o.Row(13).substr(0, 28), "equivalents: RA, RB, and RC.");
  EXPECT_NE(o.Row(6).find("│R1 │           │R2 │"), std::string::npos);
  EXPECT_EQ(o.Row(15), "");
  EXPECT_NE(o.Row(16).find("┬───────────────┬"), std::string::npos);
  // 1000 ohms in each leg gives 3000 in each side, and values above 1000 are shown in kilohms.
  EXPECT_EQ(o.Row(17).substr(0, 14), "RA = 3 KilOhms");
  EXPECT_EQ(o.Row(18).substr(0, 14), "RB = 3 KilOhms");
  EXPECT_EQ(o.Row(19).substr(0, 14), "RC = 3 KilOhms");
  EXPECT_NE(o.Row(23).find("└─────┘"), std::string::npos);
}

TEST(DecibelRatios, Values) {
  EXPECT_FLOAT_EQ(VoltageRatioDecibels(10, 1), 20);
  EXPECT_FLOAT_EQ(CurrentRatioDecibels(10, 1), -20);  // the entries inverted
  // 10 x log10(1 / 2) is -3.0103, rounded to two decimals. Voltage and current use a factor of 20
  // instead.
  EXPECT_FLOAT_EQ(PowerRatioDecibels(1, 2), -3.01f);
  EXPECT_FLOAT_EQ(PowerRatioDecibels(2, 1), 3.01f);
  EXPECT_FLOAT_EQ(VoltageRatioDecibels(1, 1), 0);
}

TEST(DecibelRatios, Pages) {
  struct Case {
    SelectionCode code;
    const char* keys;
    const char* title;
    const char* line8;
    const char* result;
  } cases[] = {
      {99, "10{Enter}1{Enter}", " Voltage Ratio ", "Enter voltage V2:     10",
       "The voltage ratio 10 : 1 is equal to  20 dB."},
      {100, "10{Enter}1{Enter}", " Current Ratio ", "Enter current I2:     10",
       "The current ratio 1 : 10 is equal to -20 dB."},
      {101, "1{Enter}2{Enter}", " Power Ratio ", "Enter power P2:      1",
       "The power ratio 1 : 2 is equal to -3.01 dB."},
  };
  // The first entry is the quantity numbered 2. The current page prints its entries in reverse, 1
  // : 10, so the line agrees with the negative sign.
  for (const Case& c : cases) {
    const Outcome o = RunPage(RunQorbas, c.code, std::string(c.keys) + "N");
    EXPECT_EQ(o.Row(2), TitleBar(c.title)) << c.code;
    EXPECT_EQ(o.Row(8), c.line8) << c.code;
    EXPECT_EQ(o.Row(10), c.result) << c.code;
    EXPECT_EQ(o.Row(23), "Do you want to try another calculation (Y/N)") << c.code;
    ASSERT_EQ(o.handedTo, Program::Qorvex);
    EXPECT_EQ(o.chain.selection, 8) << c.code;
  }
  // With no keys typed the page stops at its first question, which leaves the introductory text to
  // be checked.
  const Outcome voltage = RunPage(RunQorbas, 99, "");
  EXPECT_EQ(voltage.Row(4), "This program converts voltage ratios to dB.");
  EXPECT_EQ(voltage.Row(5), "You must enter the voltages V2 and V1.");
  const Outcome current = RunPage(RunQorbas, 100, "");
  EXPECT_EQ(current.Row(5), "inverted to calculate the sign. You must enter the currents I1 and I2");
}

// Zero has no usable logarithm or ratio, so it rings and the entry stays open. Esc then leaves
// from the field with 9, not the 8 that follows a finished calculation.
TEST(DecibelRatios, ZeroIsRefusedAndEscLeaves) {
  const Outcome o = RunPage(RunQorbas, 101, "0{Enter}{Esc}");
  EXPECT_EQ(o.screen.bells, 1);
  ASSERT_EQ(o.handedTo, Program::Qorvex);
  EXPECT_EQ(o.chain.selection, 9);
}

}  // namespace
