#include "power/opamps.h"

#include <gtest/gtest.h>

#include "power/qorpow.h"
#include "tests/power/power_support.h"

namespace {

TEST(OpAmpFormulas, InvertingFromStandardValues) {
  const OpAmpDesign d = DesignInvertingAmplifier(5, 10000, 10, 1000000);
  EXPECT_FLOAT_EQ(d.R1, 10000);
  EXPECT_FLOAT_EQ(d.R2, 100000);
  EXPECT_FLOAT_EQ(d.R3, 9100);  // 9090.9 moved to the series
  EXPECT_FLOAT_EQ(d.gain, 10);  // R3 plays no part in the gain
  EXPECT_FLOAT_EQ(d.bandwidth, 1000000.0f / 11);
}

TEST(OpAmpFormulas, InvertingGainFromTheStandardResistors) {
  // 4700 * 3.3 = 15510 moves to 16000: the gain shown is 3.4.
  const OpAmpDesign d = DesignInvertingAmplifier(5, 4700, 3.3f, 1000000);
  EXPECT_FLOAT_EQ(d.R2, 16000);
  EXPECT_FLOAT_EQ(d.gain, 3.4f);
}

TEST(OpAmpFormulas, NonInvertingDividesByTheGainItself) {
  const OpAmpDesign d = DesignNonInvertingAmplifier(5, 100000, 11, 1000000);
  EXPECT_FLOAT_EQ(d.R1, 10000);
  EXPECT_FLOAT_EQ(d.R2, 100000);
  EXPECT_FLOAT_EQ(d.gain, 11);
  EXPECT_FLOAT_EQ(d.bandwidth, 1000000.0f / 11);
}

TEST(OpAmpFormulas, BandwidthUnits) {
  Single shown = 0;
  std::string unit;
  ShownBandwidth(1000, shown, unit);
  EXPECT_FLOAT_EQ(shown, 1000);
  EXPECT_EQ(unit, "Hz");
  ShownBandwidth(90909.09f, shown, unit);
  EXPECT_FLOAT_EQ(shown, 90.9f);
  EXPECT_EQ(unit, "KHz");
}

// A resistor below an ohm keeps its series value (.3 ohm stays .3, it is no
// longer rounded to 0), so the gain stays the one asked for.
TEST(OpAmpFormulas, SubOhmResistorKeepsItsStandardValue) {
  const OpAmpDesign d = DesignInvertingAmplifier(5, 0.3f, 10, 1000000);
  EXPECT_FLOAT_EQ(d.R1, 0.3f);
  EXPECT_FLOAT_EQ(d.R2, 3);
  EXPECT_FLOAT_EQ(d.gain, 10);
}

TEST(InvertingAmplifierPage, TextModeResults) {
  const Outcome o = RunPage(RunQorpow, 41, "5{Enter}10000{Enter}10{Enter}1{Enter}x");
  EXPECT_EQ(o.Cells(1, 25, 31), "Inverting Operational Amplifier");
  EXPECT_EQ(o.Row(6), "divided by one plus the closed-loop gain.");
  EXPECT_EQ(o.Row(13), " For an inverting operational amplifier");
  ExpectRows(o, 15, {" R 1 = 10 KilOhms", " R 2 = 100 KilOhms", " R 3 = 9.1 KilOhms"});
  ExpectRows(o, 19,
             {
                 " The input impedance is: 10 KilOhms",
                 " The actual DC gain is: 10",
                 " Closed loop bandwidth is: 90.9 KHz",
             });
  EXPECT_EQ(o.Row(23), " Any key to return to OP amp Menu");
  EXPECT_EQ(o.chain.selection, 4);
  EXPECT_EQ(*o.handedTo, Program::Qorvex);
}

TEST(InvertingAmplifierPage, PromptsOnTheirRows) {
  const Outcome o = RunPage(RunQorpow, 41, "5{Enter}10000{Enter}10{Enter}");
  EXPECT_EQ(o.Row(13), " This program designs inverting OP amps.");
  ExpectRows(o, 19,
             {
                 " Enter resistor tolerance (%):  5",
                 " Enter input impedance (Ohms):   10000",
                 " Enter DC gain:   10",
                 " Unity gain bandwidth (741=1 Mhz): ___",
             });
}

// An entry that leaves a resistor below an ohm (the gain once showed as
// Overflow or Undefined, R 1 as 0 Ohms) is refused where it is entered, its
// reason on row 24, and asked again; a workable value then goes through.
TEST(OpAmpPages, RefuseEntriesThatNeedASubOhmResistor) {
  struct Case {
    SelectionCode code;
    const char* keys;
    const char* reason;
    int fieldRow;
    const char* field;
    const char* retry;  // a workable value for the refused field, then the rest
    int resultRow;
    const char* result;
  } cases[] = {
      {41, "5{Enter}.4{Enter}", " R1 must be at least 2 Ohms.", 20, " Enter input impedance (Ohms): _______",
       "10{Enter}10{Enter}1{Enter}", 20, " The actual DC gain is: 10"},
      {41, "5{Enter}.000001{Enter}", " R1 must be at least 2 Ohms.", 20, " Enter input impedance (Ohms): _______",
       "1000{Enter}94{Enter}1{Enter}", 20, " The actual DC gain is: 91"},
      {41, "5{Enter}10{Enter}.01{Enter}", " The gain makes R2 less than 1 Ohm.", 21, " Enter DC gain: ____",
       "2{Enter}1{Enter}", 20, " The actual DC gain is: 2"},
      {41, "5{Enter}1000000{Enter}.001{Enter}", " The gain must be at least .01", 21, " Enter DC gain: ____",
       ".01{Enter}1{Enter}", 20, " The actual DC gain is: .01"},
      {42, "5{Enter}4700{Enter}9999{Enter}", " The gain makes R1 less than 1 Ohm.", 22, " Enter DC gain: ____",
       "11{Enter}1{Enter}", 19, " The actual DC gain is:  11"},
      {42, "5{Enter}.1{Enter}", " R2 must be at least 1 Ohm.", 21, " feedback resistor R2 (Ohms): _______",
       "100000{Enter}11{Enter}1{Enter}", 19, " The actual DC gain is:  11"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.code) + " " + c.keys);
    const Outcome refused = RunPage(RunQorpow, c.code, c.keys);
    EXPECT_EQ(refused.screen.bells, 1);
    EXPECT_EQ(refused.Row(24), c.reason);
    EXPECT_EQ(refused.Row(c.fieldRow), c.field);
    const Outcome out = RunPage(RunQorpow, c.code, std::string(c.keys) + c.retry);
    EXPECT_EQ(out.Row(c.resultRow), c.result);
    EXPECT_EQ(out.Row(24), "");
    EXPECT_EQ(out.Row(23), " Any key to return to OP amp Menu");
  }
}

