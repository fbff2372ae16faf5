/*
 * Checks how the 555 timer values are solved, shown and drawn. CompleteMonostable and
 * CompleteAstable take their values by reference, with 0 marking an unknown, and fill in what is
 * missing. RunPage feeds a script of keys to RunQorpow, where code 61 opens the monostable page
 * and 62 the astable one, and the tests read the rows left on the screen when the script runs out
 * or the page ends. The schematics are also drawn on their own and checked at single pixels and
 * cells. Frequencies are in Hz, times in seconds, capacitors in microfarads and resistors in ohms.
 */
#include "power/timers.h"

#include <gtest/gtest.h>

#include "power/qorpow.h"
#include "tests/power/power_support.h"

namespace {

// The expected numbers follow T = 1.1 R C. For 0.01 s and 1 ufd, R is 0.01 / (1.1 x 0.000001) =
// 9090.909 ohms; 10000 ohms with 1 ufd gives 0.011 s.
TEST(TimerFormulas, MonostableSolvesTheOneUnknown) {
  Single T = 0.01f, C = 1, R = 0;
  CompleteMonostable(T, C, R);
  EXPECT_NEAR(R, 9090.909, 0.01);
  T = 0;
  C = 1;
  R = 10000;
  CompleteMonostable(T, C, R);
  EXPECT_FLOAT_EQ(T, 0.011f);
  // R still holds 10000 from the step before, so C is now the single unknown.
  T = 0.011f;
  C = 0;
  CompleteMonostable(T, C, R);
  EXPECT_NEAR(C, 1, 1e-6);
}

// R1 + 2 R2 is 1.44 / (F C), here 1.44 / (1000 x 0.0000001) = 14400 ohms. The duty cycle is R2's
// share of that sum, so 25 % gives R2 = 3600 and leaves 14400 - 7200 = 7200 for R1.
TEST(TimerFormulas, AstableFromFrequencyCapacitorAndDutyCycle) {
  Single F = 1000, C = 0.1f, R1 = 0, R2 = 0, D = 25;
  ASSERT_TRUE(CompleteAstable(F, C, R1, R2, D));
  EXPECT_NEAR(R2, 3600, 0.01);
  EXPECT_NEAR(R1, 7200, 0.01);
  EXPECT_FLOAT_EQ(D, 25);
}

// With both resistors at 1000 the sum R1 + 2 R2 is 3000 ohms, so F is 1.44 / (3000 x 0.00000001) =
// 48000 Hz and the duty cycle is 1000 / 3000, a third.
TEST(TimerFormulas, AstableFromTheResistors) {
  Single F = 0, C = 0.01f, R1 = 1000, R2 = 1000, D = 0;
  ASSERT_TRUE(CompleteAstable(F, C, R1, R2, D));
  EXPECT_NEAR(F, 48000, 0.01);
  EXPECT_NEAR(D, 100.0 / 3, 1e-4);
  // One resistor known: the other follows from F and C.
  F = 1000, C = 0.1f, R1 = 0, R2 = 3600, D = 0;
  ASSERT_TRUE(CompleteAstable(F, C, R1, R2, D));
  EXPECT_NEAR(R1, 7200, 0.01);
  EXPECT_NEAR(D, 25, 1e-4);
  // The 14400 ohm sum less R1 leaves 7200 for two R2, hence 3600.
  F = 1000, C = 0.1f, R1 = 7200, R2 = 0, D = 0;
  ASSERT_TRUE(CompleteAstable(F, C, R1, R2, D));
  EXPECT_NEAR(R2, 3600, 0.01);
}

// With 1000 Hz and 0.1 ufd the resistor sum is 14400 ohms. A duty cycle of 50 % would take 7200
// for R2 and leave nothing for R1; R2 = 10000 would make R1 -5600, and R1 = 20000 would make R2
// -2800.
TEST(TimerFormulas, AstableRefusals) {
  struct Case {
    Single F, C, R1, R2, D;
    const char* why;
  };
  const Case cases[] = {
      {1000, 0.1f, 0, 0, 50, "duty cycle of 50 %"},
      {1000, 0.1f, 0, 0, 0, "nothing to find the resistors from"},
      {0, 0, 1000, 1000, 0, "two unknowns"},
      {1000, 0.1f, 0, 10000, 0, "R2 too large: R1 negative"},
      {1000, 0.1f, 20000, 0, 0, "R1 too large: R2 negative"},
  };
  // The loop works on a copy of each case because the table is const and the solver writes through
  // its arguments.
  for (Case c : cases) EXPECT_FALSE(CompleteAstable(c.F, c.C, c.R1, c.R2, c.D)) << c.why;
}

// Answers in the order the page asks: time delay, C1, resistor tolerance in percent. R1 is not
// asked for when the time and C1 are both known.
const std::string kMonoFirst = ".01{Enter}1{Enter}5{Enter}";

// The exact 9090.9 ohms is shown as 9.1 K, the nearest value of the 5 % series. The n ends the
// page, which leaves selection 6 in the chain and hands over to another program.
TEST(MonostableTimerPage, FirstPassComputesR1) {
  const Outcome o = RunPage(RunQorpow, 61, kMonoFirst + "n");
  EXPECT_EQ(o.Cells(1, 30, 20), "555 Monostable Timer");
  EXPECT_EQ(o.Row(15), "again applied.");
  ExpectRows(o, 19, {" Time delay is 10 MILLISECONDS", " C1 is 1  ufd", " R1 is 9.1 KilOhms"});
  EXPECT_EQ(o.Row(23), " Another set of values (y/n)");
  EXPECT_EQ(o.chain.selection, 6);
  EXPECT_EQ(*o.handedTo, Program::Qorvex);
}

// An empty script stops the page at its first prompt, so the entry screen can be read while it
// waits. A lone minus has to be accepted because -1 means keep; it appears after the field's
// underscores.
TEST(MonostableTimerPage, EntryRowsAndSignedField) {
  const Outcome o = RunPage(RunQorpow, 61, "");
  EXPECT_EQ(o.Row(19), " Type 0 if value is unknown or Type -1");
  EXPECT_EQ(o.Row(20), " to keep same value or Enter new value");
  EXPECT_EQ(o.Row(22), " Enter time delay in seconds:_____");
  const Outcome minus = RunPage(RunQorpow, 61, "-");
  EXPECT_EQ(minus.Row(22), " Enter time delay in seconds:_____-");
}

// The y starts a second pass, and the three -1 answers stand for time, C1 and tolerance.
TEST(MonostableTimerPage, MinusOneKeepsTheValuesOfThePreviousPass) {
  const Outcome o = RunPage(RunQorpow, 61, kMonoFirst + "y-1{Enter}-1{Enter}-1{Enter}");
  ExpectRows(o, 19, {" Time delay is 10 MILLISECONDS", " C1 is 1  ufd", " R1 is 9.1 KilOhms"});
}

// A tolerance of 0 is accepted and selects the finest series (192 values a
// decade); one above 20 is refused with the bell and the field asked again.
TEST(MonostableTimerPage, ToleranceField) {
  // 9090.9 ohms becomes 9.09 K here, where the 5 % series gives 9.1 K.
  const Outcome zero = RunPage(RunQorpow, 61, ".01{Enter}1{Enter}0{Enter}");
  EXPECT_EQ(zero.Row(21), " R1 is 9.09 KilOhms");
  const Outcome wide = RunPage(RunQorpow, 61, ".01{Enter}1{Enter}25{Enter}");
  EXPECT_EQ(wide.screen.bells, 1);
  EXPECT_EQ(wide.Row(22), " Enter resistor tolerance %: __");
  // The refused 25 is not stored, so -1 falls back to the value held before it, which is 0 on a
  // first pass.
  const Outcome kept = RunPage(RunQorpow, 61, ".01{Enter}1{Enter}25{Enter}-1{Enter}");
  EXPECT_EQ(kept.Row(21), " R1 is 9.09 KilOhms");  // the kept 0
}

TEST(MonostableTimerPage, ZeroMakesAKeptValueUnknownAgain) {
  // Second pass: keep C and R1 (computed as 9090.9), ask for the time.
  const Outcome o = RunPage(RunQorpow, 61, kMonoFirst + "y0{Enter}-1{Enter}-1{Enter}-1{Enter}");
  // The unrounded 9090.9 ohms gives 1.1 x 9090.9 x 0.000001 = 10 ms, while the displayed 9100 ohms
  // would give 10.01 ms. The script has a fourth answer because an unknown time makes the page ask
  // for R1.
  EXPECT_EQ(o.Row(19), " Time delay is 10 MILLISECONDS");
  EXPECT_EQ(o.Row(21), " R1 is 9.1 KilOhms");
}

// One equation cannot give both values, and the page refuses right after the tolerance, without
// asking for R1. The key after the message brings back the first prompt.
TEST(MonostableTimerPage, TimeAndCapacitanceBothUnknownIsRefused) {
  const Outcome o = RunPage(RunQorpow, 61, "0{Enter}0{Enter}5{Enter}");
  EXPECT_EQ(o.screen.bells, 2);
  // The comparison takes just the 19 columns of the message, its trailing blank included.
  EXPECT_EQ(o.Cells(19, 1, 19), " Data out of range ");
  ExpectRows(o, 20, {" Time delay and capacitance", " both equal to 0.", " press any key to restart"});
  const Outcome again = RunPage(RunQorpow, 61, "0{Enter}0{Enter}5{Enter}x");
  EXPECT_EQ(again.Row(19), " Type 0 if value is unknown or Type -1");
  EXPECT_EQ(again.Row(22), " Enter time delay in seconds:_____");
}

// An unknown time makes the page ask for R1. A 0 there leaves two unknowns and is refused; 10000
// ohms with 1 ufd gives 1.1 x 10000 x 0.000001 = 11 ms.
TEST(MonostableTimerPage, UnknownResistorWithAnotherUnknownIsRefused) {
  const Outcome asked = RunPage(RunQorpow, 61, "0{Enter}1{Enter}5{Enter}");
  EXPECT_EQ(asked.Row(22), " Enter R1 Ohms: _______");
  const Outcome o = RunPage(RunQorpow, 61, "0{Enter}1{Enter}5{Enter}0{Enter}");
  EXPECT_EQ(o.screen.bells, 2);
  EXPECT_EQ(o.Row(22), " Data out of range");
  EXPECT_EQ(o.Row(23), " press any key to restart");
  const Outcome solved = RunPage(RunQorpow, 61, "0{Enter}1{Enter}5{Enter}10000{Enter}");
  EXPECT_EQ(solved.Row(19), " Time delay is 11 MILLISECONDS");
  EXPECT_EQ(solved.Row(21), " R1 is 10 KilOhms");
}

// Answers in page order: frequency, tolerance, C1, R1, R2, duty cycle. The tolerance comes before
// C1 here, but after it on the monostable page.
const std::string kAstableFirst = "1000{Enter}5{Enter}.1{Enter}0{Enter}0{Enter}25{Enter}";

// The solved 7200 and 3600 ohms are shown as the 5 % values 7.5 K and 3.6 K, but the duty cycle
// stays at the 25 % typed; worked out from 7500 and 3600 it would be 24.5 %.
TEST(AstableTimerPage, FromFrequencyAndDutyCycle) {
  const Outcome o = RunPage(RunQorpow, 62, kAstableFirst + "n");
  EXPECT_EQ(o.Cells(1, 30, 25), "555 Astable Multivibrator");
  ExpectRows(o, 18,
             {
                 " Frequency is 1000 Hz",
                 " Capacitor C1 is .1 ufd",
                 " R1 is 7.5 KilOhms",
                 " R2 is 3.6 KilOhms",
                 " Duty cycle is 25 %",
                 " Another set of values (y/n)",
             });
  EXPECT_EQ(o.chain.selection, 6);
}

TEST(AstableTimerPage, FrequencyPromptOnTwoRows) {
  const Outcome o = RunPage(RunQorpow, 62, "");
  EXPECT_EQ(o.Row(22), " Enter frequency");
  EXPECT_EQ(o.Row(23), " in Hz (F<=100 Khz): ______");
  // The duty cycle is asked only while both resistors are unknown.
  const Outcome d = RunPage(RunQorpow, 62, "1000{Enter}5{Enter}.1{Enter}0{Enter}0{Enter}");
  EXPECT_EQ(d.Row(22), " Enter duty cycle (less than 50%)____");
}

// Frequency, C1 and both resistors together leave nothing to solve. In the negative case R2 =
// 10000 is more than half of the 14400 ohm sum, so R1 would fall below zero.
TEST(AstableTimerPage, RefusesFourKnownValuesAndHalfDutyCycle) {
  const Outcome four = RunPage(RunQorpow, 62, "1000{Enter}5{Enter}.1{Enter}1000{Enter}1000{Enter}");
  EXPECT_EQ(four.screen.bells, 2);
  EXPECT_EQ(four.Row(22), " Data out of range");
  EXPECT_EQ(four.Row(23), " press any key to restart");
  const Outcome half = RunPage(RunQorpow, 62, "1000{Enter}5{Enter}.1{Enter}0{Enter}0{Enter}50{Enter}");
  EXPECT_EQ(half.Row(22), " Data out of range");
  const Outcome negative = RunPage(RunQorpow, 62, "1000{Enter}5{Enter}.1{Enter}0{Enter}10000{Enter}");
  EXPECT_EQ(negative.Row(22), " Data out of range");
  const Outcome restart = RunPage(RunQorpow, 62, "1000{Enter}5{Enter}.1{Enter}0{Enter}10000{Enter}x");
  EXPECT_EQ(restart.Row(19), " Type 0 if value is unknown or Type -1");
}

// The row shows 48 KHz but the kept value has to be 48000: 1.44 / (48000 x 3000) gives .01 ufd,
// while a kept 48 would give 10 ufd.
TEST(AstableTimerPage, KeptFrequencyStaysInHertz) {
  const std::string first = "0{Enter}5{Enter}.01{Enter}1000{Enter}1000{Enter}";
  const Outcome o1 = RunPage(RunQorpow, 62, first);
  EXPECT_EQ(o1.Row(18), " Frequency is 48 KHz");
  EXPECT_EQ(o1.Row(22), " Duty cycle is 33.33 %");
  // Second pass: keep the frequency, solve for C1 from the kept resistors.
  const Outcome o2 = RunPage(RunQorpow, 62, first + "y-1{Enter}-1{Enter}0{Enter}-1{Enter}-1{Enter}");
  ExpectRows(o2, 18, {" Frequency is 48 KHz", " Capacitor C1 is .01 ufd", " R1 is 1000 Ohms"});
}

// The last argument picks the display: 3 gives an EGA screen and 2 a CGA one. With 2 the page
// first waits on a text screen and draws after a key, which is why the second CGA run sends an x.
TEST(TimerPages, EgaAndCgaScreens) {
  const Outcome ega = RunPage(RunQorpow, 61, "", 3);
  EXPECT_EQ(ega.screen.mode, ScreenMode::Ega);
  EXPECT_EQ(ega.Pixel(480, 270), 7);
  EXPECT_EQ(CellText(ega.screen, 16, 41, 13), "connect pin 4");
  EXPECT_EQ(ega.At(16, 41).fg, 14);
  EXPECT_EQ(ega.At(20, 58).fg, 15);
  const Outcome cga = RunPage(RunQorpow, 62, "", 2);
  EXPECT_EQ(cga.screen.mode, ScreenMode::Text);
  EXPECT_EQ(cga.screen.border, 0);
  const Outcome drawn = RunPage(RunQorpow, 62, "x", 2);
  EXPECT_EQ(drawn.screen.mode, ScreenMode::Cga);
  EXPECT_EQ(drawn.Row(1), " Astable Multivibrator           + VCC");
  EXPECT_EQ(drawn.Row(19), " Type 0 if value is unknown or Type -1");
  EXPECT_EQ(drawn.Pixel(180, 60), 1);
}

// Variant 1 is the monostable circuit and 2 the astable one. The loop checks parts that both
// share; the lines after it check points where they differ, with 0 for a spot left undrawn.
TEST(TimerSchematics, EgaVariants) {
  const Screen mono = Drawn(3, [](Session& s) { DrawTimerSchematicEga(s, 1); });
  const Screen astable = Drawn(3, [](Session& s) { DrawTimerSchematicEga(s, 2); });
  for (const Screen* sc : {&mono, &astable}) {
    EXPECT_EQ(sc->Pixel(490, 300), 7);   // the 555
    EXPECT_EQ(sc->Pixel(555, 235), 11);  // R1
    EXPECT_EQ(sc->Pixel(555, 313), 14);  // C1
    EXPECT_EQ(sc->Pixel(508, 339), 14);  // ground
    EXPECT_EQ(sc->At(21, 52).ch, 27);    // "Out" and its left arrow
  }
  EXPECT_EQ(mono.Pixel(430, 272), 14);  // trigger input
  EXPECT_EQ(mono.Pixel(483, 217), 14);  // reset switch
  EXPECT_EQ(mono.Pixel(555, 266), 14);  // plain lead where the astable has R2
  EXPECT_EQ(mono.At(20, 52).ch, 26);
  EXPECT_EQ(astable.Pixel(430, 272), 0);
  EXPECT_EQ(astable.Pixel(555, 266), 11);  // R2
  EXPECT_EQ(astable.Pixel(490, 210), 14);  // pin 4 tied to Vcc
  EXPECT_EQ(CellText(astable, 14, 41, 21), "Astable Multivibrator");
}

// At (255, 60) the monostable has a lead in colour 2 where the astable has R2 in colour 3.
TEST(TimerSchematics, CgaVariants) {
  const Screen mono = Drawn(2, [](Session& s) { DrawTimerSchematicCga(s, 1); });
  const Screen astable = Drawn(2, [](Session& s) { DrawTimerSchematicCga(s, 2); });
  EXPECT_EQ(mono.Pixel(180, 60), 1);
  EXPECT_EQ(mono.Pixel(255, 30), 3);  // R1
  EXPECT_EQ(mono.Pixel(140, 75), 2);  // trigger input
  EXPECT_EQ(mono.Pixel(255, 60), 2);
  EXPECT_EQ(Trimmed(mono.RowText(1)), " Monostable Multivibrator        + VCC");
  EXPECT_EQ(astable.Pixel(255, 60), 3);  // R2
  EXPECT_EQ(astable.Pixel(140, 75), 0);
  EXPECT_EQ(astable.Pixel(190, 10), 2);
  EXPECT_EQ(Trimmed(astable.RowText(3)), " 555 Timer chip");
}

}  // namespace

