#include "power/class_a.h"

#include <gtest/gtest.h>

#include "power/qorpow.h"
#include "tests/power/class_a_stage.h"
#include "tests/power/power_support.h"

namespace {

TEST(ClassAFormulas, SiliconStage) {
  const ClassADesign d = DesignClassA(SiliconClassAStage());
  ASSERT_EQ(d.outcome, ClassAOutcome::Designed);
  EXPECT_FLOAT_EQ(d.Imin, 0.85f);
  EXPECT_FLOAT_EQ(d.Imax, 2.3f);
  EXPECT_FLOAT_EQ(d.Bmin, 43.25f);
  EXPECT_NEAR(d.Bmax, 230.6, 0.05);
  EXPECT_NEAR(d.R3raw, 3444.4, 0.1);
  EXPECT_NEAR(d.Rb, 32597, 1);
  EXPECT_NEAR(d.Vbb, 4.757, 0.001);
  EXPECT_FLOAT_EQ(d.bias, 4.76f);
  EXPECT_NEAR(d.R1raw, 82232, 2);
  EXPECT_NEAR(d.R2raw, 54004, 2);
  EXPECT_FLOAT_EQ(d.R1, 82000);
  EXPECT_FLOAT_EQ(d.R2, 56000);
  EXPECT_FLOAT_EQ(d.R3, 3300);
  EXPECT_FLOAT_EQ(d.R4, 1000);  // as entered
}

TEST(ClassAFormulas, GermaniumAddsTheGainCorrectionAndLeakage) {
  ClassAInputs in = SiliconClassAStage();
  in.type = 0;
  const ClassADesign d = DesignClassA(in);
  ASSERT_EQ(d.outcome, ClassAOutcome::Designed);
  // D = 25: K = 0.00895 - 0.14125 + 0.3 = 0.1677 is added to the factor.
  EXPECT_NEAR(d.Bmax, (std::exp(50 * 0.00575) * 0.865 + 0.1677) * 200, 0.05);
  EXPECT_NEAR(d.Icbo, std::exp(25 * 0.075) * 0.00001, 1e-9);
  // 0.2 V base-emitter drop instead of 0.7 V.
  EXPECT_LT(d.Vbb, DesignClassA(SiliconClassAStage()).Vbb - 0.4);
}

TEST(ClassAFormulas, Headroom) {
  ClassAInputs in = SiliconClassAStage();
  EXPECT_TRUE(ClassAHeadroom(in));
  in.Vce = 10;  // 10 + 0.001 * 1000 * 2 = 12 is not below 12
  EXPECT_FALSE(ClassAHeadroom(in));
}

// With a tolerance above 33 % (refused by the page, which takes at most 20)
// the widened minimum current turns negative and R4 can eat up the whole
// collector resistor.
TEST(ClassAFormulas, NoNetworkWhenAResistorComesOutNonPositive) {
  ClassAInputs in = SiliconClassAStage();
  in.P = 50;
  in.R4 = 3200;
  ASSERT_TRUE(ClassAHeadroom(in));
  const ClassADesign d = DesignClassA(in);
  EXPECT_LT(d.R3raw, 0);
  EXPECT_EQ(d.outcome, ClassAOutcome::NoNetwork);
  // A divider voltage at or above the supply leaves no R2.
  ClassAInputs low = SiliconClassAStage();
  low.Vcc = 0.8f;  // Vbb is about 0.9 V
  low.Vce = 0.1f;
  low.R4 = 0;
  EXPECT_EQ(DesignClassA(low).outcome, ClassAOutcome::NoNetwork);
}

// A germanium stage from 0 to 40 degrees: D = 15.
ClassAInputs GermaniumTo40() {
  ClassAInputs in = SiliconClassAStage();
  in.type = 0;
  in.T2 = 40;
  in.Icbo = 0.01f;  // 10 microamperes
  return in;
}

// K = 0.00895 - D * 0.00565 + D^2 * 0.00048 with the program's
// single-precision constants, in double precision, rounded when stored: the
// exact stored gain below is what that gives (a double 0.00565 lands one
// place higher).
TEST(ClassAFormulas, GermaniumGainCorrectionUsesTheStoredConstants) {
  EXPECT_EQ(DesignClassA(GermaniumTo40()).Bmax, 224.177795f);
}

// The leakage at the high extreme, EXP(D * 0.075) * Icbo, is worked out in
// double precision and rounded when stored; in single precision it comes
// out one place lower.
TEST(ClassAFormulas, GermaniumLeakageInDoublePrecision) {
  EXPECT_EQ(DesignClassA(GermaniumTo40()).Icbo, 0.0308021698f);
}

const std::string kToType = "5{Enter}";
const std::string kAfterType = "0{Enter}50{Enter}50{Enter}200{Enter}12{Enter}1000{Enter}";

TEST(ClassAAmplifierPage, SiliconResultsAndMainMenu) {
  const Outcome o = RunPage(RunQorpow, 50, kToType + "s" + kAfterType + "5{Enter}.01{Enter}1{Enter}2{Enter}x");
  EXPECT_EQ(o.Cells(1, 25, 35), "Class A Transistor Amplifier Design");
  EXPECT_EQ(o.Row(11), "at the low temperature extreme.");
  EXPECT_EQ(o.Row(14), " For a stabilized bias circuit:");
  ExpectRows(o, 16, {" R1= 82 KilOhms", " R2= 56 KilOhms", " R3= 3.3 KilOhms", " R4= 1000 Ohms", " BIAS = 4.76 VOLTS"});
  EXPECT_EQ(o.Row(23), " Any key to return to Main Menu");
  EXPECT_EQ(o.screen.bells, 0);
  EXPECT_EQ(o.chain.selection, 5);
  EXPECT_EQ(*o.handedTo, Program::Qorvex);
}

TEST(ClassAAmplifierPage, IntroAndTypeQuestion) {
  const Outcome o = RunPage(RunQorpow, 50, kToType + "q");
  EXPECT_EQ(o.Row(14), " This program solves the circuit");
  EXPECT_EQ(o.Row(17), " amplifier under small signal conditions");
  EXPECT_EQ(o.Row(19), " Enter S for silicon transistors or");
  EXPECT_EQ(o.Row(20), " enter G for germanium transistors");
  EXPECT_EQ(o.screen.bells, 1);  // q is neither
  const Outcome g = RunPage(RunQorpow, 50, kToType + "G");
  EXPECT_EQ(g.Row(19), " Enter minimum operating");
  EXPECT_EQ(g.Row(20), " temperature centigrade (T1): ___");
}

TEST(ClassAAmplifierPage, EscAtTheTypeQuestionLeavesForTheMainMenu) {
  const Outcome o = RunPage(RunQorpow, 50, kToType + "{Esc}");
  EXPECT_EQ(*o.handedTo, Program::Qorvex);
  EXPECT_EQ(o.chain.selection, 9);
  EXPECT_EQ(o.Row(14), " This program solves the circuit");
}

TEST(ClassAAmplifierPage, GroupChecks) {
  struct Case {
    std::string keys;
    int row;
    std::string message;
  };
  const Case cases[] = {
      {kToType + "s20{Enter}-5{Enter}", 19, " Temperatures T1 must be less than T2."},
      {kToType + "s0{Enter}50{Enter}200{Enter}50{Enter}", 19, " beta min. must be < beta max."},
      {kToType + "s" + kAfterType + "12{Enter}", 21, " Vce must be < supply voltage Vcc ( 12 )"},
      // A Vcc at or below the smallest Vce the field takes left no Vce to
      // enter: it is refused where it is entered.
      {kToType + "s0{Enter}50{Enter}50{Enter}200{Enter}.0001{Enter}", 21, " Vcc must be more than .0001 volts."},
      {kToType + "s" + kAfterType + "5{Enter}0{Enter}2{Enter}2{Enter}", 19, " IE minimum must be < IE maximum."},
  };
  for (const Case& c : cases) {
    const Outcome o = RunPage(RunQorpow, 50, c.keys);
    EXPECT_EQ(o.Row(c.row), c.message);
    EXPECT_EQ(o.screen.bells, 2) << c.message;
    EXPECT_TRUE(o.waitingForKey) << c.message;
  }
  // The temperatures are asked again from row 20, below the message.
  const Outcome t = RunPage(RunQorpow, 50, kToType + "s-5{Enter}-20{Enter}");
  EXPECT_EQ(t.Row(20), " Enter minimum operating");
  EXPECT_EQ(t.Row(21), " temperature centigrade (T1): ___");
  EXPECT_EQ(t.Row(19), " Temperatures T1 must be less than T2.");
}

TEST(ClassAAmplifierPage, SignedTemperatures) {
  const Outcome o = RunPage(RunQorpow, 50, kToType + "s-20{Enter}-5{Enter}");
  EXPECT_EQ(o.Row(20), " Enter minimum beta (HFE): ____");
  EXPECT_EQ(o.screen.bells, 0);
}

TEST(ClassAAmplifierPage, HeadroomFailureStartsOver) {
  const std::string keys = kToType + "s" + kAfterType + "10{Enter}.01{Enter}1{Enter}2{Enter}";
  const Outcome o = RunPage(RunQorpow, 50, keys);
  EXPECT_EQ(o.screen.bells, 3);
  ExpectRows(o, 19,
             {
                 " Emitter current and / or",
                 " R4 is too large.",
                 " Vce+.001*R4*IE MAX must be",
                 " less than the supply voltage Vcc. Press any key to start over.",
             });
  const Outcome over = RunPage(RunQorpow, 50, keys + "x");
  EXPECT_EQ(over.Row(19), " Enter tolerance of resistors: __");
  EXPECT_EQ(over.Row(14), " This program solves the circuit");  // the screen is kept
  // The whole design is asked again, and this time it succeeds.
  const Outcome done =
      RunPage(RunQorpow, 50, keys + "x" + kToType + "s" + kAfterType + "5{Enter}.01{Enter}1{Enter}2{Enter}");
  EXPECT_EQ(done.Row(20), " BIAS = 4.76 VOLTS");
}

TEST(ClassAAmplifierPage, NoNetworkStartsOver) {
  // A 0.8 V supply is below the divider voltage the stage needs.
  const std::string keys =
      "5{Enter}s0{Enter}50{Enter}50{Enter}200{Enter}.8{Enter}0{Enter}.1{Enter}.01{Enter}1{Enter}2{Enter}";
  const Outcome o = RunPage(RunQorpow, 50, keys);
  EXPECT_EQ(o.Row(19), " No usable bias network: R1, R2 or");
  EXPECT_EQ(o.Row(20), " R3 comes out below 1 Ohm.");  // a sub-ohm part is no network either
  EXPECT_EQ(o.Row(21), " Press any key to start over.");
  EXPECT_EQ(o.screen.bells, 3);
  const Outcome over = RunPage(RunQorpow, 50, keys + "x");
  EXPECT_EQ(over.Row(19), " Enter tolerance of resistors: __");
}

TEST(ClassAAmplifierPage, ToleranceAboveTwentyIsAskedAgain) {
  const Outcome o = RunPage(RunQorpow, 50, "25{Enter}");
  EXPECT_EQ(o.screen.bells, 1);
  EXPECT_EQ(o.Row(19), " Enter tolerance of resistors: __");
  EXPECT_EQ(RunPage(RunQorpow, 50, "20{Enter}").Row(19), " Enter S for silicon transistors or");
}

TEST(ClassAAmplifierPage, TextScreenWithBorderZeroInEveryMode) {
  const Outcome text = RunPage(RunQorpow, 50, "");
  EXPECT_EQ(text.screen.mode, ScreenMode::Text);
  EXPECT_EQ(text.screen.border, 0);
  const Outcome ega = RunPage(RunQorpow, 50, "", 3);
  EXPECT_EQ(ega.screen.mode, ScreenMode::Ega);
  EXPECT_EQ(ega.Pixel(470, 240), 11);
  const Outcome cga = RunPage(RunQorpow, 50, "x", 2);
  EXPECT_EQ(cga.screen.mode, ScreenMode::Cga);
  EXPECT_EQ(cga.Row(1), " Class A Transistor Amplifier Design");
  EXPECT_EQ(cga.Row(19), " Enter tolerance of resistors: __");
}

TEST(ClassASchematics, EgaAndCga) {
  const Screen ega = Drawn(3, DrawClassAEga);
  EXPECT_EQ(ega.Pixel(510, 176), 14);  // supply rail
  EXPECT_EQ(ega.Pixel(440, 183), 14);  // R1 lead
  EXPECT_EQ(ega.Pixel(470, 245), 11);  // base bar
  EXPECT_EQ(ega.Pixel(465, 239), 11);  // base lead
  EXPECT_EQ(ega.Pixel(450, 239), 14);
  EXPECT_EQ(ega.Pixel(470, 302), 14);  // common
  EXPECT_EQ(ega.Pixel(500, 314), 14);  // ground
  EXPECT_EQ(CellText(ega, 12, 63, 3), "Vcc");
  const Screen cga = Drawn(2, DrawClassACga);
  EXPECT_EQ(cga.Pixel(160, 16), 2);
  EXPECT_EQ(cga.Pixel(130, 50), 1);
  EXPECT_EQ(cga.Pixel(115, 53), 2);
  EXPECT_EQ(cga.Pixel(150, 97), 2);
  EXPECT_EQ(CellText(cga, 10, 21, 2), "R4");
}

}  // namespace
