// Inductance of a straight wire, a parallel pair and a circular group.
#include <gtest/gtest.h>

#include <cmath>

#include "basics/qorbas.h"
#include "basics/wire_inductance.h"
#include "tests/support/scenario.h"

namespace {

TEST(WireInductance, Values) {
  // (ln 400 - 1 + 0.25) x 0.02 = 0.1048: below 1 three significant digits
  // are kept.
  EXPECT_FLOAT_EQ(StraightWireInductanceMicrohenries(0.1f, 1, 10), 0.105f);
  // (ln 20 + 0.25 - 0.01) x 0.4 = 1.294.
  EXPECT_FLOAT_EQ(WirePairInductanceMicrohenries(0.1f, 1, 100, 1), 1.29f);
  // A wire much shorter than its diameter: negative.
  EXPECT_FLOAT_EQ(StraightWireInductanceMicrohenries(100, 1, 5), -0.02f);
}

TEST(WireInductance, OneWireGroupIsAStraightWire) {
  EXPECT_FLOAT_EQ(WireGroupEquivalentRadius(0.1f, 3, 1), 0.05f);
  const double expected = 0.002 * 100 * (std::log(4 * 100 / 0.1) - 1);
  EXPECT_NEAR(WireGroupInductanceMicrohenries(0.1f, 100, 3, 1), expected, 0.005);
}

TEST(WireInductance, ManyWiresStayFinite) {
  // R^(n - 1) = 10^49 leaves the single-precision range; the n-th root
  // does not.
  const Single r = WireGroupEquivalentRadius(0.1f, 10, 50);
  EXPECT_NEAR(r, std::pow(std::pow(10.0, 49) * 0.1 * 50 / 2, 1.0 / 50), 1e-4);
  // Ten million wires: R^(n - 1) is out of every floating-point range, both
  // ways; the equivalent radius tends to R.
  EXPECT_NEAR(WireGroupEquivalentRadius(0.1f, 10, 1e7f), 10, 1e-3);
  EXPECT_NEAR(WireGroupEquivalentRadius(0.1f, 0.5f, 1e7f), 0.5, 1e-4);
  EXPECT_TRUE(std::isfinite(WireGroupInductanceMicrohenries(0.1f, 100, 10, 1e7f)));
}

TEST(StraightWireInductance, PageAndShortWire) {
  const Outcome o = RunPage(RunQorbas, 77, "10{Enter}1{Enter}100{Enter}n");
  EXPECT_EQ(o.Row(2), TitleBar(" Inductance of a Straight Wire "));
  ExpectRows(o, 4,
             {
                 "Circuit designs using high speed logic, such as ECL, can be seriously affected",
                 "by the inductance of interconnecting leads. To overcome such potential problems,",
                 "it is necessary to determine the inductance of these leads.",
             });
  EXPECT_EQ(o.Row(13), "length of the wire, in centimeters, and the permeability (MU) of the wire.");
  ExpectRows(o, 16,
             {
                 "Enter the diameter of the wire (CM):       10",
                 "Enter permeability of the wire (MU):    1",
                 "Enter wire length (CM):      100",
             });
  EXPECT_EQ(o.Row(20), "A wire with a diameter of 10 centimeters and a permeability of 1");
  // (ln 40 - 1 + 0.25) x 0.2 = .588.
  EXPECT_EQ(o.Row(21), "and length of 100 centimeters has an inductance of .588 microhenries");
  ASSERT_EQ(o.handedTo, Program::Qorvex);
  EXPECT_EQ(o.chain.selection, 7);
}

// A wire too short for the formula (its inductance comes out zero or
// negative) is refused: the page says why and starts over, on each of the
// three pages; a fraction of a wire is refused where it is entered.
TEST(WireInductancePages, RefuseWiresWithNoPositiveInductance) {
  struct Case {
    SelectionCode code;
    const char* keys;
    int messageRow;
  } cases[] = {
      {77, "10{Enter}1{Enter}.5{Enter}", 20},
      {77, "100{Enter}1{Enter}5{Enter}", 20},
      {78, "1{Enter}1{Enter}1{Enter}100{Enter}", 17},
      {79, "1{Enter}1{Enter}1{Enter}100{Enter}2{Enter}", 20},
  };
  for (const Case& c : cases) {
    const Outcome o = RunPage(RunQorbas, c.code, c.keys);
    ASSERT_TRUE(o.waitingForKey) << c.code << " " << c.keys;
    EXPECT_EQ(o.Row(c.messageRow), "The inductance comes out zero or negative: the wire must be much longer") << c.keys;
    EXPECT_EQ(o.At(c.messageRow, 1).fg, 14);
    EXPECT_EQ(o.Row(c.messageRow + 3), "Press any key to start over.") << c.keys;
    // Any key starts the page again with empty fields.
    const Outcome again = RunPage(RunQorbas, c.code, std::string(c.keys) + "x");
    EXPECT_NE(again.Row(c.messageRow + 3), "Press any key to start over.") << c.keys;
  }
  // Ten millionths of a wire once gave an inductance of -Overflow.
  const Outcome fraction = RunPage(RunQorbas, 79, "1{Enter}1{Enter}100{Enter}10{Enter}.0000001{Enter}");
  ASSERT_TRUE(fraction.waitingForKey);
  EXPECT_EQ(fraction.screen.bells, 1);
  EXPECT_EQ(fraction.Row(20), "The number of wires must be a whole number.");
  EXPECT_EQ(fraction.Row(18), "Enter the number of wires: ________");
  const Outcome whole = RunPage(RunQorbas, 79, "1{Enter}1{Enter}100{Enter}10{Enter}.0000001{Enter}4{Enter}");
  ASSERT_TRUE(whole.waitingForKey);
  EXPECT_EQ(whole.Row(20), "A group of 4 wires arranged in a circle with a radius of 10 centimeters");
  EXPECT_EQ(whole.Row(23), "Do you want to try another calculation (Y/N)");
}

TEST(WirePairInductance, PageWithSideView) {
  const Outcome o = RunPage(RunQorbas, 78, ".1{Enter}1{Enter}100{Enter}1{Enter}");
  EXPECT_EQ(o.Row(4), "This program finds the inductance of       │─────── L1 ─────────────│");
  EXPECT_EQ(o.Row(6).substr(43), "═════════════════════════╗  ─┬─");
  EXPECT_EQ(o.Row(10), "                                           ═══╪═════════════════════╝  ─┴─");
  EXPECT_EQ(o.Row(12), "Enter (D), the diameter of the wire (CM):       .1");
  EXPECT_EQ(o.Row(15), "Enter (D1), the distance between wires (CM):        1");
  ExpectRows(o, 17,
             {
                 "A wire pair with a diameter of .1 centimeters and a permeability of 1",
                 "and length of 100 centimeters with a spacing of 1 centimeters will have an",
                 "inductance of 1.29 microhenries.",
             });
}

TEST(WireGroupInductance, PageWithSideAndEndView) {
  const Outcome o = RunPage(RunQorbas, 79, ".1{Enter}1{Enter}100{Enter}1{Enter}1{Enter}N");
  EXPECT_EQ(o.Row(2), TitleBar(" Inductance of a Circularly Arranged Group of Parallel Wires "));
  EXPECT_EQ(o.Row(4).substr(0, 34), "Sometimes to reduce the inductance");
  EXPECT_NE(o.Row(4).find("Inductance (L)"), std::string::npos);
  EXPECT_NE(o.Row(4).find("──>│D│<──"), std::string::npos);
  EXPECT_NE(o.Row(5).find("╒═════════════════╕"), std::string::npos);
  EXPECT_NE(o.Row(8).find("·<─R─>o"), std::string::npos);
  EXPECT_NE(o.Row(10).find("│<────── L1 ─────>│"), std::string::npos);
  EXPECT_EQ(o.Row(12), "a circularly arranged group of wires.");
  EXPECT_EQ(o.Row(14), "Enter (D), the diameter of the wire (CM):       .1");
  EXPECT_EQ(o.Row(18), "Enter the number of wires:        1");
  ExpectRows(o, 20,
             {
                 "A group of 1 wires arranged in a circle with a radius of 1 centimeters",
                 "and wire diameter of .1 centimeters 100 centimeters long has an",
                 "inductance of 1.46 microhenries.",
             });
  EXPECT_EQ(o.chain.selection, 7);
}

}  // namespace