// A timing resistor whose standard value is below an ohm (typed, or solved
// from a short time and a large capacitor) is refused with its reason; the
// entry starts again after a key.
TEST(TimerPages, RefuseASubOhmTimingResistor) {
  // The first case solves to .0001 / (1.1 x .099999), about .0009 ohm; the second types .5
  // directly; the third has a resistor sum of 1.44 / (100000 x .099999), about .00014 ohm.
  struct Case {
    SelectionCode code;
    const char* keys;
    const char* reason;
  } cases[] = {
      {61, ".0001{Enter}99999{Enter}5{Enter}", " R1 comes out below 1 Ohm."},
      {61, "0{Enter}1{Enter}5{Enter}.5{Enter}", " R1 comes out below 1 Ohm."},
      {62, "100000{Enter}5{Enter}99999{Enter}0{Enter}0{Enter}25{Enter}", " R1 or R2 comes out below 1 Ohm."},
  };
  for (const Case& c : cases) {
    const Outcome o = RunPage(RunQorpow, c.code, c.keys);
    EXPECT_EQ(o.screen.bells, 2) << c.keys;
    EXPECT_EQ(o.Row(21), " Data out of range") << c.keys;
    EXPECT_EQ(o.Row(22), c.reason) << c.keys;
    EXPECT_EQ(o.Row(23), " press any key to restart") << c.keys;
    const Outcome restart = RunPage(RunQorpow, c.code, std::string(c.keys) + "x");
    EXPECT_EQ(restart.Row(19), " Type 0 if value is unknown or Type -1") << c.keys;
  }
}
