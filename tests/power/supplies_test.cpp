/*
 * Checks the power supply calculators at two levels, first the design formulas called directly,
 * then whole pages driven by scripted keys and read back from the screen. The page tests lean on
 * the formula tests: the same 12 V, 1 A requirements give the same figures in both. A script that
 * ends early leaves the page at its next question, which is how prompts, refusals and repeated
 * questions are inspected. The last tests draw each schematic alone and probe single pixels and
 * labels.
 */
#include "power/supplies.h"

#include <gtest/gtest.h>

#include <cmath>

#include "power/qorpow.h"
#include "tests/power/power_support.h"

namespace {

// The line voltages stand here as low, nominal, high (105, 117, 130), whereas the pages ask for
// nominal first, then low, then high. Mixing up the two orders changes Vs, which divides by the
// low line and multiplies by the nominal one.
SupplySpec Supply(Single I) { return SupplySpec{12, 3, 1, 105, 117, 130, I}; }

// Vs is (15 + 1.25 + 0.5) / (sqrt(2) * 105 * 0.92) * 117 = 14.345, rounded to 14.3. Later figures
// build on rounded ones: total is 2 * 14.3 = 28.6, where the unrounded voltage would give 28.7,
// and power is 1.2 * 28.6 = 34.32. EXPECT_FLOAT_EQ allows only a few units in the last place, so
// the rounding itself is under test.
TEST(SupplyFormulas, TwoDiodeAtOneAmp) {
  const SupplyDesign d = DesignTwoDiodeSupply(Supply(1));
  EXPECT_FLOAT_EQ(d.Vs, 14.3f);
  EXPECT_FLOAT_EQ(d.total, 28.6f);
  EXPECT_FLOAT_EQ(d.Is, 1.2f);
  EXPECT_FLOAT_EQ(d.power, 34.3f);
  EXPECT_FLOAT_EQ(d.C, 7200);
  EXPECT_FLOAT_EQ(d.drop, 8.9f);
}

// The reservoir capacitor triples for any current above 1 A and not at 1 A.
TEST(SupplyFormulas, ReservoirCapacitorStepsAboveOneAmp) {
  // 1.2 * 1.01 = 1.212 is rounded to 1.21 A before the capacitor is worked out: 6000 * 1.21 =
  // 7260, tripled to 21780. The step depends on the load current, not on Is, which is already 1.2
  // A at a 1 A load.
  const SupplyDesign above = DesignTwoDiodeSupply(Supply(1.01f));
  EXPECT_FLOAT_EQ(above.Is, 1.21f);
  EXPECT_FLOAT_EQ(above.C, 21780);
  EXPECT_FLOAT_EQ(DesignTwoDiodeSupply(Supply(1)).C, 7200);
  EXPECT_FLOAT_EQ(DesignBridgeSupply(Supply(1)).C, 10800);
  EXPECT_FLOAT_EQ(DesignBridgeSupply(Supply(1.01f)).C, 3 * 10920);  // 1.82 A
}

TEST(SupplyFormulas, BridgeAddsTheSecondDiodeDrop) {
  const SupplyDesign d = DesignBridgeSupply(Supply(1));
  // (15 + 2.5 + 0.5) / (sqrt(2) * 105 * 0.92) * 117 = 15.42
  EXPECT_FLOAT_EQ(d.Vs, 15.4f);
  EXPECT_FLOAT_EQ(d.total, 15.4f);
  EXPECT_FLOAT_EQ(d.Is, 1.8f);
  EXPECT_FLOAT_EQ(d.power, 27.7f);  // 1.8 * 10 * 15.4 = 277.2
  EXPECT_FLOAT_EQ(d.drop, 9.5f);    // 10 / 210 * 130 * 15.4 = 95.3
}

// Power mixes both designs: 1.8 A from the bridge times 28.6 V from the two-diode supply is 51.48,
// shown as 51.5. The drop stays at 8.9 because it follows from the 14.3 V half, not from the
// total.
TEST(SupplyFormulas, DualOutputTakesTheTwoDiodeVoltageAndBridgeCurrent) {
  const SupplyDesign d = DesignDualOutputSupply(Supply(1));
  EXPECT_FLOAT_EQ(d.total, 28.6f);
  EXPECT_FLOAT_EQ(d.Is, 1.8f);
  EXPECT_FLOAT_EQ(d.power, 51.5f);
  EXPECT_FLOAT_EQ(d.C, 10800);
  EXPECT_FLOAT_EQ(d.drop, 8.9f);
}

TEST(SupplyFormulas, Transformerless) {
  // Three significant digits below 1 ufd (.27 was 1 % off).
  EXPECT_FLOAT_EQ(TransformerlessCapacitor(120, 12, 60, 1000), 0.267f);
  // At 60 Hz, .27 ufd has a reactance of about 9824 ohms, so 120 * 1000 / sqrt(1000^2 + 9824^2) =
  // 12.15 V. The standard value is a little above the suggested .267, hence slightly more than 12
  // V.
  EXPECT_FLOAT_EQ(TransformerlessOutput(120, 60, 1000, 0.27f), 12.15f);
}

// The voltage to spare is 20 - 2 - 12 = 6 V, and 6 * 4700 / 1000 = 28.2 ms at 1 A. With 14 V
// nothing is left and with 10 V the result is negative; the function returns such values as they
// are, and the page does the refusing.
TEST(SupplyFormulas, InterruptHoldUp) {
  EXPECT_FLOAT_EQ(InterruptHoldUp(20, 2, 12, 1, 4700), 28.2f);
  EXPECT_FLOAT_EQ(InterruptHoldUp(14, 2, 12, 1, 4700), 0);
  EXPECT_LT(InterruptHoldUp(10, 2, 12, 1, 4700), 0);
  EXPECT_FLOAT_EQ(InterruptHoldUp(14.001f, 2, 12, 1, 10), 0);  // rounds to 0
}

// Answers all the questions of pages 31 to 33 but not the closing Y/N, so a test adds "n" to leave
// or "y" for another pass. In CGA mode a key for the explanation has to come first.
const std::string kSpec = SupplyKeys("12", "3", "1", "117", "105", "130", "1");

TEST(TwoDiodeSupplyPage, TextModeResultsAndHandBack) {
  // The x is neither Y nor N: the question ignores it without a bell and takes the n that follows.
  const Outcome o = RunPage(RunQorpow, 31, kSpec + "xn");
  EXPECT_EQ(o.Cells(1, 25, 36), "TWO-DIODE FULL WAVE RECTIFIED SUPPLY");
  EXPECT_EQ(o.Row(2), "This program makes designing full-wave supplies a snap. The design takes into");
  EXPECT_EQ(o.Cells(11, 1, 39), " For a 12 volt, 1 amp power supply:    ");
  ExpectRows(o, 13,
             {
                 " Total secondary voltage = 28.6 volts",
                 " Each half of the secondary = 14.3 volts",
                 " Transformer secondary current = 1.2 amp",
                 " Transformer power rating = 34.3 va",
                 " Recommended capacitance = 7200 ufd",
                 "",
                 " For light loads and high line voltage",
                 " the voltage drop across the regulator",
                 " will be 8.9 volts.",
                 " Another set of values?  (Y/N)",
             });
  EXPECT_EQ(o.screen.bells, 0);
  ASSERT_TRUE(o.handedTo.has_value());
  EXPECT_EQ(*o.handedTo, Program::Qorvex);
  EXPECT_EQ(o.chain.selection, 3);
}

TEST(TwoDiodeSupplyPage, SummaryLineHasItsTrailingSpace) {
  const Outcome o = RunPage(RunQorpow, 31, SupplyKeys("12", "3", "1", "117", "105", "130", "1.5"));
  EXPECT_EQ(o.Cells(11, 1, 38), " For a 12 volt, 1.5 amp power supply: ");
  EXPECT_EQ(o.Row(17), " Recommended capacitance = 32400 ufd");  // 1.8 A, tripled
}

// The script stops before the current, so that field still shows its underscores. Answered fields
// are right-aligned in their width: 12 in five places, 117 in four.
TEST(EnterSupplySpec, PromptsOnTheirRows) {
  const Outcome o = RunPage(RunQorpow, 31, "12{Enter}3{Enter}1{Enter}117{Enter}105{Enter}130{Enter}");
  EXPECT_EQ(o.Row(10), " This program designs a two-diode full");
  ExpectRows(o, 13,
             {
                 " Enter output voltage:    12",
                 " Enter voltage regulator drop:    3",
                 " Enter peak to peak ripple voltage:    1",
                 " Enter nominal line voltage:  117",
                 " Enter low line voltage:  105",
                 " Enter high line voltage:  130",
                 " Enter required current (amps): ____",
             });
  EXPECT_TRUE(o.waitingForKey);
}

// The comparison is strict, so a low line equal to the nominal one is refused. Both voltages are
// then asked again, since either may be the wrong one, and row 17 is blank until the new nominal
// value is in.
TEST(EnterSupplySpec, LowLineNotBelowNominalIsRefused) {
  const Outcome o = RunPage(RunQorpow, 31, "12{Enter}3{Enter}1{Enter}117{Enter}117{Enter}");
  EXPECT_EQ(o.screen.bells, 3);
  EXPECT_EQ(o.Row(22), " Low line voltage must");
  EXPECT_EQ(o.Row(23), " be < nominal line voltage.");
  EXPECT_EQ(o.Row(16), " Enter nominal line voltage: ____");  // asked again
  EXPECT_EQ(o.Row(17), "");
  // The message stays while the pair is asked again; then the high line.
  const Outcome again = RunPage(RunQorpow, 31, "12{Enter}3{Enter}1{Enter}117{Enter}117{Enter}117{Enter}105{Enter}");
  EXPECT_EQ(again.Row(18), " Enter high line voltage: ____");
  EXPECT_EQ(again.Row(22), "");
}

// Here only the high line is asked again; the nominal and low values have already passed their own
// check and stay on the screen.
TEST(EnterSupplySpec, HighLineNotAboveNominalIsRefused) {
  const Outcome o = RunPage(RunQorpow, 31, "12{Enter}3{Enter}1{Enter}117{Enter}105{Enter}117{Enter}");
  EXPECT_EQ(o.screen.bells, 3);
  EXPECT_EQ(o.Row(22), " High line voltage must");
  EXPECT_EQ(o.Row(23), " be > nominal line voltage.");
  EXPECT_EQ(o.Row(17), " Enter low line voltage:  105");
  EXPECT_EQ(o.Row(18), " Enter high line voltage: ____");
}

// Zero gets a single bell and no message, unlike a current that is positive but too small, which
// gets three bells and a reason.
TEST(EnterSupplySpec, ZeroCurrentIsAskedAgain) {
  const Outcome o = RunPage(RunQorpow, 31, SupplyKeys("12", "3", "1", "117", "105", "130", "0"));
  EXPECT_EQ(o.screen.bells, 1);
  EXPECT_EQ(o.Row(19), " Enter required current (amps): ____");
}

TEST(BridgeSupplyPage, Results) {
  const Outcome o = RunPage(RunQorpow, 32, kSpec);
  EXPECT_EQ(o.Cells(1, 25, 26), "BRIDGE FULL-WAVE RECTIFIED");
  ExpectRows(o, 13,
             {
                 " Total secondary voltage = 15.4 volts",
                 " Transformer secondary current = 1.8 amp",
                 " Transformer power rating  27.7 va",
                 " Recommended capacitance = 10800 ufd",
             });
  EXPECT_EQ(o.Row(20), " will be 9.5 volts.");
  EXPECT_EQ(o.Row(21), " Another set of values?  (Y/N)");
}

// The expected lines are the exact text of this page, whose wording differs in places from the
// two-diode and bridge pages. Text shared between the pages would break one of these tests.
TEST(DualOutputSupplyPage, Results) {
  const Outcome o = RunPage(RunQorpow, 33, kSpec + "n");
  EXPECT_EQ(o.Row(10), "");
  ExpectRows(o, 13,
             {
                 " Total secondary voltage = 28.6 ct",
                 " Transformer secondary current = 1.8 amp",
                 " Transformer power rating = 51.5 va",
                 " Recommend capacitance = 10800 ufd",
             });
  EXPECT_EQ(o.Row(20), " will be 8.9 volts");
  EXPECT_EQ(o.Row(21), " Another set of values?  (Y/N)");
  EXPECT_EQ(o.chain.selection, 3);
}

// A nominal line voltage of 9999 left no high line voltage the four-place
// field could take, and a load current below .005 A gave a transformer of
// 0 amps and a 0 ufd capacitor: both are refused with their reason.
TEST(SupplyPages, RefuseEntriesWithNoDesign) {
  const std::string requirements = "5{Enter}3{Enter}1{Enter}";
  // The refusal comes only after the low line is typed. If 9999 were turned down at once, the 100
  // would land in the nominal field and row 16 would not be empty.
  const Outcome nominal = RunPage(RunQorpow, 31, requirements + "9999{Enter}100{Enter}");
  EXPECT_EQ(nominal.screen.bells, 3);
  EXPECT_EQ(nominal.Row(22), " Nominal line voltage must");
  EXPECT_EQ(nominal.Row(23), " be < 9999.");
  EXPECT_EQ(nominal.Row(16), " Enter nominal line voltage: ____");
  const Outcome current = RunPage(RunQorpow, 31, requirements + "117{Enter}105{Enter}130{Enter}.001{Enter}");
  EXPECT_EQ(current.screen.bells, 3);
  EXPECT_EQ(current.Row(22), " Required current must");
  EXPECT_EQ(current.Row(23), " be at least .005 amps.");
  EXPECT_EQ(current.Row(19), " Enter required current (amps): ____");
  // .005 A is the smallest load that works: 1.2 * .005 = .006 rounds to .01 A and gives 60 ufd,
  // while .001 A rounds to 0. The bell count stays at 3, all from the first entry.
  const Outcome taken = RunPage(RunQorpow, 31, requirements + "117{Enter}105{Enter}130{Enter}.001{Enter}.005{Enter}");
  EXPECT_EQ(taken.screen.bells, 3);
  EXPECT_NE(taken.Text().find("Recommended capacitance"), std::string::npos);
  // The leading space matters, since without it "60 ufd" would match as well.
  EXPECT_EQ(taken.Text().find(" 0 ufd"), std::string::npos);
}

TEST(DualOutputSupplyPage, IntroTwoLines) {
  const Outcome o = RunPage(RunQorpow, 33, "");
  EXPECT_EQ(o.Row(10), " This program designs a dual regulated");
  EXPECT_EQ(o.Row(11), " power supply. All voltages in volts.");
  EXPECT_EQ(o.Row(13), " Enter output voltage: _____");
}

TEST(TransformerlessSupplyPage, SuggestsAndComputes) {
  const Outcome asked = RunPage(RunQorpow, 34, "120{Enter}12{Enter}60{Enter}1000{Enter}");
  EXPECT_EQ(asked.Row(19), " The value for C should be .267 uf");
  EXPECT_EQ(asked.Row(20), " Enter the nearest standard value: ____");
  const Outcome o = RunPage(RunQorpow, 34, "120{Enter}12{Enter}60{Enter}1000{Enter}.27{Enter}n");
  ExpectRows(o, 19,
             {
                 " With a capacitor of .27 ufd",
                 " the output voltage will be 12.15 volts",
                 "",
                 " Another set of values?  (Y/N)",
             });
  EXPECT_EQ(o.screen.bells, 0);
  EXPECT_EQ(o.chain.selection, 3);
}

// A design through the page: the suggested capacitor, put back into the
// series circuit (Vout = Vac RL / sqrt(RL^2 + Xc^2)), gives the typed DC
// voltage within 2 %; hundredths of a ufd once suggested .01 for .0133.
TEST(TransformerlessSupplyPage, SuggestedCapacitorMeetsTheTypedVoltage) {
  struct Case {
    const char* keys;
    double vac, vdc, hertz, ohms;
  } cases[] = {{"120{Enter}12{Enter}60{Enter}1000{Enter}", 120, 12, 60, 1000},
               {"220{Enter}9{Enter}50{Enter}20000{Enter}", 220, 9, 50, 20000}};
  for (const Case& c : cases) {
    const Outcome o = RunPage(RunQorpow, 34, c.keys);
    // PrintedPart has to return farads, as the reactance below has no factor for microfarads. For
    // the second case the exact value is about .0065 ufd; shown as .01 it would give 13.8 V
    // instead of 9, far outside the 2 %.
    const double farads = PrintedPart(o.Row(19));
    const double xc = 1 / (6.28318530717959 * c.hertz * farads);
    const double vout = c.vac * c.ohms / std::sqrt(c.ohms * c.ohms + xc * xc);
    EXPECT_NEAR(vout, c.vdc, c.vdc * 0.02) << o.Row(19);
  }
}

// With equal voltages the series capacitor would need no reactance at all, so no finite value
// exists. Both voltages are asked again from row 19.
TEST(TransformerlessSupplyPage, DcNotBelowAcIsRefused) {
  const Outcome o = RunPage(RunQorpow, 34, "120{Enter}120{Enter}");
  EXPECT_EQ(o.screen.bells, 3);
  EXPECT_EQ(o.Row(22), " DC output voltage must be");
  EXPECT_EQ(o.Row(23), " less than the AC line voltage");
  EXPECT_EQ(o.Row(19), " Enter AC voltage: ____");
  EXPECT_EQ(o.Row(20), "");
}

// Enter on an empty field counts as zero. Only this question is repeated, and the suggestion above
// it stays.
TEST(TransformerlessSupplyPage, ZeroStandardValueIsAskedAgain) {
  const Outcome o = RunPage(RunQorpow, 34, "120{Enter}12{Enter}60{Enter}1000{Enter}{Enter}");
  EXPECT_EQ(o.screen.bells, 1);
  EXPECT_EQ(o.Row(19), " The value for C should be .267 uf");
  EXPECT_EQ(o.Row(20), " Enter the nearest standard value: ____");
}

TEST(InterruptTimePage, HoldUpTime) {
  const Outcome o = RunPage(RunQorpow, 35, "20{Enter}2{Enter}12{Enter}1{Enter}4700{Enter}n", 3);
  EXPECT_EQ(o.screen.mode, ScreenMode::Text);  // no screen set-up, not even in EGA mode
  EXPECT_NE(o.Row(1).find(" POWER SUPPLY INTERRUPT TIME "), std::string::npos);
  EXPECT_EQ(o.Row(5), "This program will calculate the amount of time a regulated power supply will");
  EXPECT_EQ(o.Row(9), " Enter unregulated voltage (volts):   20");
  EXPECT_EQ(o.Row(13), " Enter storage capacitor (ufd):   4700");
  EXPECT_EQ(o.Row(15), "This power supply will continue to supply the load with regulated voltage");
  EXPECT_EQ(o.Row(16), "for 28.2 milliseconds after the line voltage has been interrupted.");
  EXPECT_EQ(o.Row(19), " Another set of values?  (Y/N)");
  EXPECT_EQ(o.chain.selection, 3);
}

TEST(InterruptTimePage, ImpossibleDataReEnters) {
  // 14 - 2 - 12 leaves 0 V, so a hold-up time of exactly zero is refused too, not just a negative
  // one. The page then waits for a key before it clears the old answers and starts over.
  const Outcome o = RunPage(RunQorpow, 35, "14{Enter}2{Enter}12{Enter}1{Enter}4700{Enter}");
  EXPECT_EQ(o.screen.bells, 4);
  EXPECT_EQ(o.Row(22), "IMPOSSIBLE DATA");
  EXPECT_EQ(o.Row(23), "Press any key to re-enter data");
  const Outcome again = RunPage(RunQorpow, 35, "14{Enter}2{Enter}12{Enter}1{Enter}4700{Enter}x");
  EXPECT_EQ(again.Row(9), " Enter unregulated voltage (volts): ____");
  EXPECT_EQ(Trimmed(again.Cells(10, 1, 40)), "");
  EXPECT_EQ(again.Row(22), "");
}

TEST(SupplyPages, YesStartsAFreshPass) {
  const Outcome o = RunPage(RunQorpow, 31, kSpec + "y");
  EXPECT_EQ(o.Row(10), " This program designs a two-diode full");
  EXPECT_EQ(o.Row(13), " Enter output voltage: _____");
  // Row 14 held a result line of the first pass, so it shows that the old results are gone.
  EXPECT_EQ(o.Row(14), "");
}

// EGA mode: the graphics screen at every page start, the schematic right of
// the prompts.
TEST(SupplyPages, EgaScreenAtEveryPass) {
  const Outcome first = RunPage(RunQorpow, 31, "", 3);
  EXPECT_EQ(first.screen.mode, ScreenMode::Ega);
  EXPECT_EQ(first.Pixel(438, 220), 11);
  const Outcome second = RunPage(RunQorpow, 31, kSpec + "y", 3);
  EXPECT_EQ(second.screen.mode, ScreenMode::Ega);
  EXPECT_EQ(second.Pixel(438, 220), 11);
  EXPECT_EQ(second.Row(13), " Enter output voltage: _____");
  EXPECT_EQ(CellText(second.screen, 16, 48, 4), "E in");
}

// CGA mode: the explanation on the text screen with border 0, then the
// drawing screen for the schematic and the questions.
TEST(SupplyPages, CgaExplanationThenDrawingScreen) {
  const Outcome text = RunPage(RunQorpow, 32, "", 2);
  EXPECT_EQ(text.screen.mode, ScreenMode::Text);
  EXPECT_EQ(text.screen.border, 0);
  EXPECT_EQ(text.Row(10), "Press any key to continue");
  const Outcome cga = RunPage(RunQorpow, 32, "x", 2);
  EXPECT_EQ(cga.screen.mode, ScreenMode::Cga);
  EXPECT_EQ(cga.screen.cgaBackground, 8);
  EXPECT_EQ(cga.Row(1), "  BRIDGE FULL-WAVE RECTIFIED");
  EXPECT_EQ(cga.Row(10), " This program designs a bridge full-wave");
  EXPECT_EQ(cga.Pixel(93, 40), 3);  // the bridge
  // The next pass goes back to the text screen for its explanation.
  const Outcome next = RunPage(RunQorpow, 32, "x" + kSpec + "y", 2);
  // find counts from 0, so 24 is column 25, where the text-mode title starts.
  EXPECT_EQ(next.screen.mode, ScreenMode::Text);
  EXPECT_EQ(next.Row(1).find("BRIDGE FULL-WAVE RECTIFIED"), 24u);
}

// Pixel takes x and y, CellText a row, a column and a length. The points expected to be 0 matter
// as much as the coloured ones: they catch a line drawn too long or a box that got filled.
TEST(SupplySchematics, TwoDiode) {
  const Screen ega = Drawn(3, DrawTwoDiodeEga);
  EXPECT_EQ(ega.Pixel(438, 240), 11);  // core lines
  EXPECT_EQ(ega.Pixel(438, 241), 0);
  EXPECT_EQ(ega.Pixel(444, 243), 11);
  EXPECT_EQ(ega.Pixel(470, 222), 14);  // centre tap
  EXPECT_EQ(ega.Pixel(485, 205), 11);  // D1 triangle
  EXPECT_EQ(ega.Pixel(491, 246), 11);  // D2 bar
  EXPECT_EQ(ega.Pixel(530, 200), 11);  // regulator box
  EXPECT_EQ(ega.Pixel(545, 200), 0);
  EXPECT_EQ(ega.Pixel(496, 220), 14);
  EXPECT_EQ(ega.Pixel(585, 202), 14);  // output
  EXPECT_EQ(CellText(ega, 15, 68, 3), "reg");
  const Screen cga = Drawn(2, DrawTwoDiodeCga);
  EXPECT_EQ(cga.Pixel(69, 40), 1);
  EXPECT_EQ(cga.Pixel(97, 22), 3);
  EXPECT_EQ(cga.Pixel(148, 30), 3);
  EXPECT_EQ(cga.Pixel(120, 24), 2);
  EXPECT_EQ(cga.Pixel(210, 24), 2);
  EXPECT_EQ(CellText(cga, 4, 20, 3), "reg");
}

TEST(SupplySchematics, Bridge) {
  const Screen ega = Drawn(3, DrawBridgeEga);
  EXPECT_EQ(ega.Pixel(438, 243), 11);  // both core lines to 243
  EXPECT_EQ(ega.Pixel(477, 230), 11);  // bridge box
  EXPECT_EQ(ega.Pixel(483, 230), 0);
  // The two-diode drawing has its centre tap at this very point, so a lead carried over from there
  // would show up here.
  EXPECT_EQ(ega.Pixel(470, 222), 0);   // no centre tap
  EXPECT_EQ(ega.Pixel(500, 248), 14);  // negative output to ground
  EXPECT_EQ(ega.Pixel(500, 253), 14);
  EXPECT_EQ(CellText(ega, 13, 58, 6), "bridge");
  const Screen cga = Drawn(2, DrawBridgeCga);
  EXPECT_EQ(cga.Pixel(93, 40), 3);
  EXPECT_EQ(cga.Pixel(148, 20), 3);
  EXPECT_EQ(cga.Pixel(113, 54), 2);
  EXPECT_EQ(cga.Pixel(215, 24), 2);
  EXPECT_EQ(CellText(cga, 3, 20, 3), "reg");
}

TEST(SupplySchematics, DualOutput) {
  const Screen ega = Drawn(3, DrawDualOutputEga);
  EXPECT_EQ(ega.Pixel(477, 230), 11);  // bridge
  EXPECT_EQ(ega.Pixel(530, 200), 11);  // plus regulator
  EXPECT_EQ(ega.Pixel(530, 245), 11);  // minus regulator, 43 pixels lower
  // The minus output lies at 202 + 43 = 245, in step with its regulator; moving one without the
  // other breaks the pair.
  EXPECT_EQ(ega.Pixel(585, 202), 14);
  EXPECT_EQ(ega.Pixel(585, 245), 14);
  EXPECT_EQ(ega.Pixel(570, 310), 14);  // common ground
  EXPECT_EQ(CellText(ega, 18, 75, 6), "-E out");
  EXPECT_EQ(CellText(ega, 22, 74, 6), "common");
  const Screen cga = Drawn(2, DrawDualOutputCga);
  EXPECT_EQ(cga.Pixel(93, 40), 3);
  EXPECT_EQ(cga.Pixel(148, 60), 3);
  EXPECT_EQ(cga.Pixel(150, 42), 2);
  EXPECT_EQ(CellText(cga, 9, 30, 3), "- V");
}

TEST(SupplySchematics, Transformerless) {
  const Screen ega = Drawn(3, DrawTransformerlessEga);
  EXPECT_EQ(ega.Pixel(403, 240), 11);
  EXPECT_EQ(ega.Pixel(450, 222), 14);
  EXPECT_EQ(ega.Pixel(450, 254), 14);
  EXPECT_EQ(ega.Pixel(395, 228), 14);
  EXPECT_EQ(CellText(ega, 15, 50, 6), "Bridge");
  const Screen cga = Drawn(2, DrawTransformerlessCga);
  EXPECT_EQ(cga.Pixel(93, 40), 3);
  EXPECT_EQ(cga.Pixel(150, 22), 2);
  EXPECT_EQ(cga.Pixel(150, 54), 2);
  EXPECT_EQ(CellText(cga, 5, 23, 4), "LOAD");
}

}  // namespace
