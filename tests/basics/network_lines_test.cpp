// Transmission lines and VSWR: the lossless line's signed length and its
// two input phases, the refused wire spacings, and the power check.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "basics/lines.h"
#include "basics/qorbas.h"
#include "tests/support/scenario.h"

namespace {

// Line 50 ohms, reference 50 ohms, velocity factor 1, then the length.
const std::string kLine = "50{Enter}50{Enter}1{Enter}";
// 1 MHz into a load of 100 + j50 ohms.
const std::string kLoad = "1{Enter}100{Enter}50{Enter}";

}  // namespace

// Normalized to 50 ohms the load is z = 2 + j1, and the tangent of 45 degrees is 1. A positive
// length gives (z + j) / (1 + jz) = 1 - j1, a negative one (z - j) / (1 - jz) = .5 + j.5. At 150
// m, half a wave, the load comes back unchanged.
TEST(LosslessLinePage, AnEighthWaveTurnsTheLoadByTheSignOfItsLength) {
  struct Case {
    const char* length;
    const char* output;
    const char* normalized;
  } cases[] = {
      // 37.5 m is 45 degrees at 1 MHz: towards the load the reactance
      // changes sign, towards the generator it keeps it.
      {"37.5", "Output impedance = 50  -j 50", "Normalized ZO = 1  -j 1"},
      {"-37.5", "Output impedance = 25  + j 25", "Normalized ZO = .5  + j .5"},
      {"-150", "Output impedance = 100  + j 50", "Normalized ZO = 2  + j 1"},
  };
  for (const Case& c : cases) {
    // The page asks for seven values in a fixed order: kLine fills the first three, the length is
    // the fourth and kLoad fills the last three.
    const Outcome out = RunPage(
        RunQorbas, 93, kLine + (c.length[0] == '-' ? "-" + std::string(c.length + 1) : c.length) + "{Enter}" + kLoad);
    ASSERT_TRUE(out.waitingForKey) << c.length;
    EXPECT_EQ(out.Row(20), c.output) << c.length;
    EXPECT_EQ(out.Row(21), c.normalized) << c.length;
    // The same for each length, because a lossless line turns the phase of the reflection and
    // leaves its size alone.
    EXPECT_EQ(out.Row(22), "SWR = 2.618") << c.length;
  }
}

TEST(LosslessLinePage, TheSignedLengthFieldShowsItsSign) {
  // No Enter follows, so the field is caught while it is still being edited.
  const Outcome out = RunPage(RunQorbas, 93, kLine + "-150");
  ASSERT_TRUE(out.waitingForKey);
  const std::string prompt = "Enter length of line, negative if load is at far end (Meters): ";
  // The minus is typed first but shown behind the digits, outside the eight places of the number.
  EXPECT_EQ(out.Row(22), prompt + "_____150-");
}

TEST(LosslessLinePage, RefusesAZeroLengthOnItsRow) {
  // A lone minus counts as zero too, so there is one bell for each of the two entries.
  const Outcome out = RunPage(RunQorbas, 93, kLine + "0{Enter}-{Enter}");
  ASSERT_TRUE(out.waitingForKey);
  EXPECT_EQ(out.screen.bells, 2);
  EXPECT_EQ(out.screen.cursorRow, 22);
  // The sign place is cleared along with the digits.
  EXPECT_EQ(out.Row(22), "Enter length of line, negative if load is at far end (Meters): ________");
  // Values accepted earlier stay on the screen while the length is asked again.
  EXPECT_EQ(out.Row(19), "Enter line impedance (Ohms):     50");
}

TEST(LosslessLinePage, TheLoadIsAskedOnClearedRows) {
  const Outcome out = RunPage(RunQorbas, 93, kLine + "150{Enter}");
  ASSERT_TRUE(out.waitingForKey);
  // Row 19 held the line impedance before; the second set of questions starts over from the same
  // row.
  EXPECT_EQ(out.Row(19), "Enter frequency (Mhz): ______");
  for (int row = 20; row <= 23; ++row) EXPECT_EQ(out.Row(row), "") << row;
  EXPECT_EQ(out.Row(17), "should be entered in meters.");
}

// A load with resistance never reflects everything, however close rho
// comes to 1 in single precision: its SWR is large but finite (it once
// showed as "Overflow"). Only a load without resistance shows the word.
TEST(LosslessLinePage, ANearTotalReflectionHasAFiniteSwr) {
  // The first load is about 1E-11 of its reference, the second sits behind a line of 999999 ohms.
  // In both, 1 - rho falls below what single precision can tell from zero.
  for (const char* keys : {"999999{Enter}999999{Enter}1{Enter}150{Enter}1{Enter}.00001{Enter}.00001{Enter}",
                           "999999{Enter}1{Enter}1{Enter}1{Enter}1{Enter}1{Enter}1{Enter}"}) {
    const Outcome out = RunPage(RunQorbas, 93, keys);
    ASSERT_TRUE(out.waitingForKey) << keys;
    // rfind from position 0 can match only at the start of the row, so this tests the prefix and
    // leaves the number open.
    EXPECT_EQ(out.Row(22).rfind("SWR = ", 0), 0u) << out.Row(22);
    EXPECT_EQ(out.Row(22).find("Overflow"), std::string::npos) << out.Row(22);
    // The closing question shows that the result was accepted and the page not started over.
    EXPECT_EQ(out.Row(23), "Do you want to try another calculation (Y/N)");
  }
}

