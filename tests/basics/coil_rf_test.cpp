// The RF air-core coil, the strip line, the microstrip and the Gaussian
// pulse bandwidth.
#include <gtest/gtest.h>

#include "basics/qorbas.h"
#include "basics/rf_design.h"
#include "tests/support/scenario.h"

namespace {

// The turns lie side by side, so the length is turns times wire diameter: 8.67 x 0.0253 = 0.219,
// given as 0.22.
TEST(RfAirCoreInductor, CoilForOneMicrohenry) {
  const AirCoreCoilDesign coil = DesignAirCoreCoil(0.0253f, 0.5f, 1);
  EXPECT_FLOAT_EQ(coil.turns, 8.67f);
  EXPECT_FLOAT_EQ(coil.wireMils, 25.3f);
  EXPECT_EQ(coil.gauge, 22);
  EXPECT_FLOAT_EQ(coil.lengthInches, 0.22f);
}

TEST(RfAirCoreInductor, PageShowsTheDesignAndHandsBackToCommunications) {
  const Outcome o = RunPage(RunQorbas, 91, "0.0253{Enter}.5{Enter}1{Enter}n");
  EXPECT_EQ(o.Row(2), TitleBar(" RF Air-core inductor design "));
  EXPECT_EQ(o.Row(6), "This program designs air-core inductors foe RF circuitry. You supply the");
  EXPECT_EQ(o.Row(10), "Enter the wire diameter (inches): .0253");
  EXPECT_EQ(o.Row(12), "Enter inductance (uh):         1");
  EXPECT_EQ(o.Row(14), "Close-wound coil design for 1 uh");
  EXPECT_EQ(o.Row(17), "Wire diameter = 25.3 mils or 22 gauge (AWG)");
  // Cells compares exactly 29 columns, so the six blanks after "inch" are part of the check.
  EXPECT_EQ(o.Cells(18, 1, 29), "Coil diameter = .5 inch      ");
  EXPECT_EQ(o.Row(19), "Coil length = .22 inch");
  EXPECT_EQ(o.Row(20), "Number of turns required = 8.67");
  EXPECT_EQ(o.Row(23), "Do you want to try another calculation (Y/N)");
  ASSERT_EQ(o.handedTo, Program::Qorvex);
  // Answering n hands over selection 8; leaving with Esc hands over 9, as a later test shows.
  EXPECT_EQ(o.chain.selection, 8);
}

TEST(RfAirCoreInductor, ThickWireStillPrintsEveryLine) {
  // A wire of half an inch is far outside the gauge table: the gauge comes
  // out negative and is printed as it is.
  const Outcome o = RunPage(RunQorbas, 91, ".5{Enter}2{Enter}10{Enter}");
  // The minus sign takes the place of the blank before a positive number, hence "or-4". By the
  // standard gauge relation, 36 - 39 log92(0.5 / 0.005) is about -3.7, which rounds to -4.
  EXPECT_EQ(o.Row(17), "Wire diameter = 500 mils or-4 gauge (AWG)");
  EXPECT_EQ(o.Row(20).rfind("Number of turns required =", 0), 0u);
}

TEST(RfAirCoreInductor, AnotherCalculationStartsOverAndEscLeavesForTheMainMenu) {
  const Outcome o = RunPage(RunQorbas, 91, ".0253{Enter}.5{Enter}1{Enter}y.01{Esc}");
  // Esc arrives before Enter, so .01 is still an unfinished entry at the right end of its field.
  // The blank row 14 proves that y cleared the first design.
  EXPECT_EQ(o.Row(10), "Enter the wire diameter (inches): __.01");
  EXPECT_EQ(o.Row(14), "");
  ASSERT_EQ(o.handedTo, Program::Qorvex);
  EXPECT_EQ(o.chain.selection, 9);
}

TEST(GaussianPulseBandwidth, Values) {
  EXPECT_EQ(GaussianBandwidthMhz(10, 1), 0);  // ln(1) = 0
  // sqrt(2 ln 2) x 0.6366198 / 10 ns = 74.96 MHz.
  EXPECT_EQ(GaussianBandwidthMhz(10, 0.5f), 75);
  // sqrt(2 ln 10) x 0.6366198 / 1 ns = 1366.2 MHz, returned as whole megahertz.
  EXPECT_EQ(GaussianBandwidthMhz(1, 0.1f), 1366);
}

TEST(GaussianPulseBandwidth, AmplitudeAboveOneIsAskedAgain) {
  const Outcome o = RunPage(RunQorbas, 96, "10{Enter}1.5{Enter}");
  ExpectRows(o, 16,
             {
                 "Enter pulse width (time slot in nanoseconds):     10",
                 "Enter amplitude (normalized): ______",
                 "The normalized amplitude cannot be above 1",
             });
  EXPECT_EQ(o.At(18, 1).fg, 14);
  EXPECT_EQ(o.screen.bells, 1);

  // An amplitude of exactly 1 is the highest one accepted. Taking it must also blank the refusal
  // on row 18, and the bandwidth is then 0 because ln(1) = 0.
  const Outcome done = RunPage(RunQorbas, 96, "10{Enter}1.5{Enter}1{Enter}");
  ExpectRows(done, 18,
             {
                 "",
                 "The badnwidth required to pass a pulse with a time slot of 10 nanoseconds",
                 "and a normalized amplitude of 1 at the edge of the slot is 0 megahertz",
             });
}

TEST(LineDesign, WidthAndVelocityFactorToThreeDecimals) {
  const LineDesign strip = DesignStripLine(50, 0.1f, 0.01f, 4);
  // x = exp(2 x 50 / 60) = 5.2945; (0.4 / x - 0.021) x 0.59 = 0.0322.
  EXPECT_FLOAT_EQ(strip.width, 0.032f);
  // The strip line's factor is 1 / sqrt(4), whatever its width.
  EXPECT_FLOAT_EQ(strip.velocityFactor, 0.5f);
  const LineDesign micro = DesignMicrostrip(50, 0.1f, 0.01f, 4);
  // The usual microstrip formula agrees: exp(50 x sqrt(5.41) / 87) = 3.807, and (0.598 / 3.807 -
  // 0.01) / 0.8 = 0.184.
  EXPECT_FLOAT_EQ(micro.width, 0.184f);
  EXPECT_FLOAT_EQ(micro.velocityFactor, 0.624f);
  // A large impedance leaves less than the conductor thickness: negative.
  EXPECT_LT(DesignStripLine(200, 0.1f, 0.01f, 4).width, 0);
  EXPECT_LT(DesignMicrostrip(200, 0.1f, 0.01f, 4).width, 0);
}

// At 200 ohms x = exp(400 / 60) = 785.8, so the width is (0.4 / 785.8 - 0.021) x 0.59 = -0.012.
// The page prints that negative width instead of refusing the entries.
TEST(StripLineDesign, PageWithCrossSectionAndNegativeWidth) {
  const Outcome o = RunPage(RunQorbas, 97, "200{Enter}.1{Enter}.01{Enter}4{Enter}");
  EXPECT_EQ(o.Row(4), "A strip-line is a low-loss transmission");
  // The offset 39 skips the text to the left of the drawing. It counts bytes, so it matches a
  // screen column only while that text is single-byte, and substr throws if the row is shorter.
  EXPECT_EQ(o.Row(5).substr(39), "┌───────────────────────┐    Substrate");
  EXPECT_EQ(o.Row(6).substr(39), "├───────────────────────┤─── Thickness─┐");
  EXPECT_NE(o.Row(9).find("┌────────┐─ Conductor"), std::string::npos);
  EXPECT_NE(o.Row(15).find("Microstrip cross-section"), std::string::npos);
  ExpectRows(o, 17,
             {
                 "important so long as they are consistent.",
                 "For a line impedance of 200 Ohms, a substrate thickness of .1 inch, conductor",
                 "thickness of .01 inch and a dielectric constant of 4",
                 "",
                 "A strip-line width of-.012 inch is required. The velocity factor is .5",
             });
  EXPECT_EQ(o.Row(22), "");  // the last entry row is blanked
}

TEST(MicrostripDesign, PageUsesTheStripLineWords) {
  // The capital N ends the page just as a small n does, with selection 8.
  const Outcome o = RunPage(RunQorbas, 98, "50{Enter}.1{Enter}.01{Enter}4{Enter}N");
  EXPECT_EQ(o.Row(2), TitleBar(" MicroStrip Design "));
  EXPECT_EQ(o.Row(6).substr(37), "           ┌─────────┐  ┌─Thickness");
  EXPECT_EQ(o.Row(16), "program will determine the width of the microstrip and the velocity factor.");
  EXPECT_EQ(o.Row(17), "For a line impedance of 50 Ohms, a substrate thickness of .1 inch, conductor");
  EXPECT_EQ(o.Row(20), "A strip-line width of .184 inch is required. The velocity factor is .624");
  EXPECT_EQ(o.Row(21), "");
  EXPECT_EQ(o.chain.selection, 8);
}

}  // namespace