// Every resistor of an accepted design is at least an ohm, at the smallest
// entries each page takes.
TEST(OpAmpFormulas, SmallestAcceptedDesignsKeepAnOhm) {
  const OpAmpDesign inv = DesignInvertingAmplifier(5, 2, 1, 1000000);
  EXPECT_EQ(InvertingAmplifierRefusal(inv), nullptr);
  EXPECT_GE(inv.R3, 1);
  const OpAmpDesign non = DesignNonInvertingAmplifier(5, 1, 2, 1000000);
  EXPECT_EQ(NonInvertingAmplifierRefusal(non), nullptr);
  EXPECT_GE(non.R1, 1);
}

TEST(NonInvertingAmplifierPage, TextModeResults) {
  const Outcome o = RunPage(RunQorpow, 42, "5{Enter}100000{Enter}11{Enter}1{Enter}x");
  EXPECT_EQ(o.Row(7), "The amplifier output will go into saturation if the input is allowed to float.");
  EXPECT_EQ(o.Row(13), "");
  EXPECT_EQ(o.Row(14), " For Non-Inverting operational amplifier");
  EXPECT_EQ(o.Row(16), " R 1 = 10 KilOhms");
  EXPECT_EQ(o.Row(17), " R 2 = 100 KilOhms");
  EXPECT_EQ(o.Row(19), " The actual DC gain is:  11");
  EXPECT_EQ(o.Row(20), " Closed loop bandwidth is:  90.9 KHz");
  EXPECT_EQ(o.Row(23), " Any key to return to OP amp Menu");
  EXPECT_EQ(o.chain.selection, 4);
}

