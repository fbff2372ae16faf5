// The active filter pages typed through their entry fields: the refusals,
// the tables, the loops over C1 and over the twin tee's questions, the
// re-evaluation of the Butterworth-Thompson design, and the hand-back to
// the launcher's active filter submenu.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "active/qoract.h"
#include "tests/support/scenario.h"

namespace {

// Ended by the calculator: the module stored 2 and started the launcher.
void ExpectHandedBackToSubmenu(const Outcome& out) {
  // A failed ASSERT_TRUE returns from this helper alone, before the optional is dereferenced
  // below. The calling test then carries on with its next line, and the screen text printed with
  // the failure shows where the page stopped.
  ASSERT_TRUE(out.handedTo.has_value()) << out.Text();
  EXPECT_EQ(*out.handedTo, Program::Qorvex);
  // Selection 2 is what separates a finished page from one left with Esc in an entry field: both
  // start Qorvex, but the Esc case stores 9.
  EXPECT_EQ(out.chain.selection, 2);
}

// Two results side by side, the second from column 21.
std::string Columns(std::string left, std::string_view right) {
  // Taking left by value lets it be padded in place. " R1 = 10 KilOhms" has 16 characters and gets
  // 4 blanks; a text longer than 20 would be cut, so keep left-hand results within that width.
  left.resize(20, ' ');
  return left + std::string(right);
}

constexpr std::string_view kWaitAnyKey = " Any key to return to Active Filter Menu";

// ---------------------------------------------------------------------------
// Code 21

constexpr std::string_view kBandpassInputs = "5{Enter}1000{Enter}100{Enter}";

// The limit is strict: 500 Hz is exactly half of 1000 Hz and is refused. The page then goes back
// to the center frequency, not just the bandwidth, so a script that continues after a refusal has
// to type both again.
TEST(ActiveBandpassPage, BandwidthOfHalfTheCenterFrequencyIsRefusedWithThreeBells) {
  const Outcome out = RunPage(RunQoract, 21, "5{Enter}1000{Enter}500{Enter}");
  EXPECT_TRUE(out.waitingForKey);
  EXPECT_EQ(out.screen.bells, 3);
  ExpectRows(out, 12,
             {
                 " Bandwidth must be less than",
                 " 1/2 the center frequency",
                 " Enter center frequency (hz): ________",
             });
  EXPECT_EQ(out.Row(21), "");
}

TEST(ActiveBandpassPage, FirstDesignTableForTenPercentBandwidth) {
  // The refused pair and a valid pair go through one run, so the bell count must stay at the 3 of
  // the refusal. 499 Hz is the largest whole bandwidth under half of 1000 Hz.
  const Outcome out = RunPage(RunQoract, 21, "5{Enter}1000{Enter}500{Enter}1000{Enter}499{Enter}");
  EXPECT_EQ(out.screen.bells, 3);  // 499 passes
  EXPECT_EQ(out.Row(12), " Filter component values are:");

  const Outcome t = RunPage(RunQoract, 21, kBandpassInputs);
  EXPECT_EQ(t.screen.bells, 0);
  ExpectRows(t, 12, {" Filter component values are:", " C 1 = 1  Nanofarads", " C 2 = .5  Nanofarads"});
  // R4 and R5 are not standard values: three digits (whole kilohms put
  // the gain K 2 % off).
  ExpectRows(t, 18,
             {
                 " R 4 = 53.1 KilOhms",
                 " R 5 = 46.9 KilOhms",
                 " Center frequency = 1000 hz",
                 " Bandwidth = 100 hz",
                 " Resistors = 5 %",
                 " Another set of values (y/n)",
             });
}

// The first table needs no key and each y brings the next C1, so n presses show design n + 1.
// Seven presses reach the eighth table, which still asks; eight reach the ninth and last, where
// the question gives way to the wait line. Each RunPage call replays the page from its first
// entry, hence the repeated input string.
TEST(ActiveBandpassPage, NineStandardC1ValuesEndWithWaitAnyKey) {
  const std::string keys = std::string(kBandpassInputs) + "y";
  Outcome out = RunPage(RunQoract, 21, keys);
  EXPECT_EQ(out.Row(13), " C 1 = 10  Nanofarads");
  EXPECT_EQ(out.Row(15), " R 1 = 33 KilOhms");
  // R4 reads the same as in the first table, although C1 went from 1 to 10 nF: this pair does not
  // move with the capacitor.
  EXPECT_EQ(out.Row(18), " R 4 = 53.1 KilOhms");

  out = RunPage(RunQoract, 21, std::string(kBandpassInputs) + "yyyyyyy");
  // The unit changes at 1000 nF. C2 follows it to .5 Microfarads, still half of C1 as in the first
  // table.
  EXPECT_EQ(out.Row(13), " C 1 = 1  Microfarads");
  EXPECT_EQ(out.Row(14), " C 2 = .5  Microfarads");
  EXPECT_EQ(out.Row(23), " Another set of values (y/n)");

  out = RunPage(RunQoract, 21, std::string(kBandpassInputs) + "yyyyyyyy");
  EXPECT_EQ(out.Row(13), " C 1 = 10  Microfarads");
  EXPECT_EQ(out.Row(14), " C 2 = 5  Microfarads");
  EXPECT_EQ(out.Row(23), kWaitAnyKey);
  EXPECT_TRUE(out.waitingForKey);

  // Esc is an ordinary key at the final wait: it gives selection 2 here, whereas in an entry field
  // it gives 9.
  out = RunPage(RunQoract, 21, std::string(kBandpassInputs) + "yyyyyyyy{Esc}");
  ExpectHandedBackToSubmenu(out);
}

TEST(ActiveBandpassPage, NoAtTheQuestionReturnsWithoutWaiting) {
  // The x is neither y nor n and is ignored, and the n after it ends the page at once. The
  // question is still on row 23 at the hand-over, which shows that no wait line replaced it.
  const Outcome out = RunPage(RunQoract, 21, std::string(kBandpassInputs) + "xn");
  ExpectHandedBackToSubmenu(out);
  EXPECT_EQ(out.Row(23), " Another set of values (y/n)");
}

TEST(ActiveBandpassPage, EscInAFieldLeavesForTheMainMenu) {
  const Outcome out = RunPage(RunQoract, 21, "5{Enter}{Esc}");
  ASSERT_TRUE(out.handedTo.has_value());
  EXPECT_EQ(*out.handedTo, Program::Qorvex);
  EXPECT_EQ(out.chain.selection, 9);
}

TEST(ActiveBandpassPage, EgaTableLeavesTheSchematicStanding) {
  // The last argument picks the display: 3 gives the EGA screen and 2 the CGA one. The C1 text is
  // exactly 20 characters long, so the comparison stops there and leaves out whatever the
  // schematic puts further right on that row.
  const Outcome out = RunPage(RunQoract, 21, kBandpassInputs, 3);
  EXPECT_EQ(out.screen.mode, ScreenMode::Ega);
  EXPECT_EQ(out.Row(13).substr(0, 20), " C 1 = 1  Nanofarads");
  // These two pixels and the letter below are samples of the drawing taken after the table is
  // written. A table that cleared the full width of its rows would wipe them out.
  EXPECT_EQ(out.Pixel(480, 230), 15);  // op-amp corner
  EXPECT_EQ(out.Pixel(425, 232), 14);  // foot of R3
  EXPECT_EQ(out.At(15, 72).ch, 'E');
}

TEST(ActiveBandpassPage, CgaPageWaitsThenDrawsAboveItsShortExplanation) {
  // With display 2 the page first stops on a text screen and draws after a key. That key is used
  // up by the wait, which is why the CGA scripts in these tests begin with an x ahead of their
  // first entry.
  Outcome out = RunPage(RunQoract, 21, "", 2);
  EXPECT_EQ(out.screen.mode, ScreenMode::Text);
  EXPECT_EQ(out.Row(8), "Press any key to continue");
  out = RunPage(RunQoract, 21, "x", 2);
  EXPECT_EQ(out.screen.mode, ScreenMode::Cga);
  EXPECT_EQ(out.Row(1), "     Active   Bandpass   Filters");
  EXPECT_EQ(out.Row(12), " This program designs a bandpass");
  EXPECT_EQ(out.Row(21), " Enter resistor tolerance (%): __");
}

// ---------------------------------------------------------------------------
// Code 22

constexpr std::string_view kStateVariableInputs = "1{Enter}5{Enter}1000{Enter}6{Enter}5{Enter}";

// The suggestion agrees with 1 / (2 pi f R) for the 100 K resistors of the table: at 1000 Hz that
// is 1.59 nF. The typed 1.5, not the suggestion, is what C1 and C2 show afterwards.
TEST(StateVariablePage, SuggestedCapacitorThenTheTable) {
  Outcome out = RunPage(RunQoract, 22, kStateVariableInputs);
  // An accepted entry is set against the right end of its field, so the expected rows carry blanks
  // before the number.
  EXPECT_EQ(out.Row(16), " Unity gain bandwidth (741=1Mhz):   1");
  ExpectRows(out, 20,
             {
                 " Enter desired Q:        5",
                 " The capacitors should have a value",
                 " of about 1.59 nfd",
                 " Enter nearest standard value: _______",
             });

  out = RunPage(RunQoract, 22, std::string(kStateVariableInputs) + "1.5{Enter}");
  EXPECT_EQ(out.Row(13), " Filter component values are:");
  EXPECT_EQ(out.Row(15), " R 2 = 100 Kilohms");
  EXPECT_EQ(out.Row(17), " R 4 = 100 Kilohms");
  EXPECT_EQ(out.Row(19), " C 1 = 1.5 nfd");
  EXPECT_EQ(out.Row(20), " C 2 = 1.5 nfd");
  EXPECT_EQ(out.Row(23), kWaitAnyKey);
  out = RunPage(RunQoract, 22, std::string(kStateVariableInputs) + "1.5{Enter} ");
  ExpectHandedBackToSubmenu(out);
}

TEST(StateVariablePage, EntriesThatLeaveNoCircuitAreAskedAgain) {
  // From half the op amp's bandwidth on no Q gives a positive R5: the
  // center frequency itself is refused, and asked again on its row.
  Outcome out = RunPage(RunQoract, 22, "1{Enter}5{Enter}500000{Enter}");
  // With 1 MHz entered as the bandwidth, 500000 Hz is exactly half of it, so this pins the limit
  // itself as refused.
  EXPECT_EQ(out.screen.bells, 1);
  EXPECT_EQ(out.Row(18), " Enter center frequency (hz): ________");
  EXPECT_EQ(out.Row(21), " The op amp is too slow: keep the");
  // The message row begins with a blank, so its color is read from column 2, the first letter.
  EXPECT_EQ(out.At(21, 2).fg, 14);
  EXPECT_EQ(out.Row(22), " frequency below half its bandwidth.");
  out = RunPage(RunQoract, 22, "1{Enter}5{Enter}500000{Enter}1000{Enter}");
  EXPECT_EQ(out.Row(19), " Enter gain in dB: ________");
  EXPECT_EQ(out.Row(21), "");  // the message goes once the entry is taken

  // A Q too low for the op amp at 400 kHz, then one that serves.
  const std::string fast = "1{Enter}5{Enter}400000{Enter}6{Enter}";
  // 400000 Hz is below the half-bandwidth limit and passes the frequency check, so the refusal can
  // come from the Q entry alone. Its message then stands on row 21, directly under the question.
  out = RunPage(RunQoract, 22, fast + ".5{Enter}");
  EXPECT_EQ(out.Row(20), " Enter desired Q: ________");
  EXPECT_EQ(out.Row(21), " The op amp is too slow for this");
  out = RunPage(RunQoract, 22, fast + ".5{Enter}5{Enter}");
  EXPECT_EQ(out.Row(21), " The capacitors should have a value");
  EXPECT_EQ(out.Row(22).substr(0, 9), " of about");

  // A capacitor that leaves R3 below 1 ohm.
  out = RunPage(RunQoract, 22, std::string(kStateVariableInputs) + "9999999{Enter}");
  // 9999999 fills the seven places of the field. As nanofarads it is about 10 mF, whose reactance
  // at 1000 Hz is near .016 ohm, far below the 1 ohm limit. The prompt returns on its own row and
  // the suggestion above it must survive, since the user still needs it for the next try.
  EXPECT_EQ(out.Row(23), " Enter nearest standard value: _______");
  EXPECT_EQ(out.Row(24), " Too large: R3 would be below 1 Ohm.");
  EXPECT_EQ(out.Row(22), " of about 1.59 nfd");
}

// ---------------------------------------------------------------------------
// Code 23

TEST(MultipleFeedbackPage, QAboveTenIsAskedAgainOnRow17) {
  // The limit includes 10: 11 rings once and leaves row 18 blank, while 10 moves on to the
  // tolerance question there.
  Outcome out = RunPage(RunQoract, 23, "11{Enter}");
  EXPECT_EQ(out.screen.bells, 1);
  EXPECT_EQ(out.Row(17), " Enter desired Q: __");
  EXPECT_EQ(out.Row(18), "");
  out = RunPage(RunQoract, 23, "11{Enter}10{Enter}");
  EXPECT_EQ(out.Row(18), " Enter resistor tolerance (%): __");
}

TEST(MultipleFeedbackPage, VerdictOnThe741) {
  // At Q 10 the required frequency comes out as 100 times the center frequency. 10001 Hz needs
  // 1000100 Hz, just over the 1 MHz of a 741, and 10000 Hz needs exactly 1000000 Hz, which still
  // counts as enough. The two runs sit on either side of that limit.
  Outcome out = RunPage(RunQoract, 23, "10{Enter}5{Enter}6{Enter}10001{Enter}");
  EXPECT_EQ(out.Row(13), " For a bandpass frequency of 10001 hz");
  EXPECT_EQ(out.Row(15), " frequency of at least 1000100 hz");
  EXPECT_EQ(out.Row(16), " You MAY NOT use a 741 OP amp.");
  out = RunPage(RunQoract, 23, "10{Enter}5{Enter}6{Enter}10000{Enter}");
  EXPECT_EQ(out.Row(15), " frequency of at least 1000000 hz");
  EXPECT_EQ(out.Row(16), " You MAY use a 741 OP amp.");
  EXPECT_EQ(out.Row(19), " of about 1.59 Nanofarads");  // three digits, not 2
  EXPECT_EQ(out.Row(21), " Enter nearest standard value: _____");
}

TEST(MultipleFeedbackPage, TableAndTheCapacitorThatLeavesNoR2) {
  Outcome out = RunPage(RunQoract, 23, "5{Enter}5{Enter}6{Enter}1000{Enter}15{Enter}");
  EXPECT_EQ(out.Row(13), " Filter component values are:");
  EXPECT_EQ(out.Row(15).substr(0, 6), " R 1 =");
  EXPECT_EQ(out.Row(18), " C 1 = 15 Nanofarads");
  EXPECT_EQ(out.Row(23), kWaitAnyKey);

  // A capacitor that leaves a resistor below 1 ohm is asked again.
  out = RunPage(RunQoract, 23, "1{Enter}5{Enter}1{Enter}1000000{Enter}99999{Enter}");
  // The entries before the capacitor have to pass their own checks first: 1 dB is a gain of 1.12,
  // under the 2 x Q^2 = 2 that a Q of 1 allows. At 1 MHz the 99999 nF then has a reactance of
  // about .0016 ohm, while the 1 nF typed next has about 159 ohms and gives a table.
  ExpectRows(out, 21,
             {
                 " Enter nearest standard value: _____",
                 " This capacitor is too large: a",
                 " resistor would be below 1 Ohm.",
             });
  out = RunPage(RunQoract, 23, "1{Enter}5{Enter}1{Enter}1000000{Enter}99999{Enter}1{Enter}");
  EXPECT_EQ(out.Row(13), " Filter component values are:");
}

TEST(MultipleFeedbackPage, GainOfTwiceQSquaredOrMoreIsAskedAgain) {
  // Q 2 and 20 dB: the gain R3 / 2 R1 of this circuit stays below
  // 2 Q^2 = 8 (18.06 dB), beyond it R2 would be negative.
  Outcome out = RunPage(RunQoract, 23, "2{Enter}5{Enter}20{Enter}");
  // In numbers, 20 dB is a gain of 10 and is refused against 8; the 18 dB typed next is 7.94 and
  // passes.
  EXPECT_EQ(out.screen.bells, 1);
  EXPECT_EQ(out.Row(19), " Enter gain in dB: __");
  EXPECT_EQ(out.Row(21), " Too much gain for this Q: it must");
  EXPECT_EQ(out.Row(22), " be below 18.06 dB (2 x Q^2).");
  out = RunPage(RunQoract, 23, "2{Enter}5{Enter}20{Enter}18{Enter}");
  EXPECT_EQ(out.Row(20), " Enter center frequency (hz): _______");
  EXPECT_EQ(out.Row(21), "");
  // A Q of .7 or less leaves no gain above 0 dB at all.
  out = RunPage(RunQoract, 23, ".7{Enter}");
  // 2 x Q^2 is .98 for a Q of .7, a limit below 0 dB, and 1.28 for .8, about 2.1 dB. Refusing at
  // the Q question keeps the user from reaching a gain question that has no valid answer above 0
  // dB.
  EXPECT_EQ(out.Row(17), " Enter desired Q: __");
  EXPECT_EQ(out.Row(18), " Q must be above .71: no gain above");
  out = RunPage(RunQoract, 23, ".7{Enter}.8{Enter}");
  EXPECT_EQ(out.Row(18), " Enter resistor tolerance (%): __");
  EXPECT_EQ(out.Row(19), "");
}

// ---------------------------------------------------------------------------
// Code 24

TEST(WienBridgePage, RefusalAdviceAndTable) {
  // Same strict half-frequency limit and three bells as on the bandpass page, and again the center
  // frequency is the question that comes back.
  Outcome out = RunPage(RunQoract, 24, "5{Enter}1000{Enter}500{Enter}");
  EXPECT_EQ(out.screen.bells, 3);
  EXPECT_EQ(out.Row(16), " Bandwidth must be less than");
  EXPECT_EQ(out.Row(19), " Enter center frequency (hz): _______");

  // The two runs differ by 1 Hz of bandwidth and pin where the advice changes at a 1000 Hz center:
  // 100 Hz still gives HIGH, 101 Hz gives LOW.
  out = RunPage(RunQoract, 24, "5{Enter}1000{Enter}100{Enter}");
  EXPECT_EQ(out.Row(20), " near the HIGH end of the range.");
  EXPECT_EQ(out.Row(22), " Enter R1 (Kilohms): _____");
  out = RunPage(RunQoract, 24, "5{Enter}1000{Enter}101{Enter}");
  EXPECT_EQ(out.Row(20), " near the LOW end of the range.");

  // The capacitor question follows R1 because the range it offers is shown after that entry. The
  // 15 typed in the next run lies just under the 15.9 nF upper end.
  out = RunPage(RunQoract, 24, "5{Enter}1000{Enter}100{Enter}470{Enter}");
  EXPECT_EQ(out.Row(17), " to 15.9 Nanofarad.");
  EXPECT_EQ(out.Row(19), " Enter the nearest standard value: _____");
  out = RunPage(RunQoract, 24, "5{Enter}1000{Enter}100{Enter}470{Enter}15{Enter}");
  ExpectRows(out, 16,
             {
                 " Center frequency = 1000 hz",
                 " Notch bandwidth = 100 hz",
                 " R1 =  470  Kilohms",
                 " R2 =  16  Kilohms",
             });
  // Picked in ohms: 8.2 K, where the kilohm pick lost the series (8).
  EXPECT_EQ(out.Row(20), " RF =  8.2  Kilohms");
  EXPECT_EQ(out.Row(22), " C  = 15  Nanofarads");
  EXPECT_EQ(out.Row(23), kWaitAnyKey);
}

// ---------------------------------------------------------------------------
// Code 25

constexpr std::string_view kTwinTeeInputs = "5{Enter}1000{Enter}.01{Enter}";

// The 22.508 K base equals the square root of 2 divided by 2 pi f C: 15.915 K x 1.4142 at 1000 Hz
// and .01 ufd. Its .2 multiple, 4.502 K, lies almost midway between 4.3 and 4.7, so even a small
// change in the base or the rounding can turn R7 over.
TEST(TwinTeePage, TableOfEightResistorsAndThreeCapacitors) {
  const Outcome out = RunPage(RunQoract, 25, kTwinTeeInputs);
  ExpectRows(out, 14,
             {
                 " For a notch frequency of 1000 hz",
                 " and a value of C1/C2 of .01 ufd",
                 " the component values are:",
             });
  // Each resistor from its own exact value, 22.508 K times 1, 10, 100,
  // 1.5, .2 and .1 (rounding the base to 23 K first gave 24, 240, 2400, 36,
  // 5 and 2).
  ExpectRows(out, 17,
             {
                 " R1 & R2= 22 K Ohm        R8= 2.2 K Ohm",
                 " R3 & R4= 220 K Ohm  C1 & C2= .01 ufd",
                 "      R5= 2200 K Ohm      C3= 7 nfd",
                 "      R6= 33 K Ohm        C4= 100 pfd",
                 "      R7= 4.7 K Ohm",
                 " Another value for C1 and C2 (y/n)?",
             });
}

// Neither x nor Enter answers the question; the y after them opens the capacitance field. This
// loop keeps tolerance and frequency and redoes the table. With 1 ufd the base is a hundredth of
// the earlier one, 225 ohms, so R1 and R2 become 220 and print without the K.
TEST(TwinTeePage, InnerLoopAsksTheCapacitanceOnRow23) {
  Outcome out = RunPage(RunQoract, 25, std::string(kTwinTeeInputs) + "x{Enter}y");
  EXPECT_EQ(out.Row(23), " Capacitance for C1 - C2 (ufd): _____");
  out = RunPage(RunQoract, 25, std::string(kTwinTeeInputs) + "y1{Enter}");
  EXPECT_EQ(out.Row(15), " and a value of C1/C2 of 1 ufd");
  EXPECT_EQ(out.Row(17).substr(0, 19), " R1 & R2= 220 Ohm  ");
}

TEST(TwinTeePage, OuterLoopStartsAgainOrReturns) {
  Outcome out = RunPage(RunQoract, 25, std::string(kTwinTeeInputs) + "n");
  EXPECT_EQ(out.Row(22), " Change the notch frequency (y/n)?");
  // After n at the inner question, z is ignored by the outer one and y restarts the whole page.
  // Tolerance is asked again too, not the frequency alone.
  out = RunPage(RunQoract, 25, std::string(kTwinTeeInputs) + "nzy");
  EXPECT_EQ(out.Row(1).find("Twin Tee Notch Filters"), 29u);
  EXPECT_EQ(out.Row(14), " Enter resistor tolerance (%): __");
  // The capital N checks that case does not matter at the question.
  out = RunPage(RunQoract, 25, std::string(kTwinTeeInputs) + "nN");
  ExpectHandedBackToSubmenu(out);
}

TEST(TwinTeePage, CapacitanceThatLeavesAResistorBelowOneOhmIsAskedAgain) {
  // R8 is the .1 multiple, the smallest of the set, so testing it covers the other resistors. At
  // 99999 Hz and 99999 ufd the base is about .00002 ohm. With .001 ufd it is 2.25 K, which gives
  // the 2.2 K of the accepted table.
  Outcome out = RunPage(RunQoract, 25, "5{Enter}99999{Enter}99999{Enter}");
  EXPECT_EQ(out.Row(16), " Capacitance for C1 - C2 (ufd): _____");
  EXPECT_EQ(out.Row(17), " Too large: R8 would be below 1 Ohm.");
  EXPECT_EQ(out.screen.bells, 1);
  out = RunPage(RunQoract, 25, "5{Enter}99999{Enter}99999{Enter}.001{Enter}");
  EXPECT_EQ(out.Row(14), " For a notch frequency of 99999 hz");
  EXPECT_EQ(out.Row(17).substr(0, 19), " R1 & R2= 2.2 K Ohm");
  // The second capacitance stands on row 23, its message on row 24.
  out = RunPage(RunQoract, 25, "5{Enter}99999{Enter}.001{Enter}y99999{Enter}");
  // The inner loop has its own field position, so a refusal there must bring back row 23 and not
  // the row 16 of the first pass.
  EXPECT_EQ(out.Row(23), " Capacitance for C1 - C2 (ufd): _____");
  EXPECT_EQ(out.Row(24), " Too large: R8 would be below 1 Ohm.");
}

TEST(TwinTeePage, RightHandColumnMovesWhereTheLeftOneNeedsTheRoom) {
  // 20 Hz with .01 ufd: R3 and R4 of 12000 K and R5 of 120000 K run past
  // column 20; the right-hand column stands one column past the widest.
  Outcome out = RunPage(RunQoract, 25, "10{Enter}20{Enter}.01{Enter}");
  // The R5 text is 22 characters wide, so after one blank the right-hand block starts at column 24
  // on each line. R8, C3 and C4 carry five more blanks to line up their equals signs with that of
  // C1 & C2.
  ExpectRows(out, 17,
             {
                 " R1 & R2= 1200 K Ohm        R8= 120 K Ohm",
                 " R3 & R4= 12000 K Ohm  C1 & C2= .01 ufd",
                 "      R5= 120000 K Ohm      C3= 7 nfd",
                 "      R6= 1800 K Ohm        C4= 100 pfd",
             });
  // The CGA grid has 40 columns: each right-hand line then stands just past
  // its own neighbour.
  out = RunPage(RunQoract, 25, "x10{Enter}20{Enter}.01{Enter}", 2);
  // The shared column would not fit here: the R8 line would come to 41 characters. Set after its
  // own 20-character neighbour it takes 39.
  ExpectRows(out, 17,
             {
                 " R1 & R2= 1200 K Ohm      R8= 120 K Ohm",
                 " R3 & R4= 12000 K Ohm C1 & C2= .01 ufd",
                 "      R5= 120000 K Ohm      C3= 7 nfd",
             });
  // The rows for R6 and R7 are not in the table above, so this loop is what holds them to the
  // screen width.
  for (int row = 17; row <= 21; ++row) EXPECT_LE(out.Row(row).size(), 40u) << row;
}

// ---------------------------------------------------------------------------
// Code 26

constexpr std::string_view kLowPass1Inputs = "n5{Enter}1{Enter}1{Enter}1000{Enter}";

// The drift question comes before the first entry field, so each script for this page starts with
// its answer: n goes straight to the entries, y takes two drift values first.
TEST(LowPass1Page, DriftQuestionThenTheC1Suggestion) {
  Outcome out = RunPage(RunQoract, 26, "");
  EXPECT_EQ(out.Row(20), " Change these values (y/n)");
  out = RunPage(RunQoract, 26, kLowPass1Inputs);
  EXPECT_EQ(out.Row(20), " C1 should be about 3.18 Nanofarads");
  EXPECT_EQ(out.Row(21), " Enter next larger standard value: _____");
  // Other drift values move the largest total resistance and with it C1.
  out = RunPage(RunQoract, 26, "y10{Enter}2{Enter}5{Enter}1{Enter}1{Enter}1000{Enter}");
  // The four entries after the drift values are the same as before, so the drop from 3.18 to 1.59
  // nF comes from the drift values alone.
  EXPECT_EQ(out.Row(20), " C1 should be about 1.59 Nanofarads");
}

TEST(LowPass1Page, C1AndC2AgainstTheirSuggestionsThenTheDesignLoop) {
  // The C2 suggestion is PSI^2 x C1, which with a PSI of 1 is simply the accepted 3.3.
  const std::string keys = std::string(kLowPass1Inputs) + "3.18{Enter}3.3{Enter}";
  Outcome out = RunPage(RunQoract, 26, keys);
  EXPECT_EQ(out.screen.bells, 1);  // 3.18 is not larger than 3.18
  ExpectRows(out, 20,
             {
                 " C2 should be about 3.3 Nanofarads",
                 " but not less than 1 nf.",
                 " Enter next lowest standard value: _____",
             });

  // 3.3 is not lower, .5 is below 1 nF, 2.2 makes R1 + R2 too large.
  out = RunPage(RunQoract, 26, keys + "3.3{Enter}.5{Enter}2.2{Enter}");
  // One bell comes from the 3.18 in keys and one each from 3.3 and .5. The 2.2 passes both C2
  // checks and rings nothing, but it sends the user back to C1 with a new prompt.
  EXPECT_EQ(out.screen.bells, 3);
  EXPECT_EQ(out.Row(20), " C1 ( 3.3 ) is too small");
  EXPECT_EQ(out.Row(21), " Enter next larger value: _____");
  // On the way back the new C1 must be larger than the old one, so repeating 3.3 rings the second
  // bell and the prompt stays.
  out = RunPage(RunQoract, 26, keys + "2.2{Enter}3.3{Enter}");
  EXPECT_EQ(out.screen.bells, 2);
  EXPECT_EQ(out.Row(20), " C1 ( 3.3 ) is too small");

  // A larger C1 makes room for a larger C2, and that lowers the resistor sum. With PSI 1, 2 / (2
  // pi f C2) is about 145 K for 2.2 nF but 68 K for 4.7 nF; the printed 56 K and 9.1 K are
  // standard picks near the two parts of the latter.
  out = RunPage(RunQoract, 26, keys + "2.2{Enter}10{Enter}4.7{Enter}");
  EXPECT_EQ(out.Row(13), " For a 1000 hz low pass filter");
  EXPECT_EQ(out.Row(14), " the component values are:");
  EXPECT_EQ(out.Row(16), " R1= 56 K Ohms");
  // Picked in ohms (9.1 K, not 9 K); the capacitors as typed (4.7, not
  // whole nanofarads).
  ExpectRows(out, 17, {" R2= 9.1 K Ohms", " C1= 10 Nanofarads", " C2= 4.7 Nanofarads"});
  EXPECT_EQ(out.Row(23), kWaitAnyKey);
}

TEST(LowPass1Page, C2AbovePsiSquaredTimesC1IsRefusedWithAMessage) {
  // C1 is 3.296 here, so PSI^2 x C1 is 3.296 too, but the suggestion shows three digits, 3.3. An
  // entry of 3.299 is lower than the figure on the screen and still above the exact limit, the
  // narrow gap this message covers. 3.2 is below both.
  const std::string keys = std::string(kLowPass1Inputs) + "3.296{Enter}3.299{Enter}";
  Outcome out = RunPage(RunQoract, 26, keys);
  EXPECT_EQ(out.screen.bells, 1);
  EXPECT_EQ(out.Row(23), " C2 must be below PSI^2 x C1.");
  EXPECT_EQ(out.At(23, 2).fg, 14);
  EXPECT_EQ(out.Row(22), " Enter next lowest standard value: _____");
  out = RunPage(RunQoract, 26, keys + "3.2{Enter}");
  EXPECT_EQ(out.Row(13), " For a 1000 hz low pass filter");
}

TEST(LowPass1Page, SuggestedC2BelowOneNanofaradEndsTheCalculator) {
  // PSI is .1, so the suggested C2 is .01 x 33 = .33 nF, under the 1 nF minimum. No C2 could
  // satisfy both limits, so the page asks for none and the next key hands back with selection 2.
  const std::string keys = "n5{Enter}.1{Enter}1{Enter}1000{Enter}33{Enter}";
  Outcome out = RunPage(RunQoract, 26, keys);
  EXPECT_EQ(out.Row(20), " Value for C2, .33  nf is too small.");
  EXPECT_EQ(out.Row(21), " Press any key to start over");
  EXPECT_EQ(out.Row(23), "");
  out = RunPage(RunQoract, 26, keys + "x");
  ExpectHandedBackToSubmenu(out);
}

// ---------------------------------------------------------------------------
// Code 27

constexpr std::string_view kLowPass2Inputs = "3{Enter}5{Enter}1000{Enter}1.41{Enter}";

TEST(LowPass2Page, GainOfOneIsRefusedWithItsMessage) {
  // A gain of exactly 1 is the refused limit. The message stands on row 23, away from the field on
  // row 19, and must be gone once 1.5 is accepted because later prompts use that row.
  Outcome out = RunPage(RunQoract, 27, "1{Enter}");
  EXPECT_EQ(out.screen.bells, 2);
  EXPECT_EQ(out.Row(23), " The gain must be greater than 1.");
  EXPECT_EQ(out.Row(19), " Enter gain: ___");
  out = RunPage(RunQoract, 27, "1{Enter}1.5{Enter}");
  EXPECT_EQ(out.Row(20), " Enter resistor tolerance (%): __");
  EXPECT_EQ(out.Row(23), "");
}

TEST(LowPass2Page, PromptsAndTheNineDesigns) {
  Outcome out = RunPage(RunQoract, 27, "3{Enter}5{Enter}1000{Enter}");
  EXPECT_EQ(out.Row(22), " Enter damping ratio");
  EXPECT_EQ(out.Row(23), " (overdamped = 1.41): _____");
  out = RunPage(RunQoract, 27, kLowPass2Inputs);
  EXPECT_EQ(out.Row(11), " Filter component values are:");
  EXPECT_EQ(out.Row(13), " C 1 = 1  Nanofarads");
  EXPECT_EQ(out.Row(14), " C 2 = 3  Nanofarads");
  EXPECT_EQ(out.Row(17), " R 3 = 33 KilOhms");
  EXPECT_EQ(out.Row(18), " R 4 = 66.7 KilOhms");  // not a standard value: three digits
  EXPECT_EQ(out.Row(22), " Another set of values (y/n)");
  // Six presses show the seventh design. Each capacitor picks its own unit: C1 stays in nanofarads
  // at 470 while C2, at 1410 nF, has passed 1000 and prints in microfarads.
  out = RunPage(RunQoract, 27, std::string(kLowPass2Inputs) + "yyyyyy");
  EXPECT_EQ(out.Row(13), " C 1 = 470  Nanofarads");
  EXPECT_EQ(out.Row(14), " C 2 = 1.41  Microfarads");  // 3 x 470 nF, three digits
  out = RunPage(RunQoract, 27, std::string(kLowPass2Inputs) + "yyyyyyyy");
  EXPECT_EQ(out.Row(13), " C 1 = 10  Microfarads");
  EXPECT_EQ(out.Row(23), kWaitAnyKey);
  out = RunPage(RunQoract, 27, std::string(kLowPass2Inputs) + "yyyyyyyyk");
  ExpectHandedBackToSubmenu(out);
}

// ---------------------------------------------------------------------------
// Code 28

constexpr std::string_view kButterworthInputs = "5{Enter}1000{Enter}1{Enter}10000{Enter}0{Enter}";

TEST(ButterworthThompsonPage, ZeroMuIsAcceptedAndC1MustExceedItsMinimum) {
  Outcome out = RunPage(RunQoract, 28, kButterworthInputs);
  EXPECT_EQ(out.Row(17), " C1 should be larger than 31.83 nf.");
  EXPECT_EQ(out.Row(18), " Enter C1: _____");
  // The displayed minimum is itself refused, with one bell and the same prompt again; 33 is the
  // next value tried and passes.
  out = RunPage(RunQoract, 28, std::string(kButterworthInputs) + "31.83{Enter}");
  EXPECT_EQ(out.screen.bells, 1);
  EXPECT_EQ(out.Row(18), " Enter C1: _____");
  out = RunPage(RunQoract, 28, std::string(kButterworthInputs) + "33{Enter}");
  EXPECT_EQ(out.Row(19), " C2 should be about 6.9781 nf");
}

TEST(ButterworthThompsonPage, EvaluationThenNoReturnsAtOnce) {
  const std::string keys = std::string(kButterworthInputs) + "33{Enter}6.8{Enter}";
  Outcome out = RunPage(RunQoract, 28, keys);
  ExpectRows(out, 12,
             {
                 Columns(" R1 = 10 KilOhms", " R2 = 11 KilOhms"),
                 Columns(" R3 = 10 KilOhms", " R4 = 16 KilOhms"),
                 Columns(" C1 = 33 nf", " C2 = 6.8 nf"),
             });
  EXPECT_EQ(out.Row(16), " The gain is 1");
  // For these two results the test pins the label and leaves the computed figure open; the substr
  // lengths are the lengths of the labels.
  EXPECT_EQ(out.Row(17).substr(0, 27), " Actual corner frequency is");
  EXPECT_EQ(out.Row(18).substr(0, 25), " The real value of MU is ");
  EXPECT_EQ(out.Row(23), " Change component values? (y/n)");
  out = RunPage(RunQoract, 28, keys + "n");
  ExpectHandedBackToSubmenu(out);
  EXPECT_EQ(out.Row(23), " Change component values? (y/n)");
}

TEST(ButterworthThompsonPage, ChangedComponentsAreEvaluatedAsEntered) {
  const std::string keys = std::string(kButterworthInputs) + "33{Enter}6.8{Enter}y";
  // An empty Enter has no default to fall back on: the R2 field stays open and rings once, while
  // the R1 already accepted keeps its place, set to the right.
  Outcome out = RunPage(RunQoract, 28, keys + "10{Enter}{Enter}");
  EXPECT_EQ(out.Row(12), " Enter resistances in kilohms");
  EXPECT_EQ(out.Row(15), " Enter R 1 =     10");
  EXPECT_EQ(out.Row(16), " Enter R 2 = ______");  // an empty entry is refused
  EXPECT_EQ(out.screen.bells, 1);
  // The six values are asked in the order R1, R2, R3, R4, C1, C2. They appear as typed, without a
  // new standard-value pick, and the gain agrees with R3 / R1 in both tables: 10 / 10 = 1 before,
  // 20 / 10 = 2 here.
  out = RunPage(RunQoract, 28, keys + "10{Enter}12{Enter}20{Enter}18{Enter}33{Enter}6.8{Enter}");
  EXPECT_EQ(out.Row(12), Columns(" R1 = 10 KilOhms", " R2 = 12 KilOhms"));
  EXPECT_EQ(out.Row(13), Columns(" R3 = 20 KilOhms", " R4 = 18 KilOhms"));
  EXPECT_EQ(out.Row(16), " The gain is 2");
  EXPECT_EQ(out.Row(23), " Change component values? (y/n)");
}

// ---------------------------------------------------------------------------
// The CGA pages: prompts and results below the drawing.

TEST(ActiveCgaPages, PromptsStandBelowTheShortExplanations) {
  Outcome out = RunPage(RunQoract, 24, "x5{Enter}", 2);
  EXPECT_EQ(out.Row(16), " This program designs Wien bridge");
  EXPECT_EQ(out.Row(19), " Enter resistor tolerance (%):  5");
  EXPECT_EQ(out.Row(20), " Enter center frequency (hz): _______");
  // The same design as in the LowPass1Page table, with the first x spent on the text screen. The
  // results stand three rows higher than there, R1 on row 13 instead of 16.
  out = RunPage(RunQoract, 26, "xn5{Enter}1{Enter}1{Enter}1000{Enter}10{Enter}4.7{Enter}", 2);
  EXPECT_EQ(out.Row(10), " For a 1000 hz low pass filter");
  EXPECT_EQ(out.Row(13), " R1= 56 K Ohms");
  // The suggestion moves up from row 17 to row 12 here. The blank row 19 checks that the prompts
  // typed through before it were cleared.
  out = RunPage(RunQoract, 28, std::string("x") + std::string(kButterworthInputs), 2);
  EXPECT_EQ(out.Row(19), "");
  EXPECT_EQ(out.Row(12), " C1 should be larger than 31.83 nf.");
}

TEST(ActiveCgaPages, TwinTeeStartsItsSecondPassOnTheTextScreen) {
  Outcome out = RunPage(RunQoract, 25, "x5{Enter}1000{Enter}.01{Enter}", 2);
  EXPECT_EQ(out.screen.mode, ScreenMode::Cga);
  EXPECT_EQ(out.Row(17).substr(0, 19), " R1 & R2= 22 K Ohm ");
  // Answering y to the frequency question goes back to the text screen and its key wait, so a
  // second pass needs a key of its own before the drawing and the tolerance prompt return. That is
  // the final x in the last run.
  out = RunPage(RunQoract, 25, "x5{Enter}1000{Enter}.01{Enter}ny", 2);
  EXPECT_EQ(out.screen.mode, ScreenMode::Text);
  EXPECT_EQ(out.Row(11), "Press any key to continue");
  out = RunPage(RunQoract, 25, "x5{Enter}1000{Enter}.01{Enter}nyx", 2);
  EXPECT_EQ(out.screen.mode, ScreenMode::Cga);
  EXPECT_EQ(out.Row(19), " Enter resistor tolerance (%): __");
}

}  // namespace