TEST(LosslessLineFormula, SwrFromTheImpedance) {
  // Z0 = 999999, Zr = 1, 1 + j1 ohm through 1 m at 1 MHz: rho rounds to 1,
  // the SWR is about b^2 (a near 1).
  const LosslessLineDesign far = DesignLosslessLine(999999, 1, 1, 1, 1, 1, 1);
  EXPECT_TRUE(std::isfinite(far.swr));
  // 1 m at 1 MHz is 1.2 degrees with a tangent of .0209, which makes b about 20900 and its square
  // about 4.4E8.
  EXPECT_GT(far.swr, 1e8);
  EXPECT_TRUE(LosslessLineShown(far, 1));
  const LosslessLineDesign near = DesignLosslessLine(999999, 999999, 1, 150, 1, 0.00001f, 0.00001f);
  EXPECT_TRUE(std::isfinite(near.swr));
  // With a and b both tiny the SWR comes down to 1 / a, here about 1E11, so the tolerance is
  // relative: one part in a thousand.
  EXPECT_NEAR(near.swr, 1 / near.a, 1 / near.a * 1e-3);
  const LosslessLineDesign half = DesignLosslessLine(50, 50, 1, 150, 1, 100, 50);
  EXPECT_NEAR(half.swr, 2.618, 0.001);
  // For z = 2 + j1, |z - 1| squared is 2 and |z + 1| squared is 10, so rho is the root of .2, or
  // .447, and 1.447 / .553 gives the 2.618 above.
  EXPECT_NEAR(half.rho, std::sqrt(0.2), 1e-6);
  // A load without resistance, as far as the stored numbers go: the one
  // infinite result, shown as such.
  LosslessLineDesign reactive;
  // Filled in by hand, so that LosslessLineShown is tested apart from the design formula.
  reactive.a = 0;
  reactive.b = 2;
  reactive.swr = std::numeric_limits<Single>::infinity();
  EXPECT_TRUE(LosslessLineShown(reactive, 50));
  reactive.b = std::numeric_limits<Single>::infinity();
  // An infinite reactance is refused even though the infinite SWR alone was accepted.
  EXPECT_FALSE(LosslessLineShown(reactive, 50));
}

// The impedance follows the logarithm of 4 x height / diameter, or 2 x spacing / diameter for two
// wires. The first case of each page sits exactly on the limit, 4 x 1 / 4 = 1 and 2 x 1 / 2 = 1,
// where the logarithm is zero; the second goes below it, where it is negative.
TEST(WireLinePages, RefuseASpacingThatLeavesNoLine) {
  struct Case {
    int code;
    const char* keys;
    int messageRow;
    const char* first;
    const char* second;
  } cases[] = {
      {94, "4{Enter}1{Enter}1{Enter}", 16, "The distance above ground must be greater than one",
       "quarter of the wire diameter."},
      {94, "8{Enter}1{Enter}1{Enter}", 16, "The distance above ground must be greater than one",
       "quarter of the wire diameter."},
      {95, "2{Enter}1{Enter}1{Enter}", 18, "The distance between the wires must be greater than",
       "half the wire diameter."},
      {95, "9{Enter}1{Enter}1{Enter}", 18, "The distance between the wires must be greater than",
       "half the wire diameter."},
  };
  for (const Case& c : cases) {
    const Outcome out = RunPage(RunQorbas, c.code, c.keys);
    ASSERT_TRUE(out.waitingForKey) << c.code << " " << c.keys;
    EXPECT_EQ(out.Row(c.messageRow), c.first) << c.code;
    EXPECT_EQ(out.Row(c.messageRow + 1), c.second) << c.code;
    EXPECT_EQ(out.At(c.messageRow, 1).fg, 14) << c.code;
    EXPECT_EQ(out.Row(c.messageRow + 3), "Press any key to start over.") << c.code;
    EXPECT_EQ(out.At(c.messageRow + 3, 1).fg, 15) << c.code;
    // The closing question must not appear under a refusal.
    EXPECT_EQ(out.Row(23), "") << c.code;

    // Any key starts the page again without the closing question.
    const Outcome again = RunPage(RunQorbas, c.code, std::string(c.keys) + "n");
    ASSERT_TRUE(again.waitingForKey) << c.code;
    // At the closing question n would hand over to the submenu; here it only dismisses the
    // message.
    EXPECT_FALSE(again.handedTo.has_value()) << c.code;
    EXPECT_EQ(again.Row(c.messageRow), "") << c.code;
    // The message color 14 must not carry over into the new page.
    EXPECT_EQ(again.screen.fg, 15) << c.code;
  }
}