// A gain of 1 or less has no input-leg resistor: the bell, and the gain is
// asked again.
TEST(NonInvertingAmplifierPage, GainOfOneOrLessIsAskedAgain) {
  for (const char* gain : {"1", ".5"}) {
    const Outcome o = RunPage(RunQorpow, 42, std::string("5{Enter}100000{Enter}") + gain + "{Enter}");
    EXPECT_EQ(o.screen.bells, 1) << gain;
    EXPECT_EQ(o.Row(22), " Enter DC gain: ____") << gain;
    EXPECT_EQ(o.Row(23), "") << gain;
  }
  const Outcome o = RunPage(RunQorpow, 42, "5{Enter}100000{Enter}1{Enter}1.1{Enter}");
  EXPECT_EQ(o.Row(23), " Unity gain bandwidth (741=1 Mhz): ___");
}

TEST(OpAmpPages, ToleranceAboveTwentyIsAskedAgain) {
  for (SelectionCode code : {SelectionCode{41}, SelectionCode{42}}) {
    const Outcome o = RunPage(RunQorpow, code, "21{Enter}");
    EXPECT_EQ(o.screen.bells, 1) << code;
    EXPECT_EQ(o.Row(19), " Enter resistor tolerance (%): __") << code;
  }
}

TEST(OpAmpPages, EgaAndCgaScreens) {
  const Outcome ega = RunPage(RunQorpow, 41, "", 3);
  EXPECT_EQ(ega.screen.mode, ScreenMode::Ega);
  EXPECT_EQ(ega.Pixel(470, 185), 15);
  const Outcome cga = RunPage(RunQorpow, 42, "x", 2);
  EXPECT_EQ(cga.screen.mode, ScreenMode::Cga);
  EXPECT_EQ(cga.Row(1), " Non-Inverting Operational amplifiers");
  EXPECT_EQ(cga.Row(13), " This program designs Non-Inverting");
  EXPECT_EQ(cga.Pixel(150, 40), 1);
}

TEST(OpAmpSchematics, Inverting) {
  const Screen ega = Drawn(3, DrawInvertingEga);
  EXPECT_EQ(ega.Pixel(450, 165), 15);  // op-amp corners and tip
  EXPECT_EQ(ega.Pixel(450, 205), 15);
  EXPECT_EQ(ega.Pixel(470, 185), 15);
  EXPECT_EQ(ega.Pixel(440, 172), 14);  // to the inverting input
  EXPECT_EQ(ega.Pixel(430, 205), 14);  // R3 lead
  EXPECT_EQ(ega.Pixel(445, 176), 11);  // minus
  EXPECT_EQ(ega.Pixel(445, 193), 11);  // plus
  EXPECT_EQ(ega.Pixel(445, 193 - 2), 0);
  EXPECT_EQ(ega.Pixel(400, 243), 14);
  EXPECT_EQ(CellText(ega, 15, 66, 5), "E out");
  const Screen cga = Drawn(2, DrawInvertingCga);
  EXPECT_EQ(cga.Pixel(150, 35), 1);
  EXPECT_EQ(cga.Pixel(190, 50), 2);
  EXPECT_EQ(cga.Pixel(143, 55), 3);
  EXPECT_EQ(CellText(cga, 8, 7, 4), "E in");
}

TEST(OpAmpSchematics, NonInverting) {
  const Screen ega = Drawn(3, DrawNonInvertingEga);
  EXPECT_EQ(ega.Pixel(470, 185), 15);
  EXPECT_EQ(ega.Pixel(400, 172), 14);  // input on the upper input
  EXPECT_EQ(ega.Pixel(445, 174), 11);  // plus at the upper input
  EXPECT_EQ(ega.Pixel(445, 193), 0);   // only a minus at the lower one
  EXPECT_EQ(ega.Pixel(516, 200), 14);  // feedback
  EXPECT_EQ(ega.Pixel(400, 263), 14);  // common
  EXPECT_EQ(ega.Pixel(430, 225), 14);  // R1 lead from the divider node
  const Screen cga = Drawn(2, DrawNonInvertingCga);
  EXPECT_EQ(cga.Pixel(150, 23), 1);
  EXPECT_EQ(cga.Pixel(100, 30), 2);
  EXPECT_EQ(cga.Pixel(143, 25), 3);
  EXPECT_EQ(CellText(cga, 9, 19, 2), "R2");
}

}  // namespace