TEST(WireLineFormulas, FollowTheLogarithmOfTheSpacing) {
  // These functions take hertz, while the pages ask for megahertz, so this is the page's entry of
  // 1.
  const WireLineDesign single = DesignSingleWireLine(1, 25, 1000000);
  EXPECT_TRUE(single.valid);
  // 138 x log10(4 x 25 / 1) = 138 x 2.
  EXPECT_FLOAT_EQ(single.z0, 276);
  EXPECT_FLOAT_EQ(single.l, 0.92f);
  EXPECT_FLOAT_EQ(single.c, 12.06f);
  EXPECT_FLOAT_EQ(single.r, 0.008f);
  const WireLineDesign two = DesignTwoWireLine(1, 50, 100000000);
  EXPECT_FLOAT_EQ(two.z0, 552);
  // Resistance grows with the root of the frequency: a hundred times the page's 1 MHz gives ten
  // times its .017, before rounding.
  EXPECT_FLOAT_EQ(two.r, 0.166f);
  EXPECT_FALSE(DesignSingleWireLine(4, 1, 1000000).valid);
  EXPECT_FALSE(DesignTwoWireLine(2, 1, 1000000).valid);
  // Just above the limit: 2 x 1.01 / 2 = 1.01 has a small positive logarithm.
  EXPECT_TRUE(DesignTwoWireLine(2, 1.01f, 1000000).valid);
}

TEST(VswrFromPowerPage, TakesZeroReflectedPower) {
  // Enter on the empty first field stands for 0, which means no reflection and a ratio of (1 + 0)
  // / (1 - 0) = 1.
  const Outcome out = RunPage(RunQorbas, 92, "{Enter}10{Enter}");
  ASSERT_TRUE(out.waitingForKey);
  EXPECT_EQ(out.Row(16), "Enter reflected wave power:     0");
  EXPECT_EQ(out.Row(19), "VSWR =  1");
  EXPECT_EQ(out.screen.bells, 0);
}

TEST(VswrFromPowerPage, AnIncidentPowerNotAboveTheReflectedStartsOver) {
  // Equal powers would make the divisor 1 - 1 zero, a larger reflected power would make it
  // negative, and two empty fields leave 0 against 0.
  for (const char* keys : {"4{Enter}4{Enter}", "5{Enter}4{Enter}", "{Enter}{Enter}"}) {
    const Outcome out = RunPage(RunQorbas, 92, keys);
    ASSERT_TRUE(out.waitingForKey) << keys;
    EXPECT_EQ(out.Row(19), "The incident wave power must be greater than the reflected") << keys;
    EXPECT_EQ(out.Row(20), "power.") << keys;
    EXPECT_EQ(out.At(19, 1).fg, 14) << keys;
    EXPECT_EQ(out.At(20, 1).fg, 14) << keys;
    EXPECT_EQ(out.Row(22), "Press any key to start over.") << keys;
    EXPECT_EQ(out.At(22, 1).fg, 15) << keys;
    EXPECT_EQ(out.Row(23), "") << keys;

    // Esc counts as any other key at this message: it restarts the page and does not leave for the
    // main menu.
    const Outcome again = RunPage(RunQorbas, 92, std::string(keys) + "{Esc}");
    ASSERT_TRUE(again.waitingForKey) << keys;
    EXPECT_EQ(again.Row(2), TitleBar(" Vswr Calculator ")) << keys;
    EXPECT_EQ(again.Row(16), "Enter reflected wave power: _____") << keys;
    EXPECT_EQ(again.Row(19), "") << keys;
  }
}

TEST(VswrFromPowerPage, EscInThePowerFieldLeavesForTheMainMenu) {
  // The second field obeys Esc like the first, even with a value already accepted.
  const Outcome out = RunPage(RunQorbas, 92, "1{Enter}{Esc}");
  ASSERT_EQ(out.handedTo, Program::Qorvex);
  EXPECT_EQ(out.chain.selection, 9);
}

TEST(VswrFormula, GrowsAsTheReflectionNearsTheIncidentPower) {
  EXPECT_FLOAT_EQ(Vswr(0, 10), 1);
  EXPECT_FLOAT_EQ(Vswr(1, 4), 3);
  // The root of 99998 / 99999 is about 1 - 5E-6, so the ratio is near 400000; the lower bound
  // leaves room for rounding in that small difference.
  EXPECT_GT(Vswr(99998, 99999), 100000);
  EXPECT_TRUE(std::isfinite(Vswr(99998, 99999)));
}
