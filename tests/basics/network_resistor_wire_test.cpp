// Resistor and wire calculators: the resistor count and its zero values,
// the standard series, the material question and the letter field.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "basics/cycle.h"
#include "basics/qorbas.h"
#include "basics/resistor_wire.h"
#include "tests/support/scenario.h"

namespace {

// Runs the calculator pages from typed key strings and compares what is left on the screen, the
// bell count and the hand-over to the next program. A script that runs out while the page still
// asks something ends in waitingForKey, and a page that leaves fills handedTo, so tests assert one
// of these before they trust the rows. The wire formulas are also called directly, to check
// rounding and extreme gauges apart from the screen. The letter field runs alone in a Bench, which
// hands a Session to a lambda. Repeat builds the long resistor lists.
std::string Repeat(const std::string& keys, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += keys;
  return out;
}

}  // namespace

TEST(ParallelResistancePage, SumsTheRoundedCountOfResistors) {
  struct Case {
    const char* count;
    const char* each;
    int typed;           // resistors entered
    const char* result;  // "" while a resistor is still asked for
  } cases[] = {
      {"2", "100", 2, "The equivalent parallel resistance is: 50 Ohms"},
      // ResUnits switches to kilohms only above 1000.
      {"3", "3000", 3, "The equivalent parallel resistance is: 1000 Ohms"},
      {"3", "6000", 3, "The equivalent parallel resistance is: 2 KilOhms"},
      {"2", "4000000", 2, "The equivalent parallel resistance is: 2  MegOhms"},
      {"2.4", "100", 2, "The equivalent parallel resistance is: 50 Ohms"},
      {"2.6", "90", 3, "The equivalent parallel resistance is: 30 Ohms"},
      {"2.6", "100", 2, ""},
      // A half goes to the even neighbour.
      {"2.5", "100", 2, "The equivalent parallel resistance is: 50 Ohms"},
      {"3.5", "100", 4, "The equivalent parallel resistance is: 25 Ohms"},
      {".6", "3", 1, "The equivalent parallel resistance is: 3 Ohms"},
      // Below an ohm three significant digits are kept (hundredths of an
      // ohm printed 2 x .0047 as 0 Ohms).
      {"2", ".0047", 2, "The equivalent parallel resistance is: .00235 Ohms"},
      {"3", "1", 3, "The equivalent parallel resistance is: .333 Ohms"},
  };
  // The count is rounded before any resistor is asked for, so the number of entries typed has to
  // match the rounded count: 2.4 takes two and 2.6 takes three.
  for (const Case& c : cases) {
    const Outcome out =
        RunPage(RunQorbas, 71, std::string(c.count) + "{Enter}" + Repeat(std::string(c.each) + "{Enter}", c.typed));
    ASSERT_TRUE(out.waitingForKey) << c.count << " x " << c.each;
    EXPECT_EQ(out.Row(12), c.result) << c.count << " x " << c.each;
    // A blank result row alone could have other causes. The prompt for resistor 3 shows that 2.6
    // became 3 and that the page still wants the last value after two entries.
    if (c.result[0] == '\0') {
      EXPECT_EQ(out.Row(10), "Resistor 3  = _________") << c.count;
    }
  }
}

// .4 rounds to 0, which would leave nothing to sum. The page rings once, empties the count field
// and asks for no resistor, while .6 in the table above rounds to 1 and is taken.
TEST(ParallelResistancePage, RefusesACountThatRoundsToNone) {
  const Outcome out = RunPage(RunQorbas, 71, ".4{Enter}");
  ASSERT_TRUE(out.waitingForKey);
  EXPECT_EQ(out.screen.bells, 1);
  EXPECT_EQ(out.Row(8), "Enter the number of resistors: ____");
  EXPECT_EQ(out.Row(10), "");
}

TEST(ParallelResistancePage, AZeroResistorIsAskedAgainAfterAYellowMessage) {
  // Nine good values and then a zero put the refusal at the tenth of twelve resistors, so the
  // message has to name number 10 and not the total.
  const std::string keys = "12{Enter}" + Repeat("100{Enter}", 9) + "0{Enter}";
  const Outcome out = RunPage(RunQorbas, 71, keys);
  ASSERT_TRUE(out.waitingForKey);
  EXPECT_EQ(out.screen.bells, 1);
  ExpectRows(out, 21, {"The last resistor value was 0", "press any key and re-enter", "resistor 10"});
  for (int row = 21; row <= 23; ++row) EXPECT_EQ(out.At(row, 1).fg, 14) << row;

  // The extra x only answers the "press any key" message and does not reach the resistor field.
  // After it the three message rows are blank, the same resistor is asked again and the colour is
  // back to 15.
  const Outcome back = RunPage(RunQorbas, 71, keys + "x");
  ASSERT_TRUE(back.waitingForKey);
  for (int row = 21; row <= 23; ++row) EXPECT_EQ(back.Row(row), "") << row;
  EXPECT_EQ(back.Row(10), "Resistor 10  = _________");
  EXPECT_EQ(back.screen.fg, 15);

  // Exactly twelve non-zero resistors are summed.
  const Outcome done = RunPage(RunQorbas, 71, keys + "x" + Repeat("100{Enter}", 3));
  ASSERT_TRUE(done.waitingForKey);
  // The nine values entered before the zero must survive the refusal: 9 + 3 = 12 resistors of 100
  // ohms give 100 / 12 = 8.33.
  EXPECT_EQ(done.Row(12), "The equivalent parallel resistance is: 8.33 Ohms");
  EXPECT_EQ(done.Row(23), "Do you want to try another calculation (Y/N)");
}

// Nearest is not the smallest difference here. 12345 lies 2345 above 10000 and 2655 below 15000,
// yet 15000 is expected; by ratio it is closer, 1.215 against 1.2345. A change to plain
// subtraction would break that case while 26, 87 and 5000 still passed.
TEST(StandardValueResistorPage, MovesToTheNearestValueOfTheSeries) {
  struct Case {
    const char* value;
    const char* tolerance;
    const char* result;
  } cases[] = {
      {"26", "5", "The closest standard value to 26 is 27"},
      {"4700", "5", "The closest standard value to 4700 is 4700"},
      {"87", "5", "The closest standard value to 87 is 91"},
      {"5000", "5", "The closest standard value to 5000 is 5100"},
      {"1500", "10", "The closest standard value to 1500 is 1500"},
      {"12345", "20", "The closest standard value to 12345 is 15000"},
      {"332", ".5", "The closest standard value to 332 is 332"},
      // The series keeps its digits below 10 ohms: 4.7 is itself standard.
      {"4.7", "5", "The closest standard value to 4.7 is 4.7"},
      {"5.64", "5", "The closest standard value to 5.64 is 5.6"},
      {".0123", "1", "The closest standard value to .0123 is .0124"},
  };
  for (const Case& c : cases) {
    const Outcome out = RunPage(RunQorbas, 72, std::string(c.value) + "{Enter}" + c.tolerance + "{Enter}");
    ASSERT_TRUE(out.waitingForKey) << c.value;
    EXPECT_EQ(out.Row(12), c.result) << c.value << " at " << c.tolerance;
  }
}

// 20 is accepted and 21 is not. After a refusal only the tolerance is asked again; the resistor
// value of 1000 typed before it is kept, as the second run shows.
TEST(StandardValueResistorPage, RefusesATolerancePastTheSeries) {
  const Outcome out = RunPage(RunQorbas, 72, "1000{Enter}21{Enter}");
  ASSERT_TRUE(out.waitingForKey);
  EXPECT_EQ(out.screen.bells, 1);
  EXPECT_EQ(out.Row(10), "Enter tolerance of resistor: __");
  const Outcome after = RunPage(RunQorbas, 72, "1000{Enter}99{Enter}20{Enter}");
  EXPECT_EQ(after.Row(12), "The closest standard value to 1000 is 1000");
}

TEST(WireResistancePage, AsksTheMaterialByKey) {
  // Keys other than C and A beep and the question stays as it is.
  const Outcome waiting = RunPage(RunQorbas, 85, "10{Enter}100{Enter}x{Esc}{Enter}{F9}");
  ASSERT_TRUE(waiting.waitingForKey);
  // One bell for each of x, Esc, Enter and F9. Esc does not leave from this question, which is why
  // handedTo must stay empty below.
  EXPECT_EQ(waiting.screen.bells, 4);
  EXPECT_EQ(waiting.Row(15), "Enter C for copper wire or A for aluminum wire");
  EXPECT_EQ(waiting.Row(16), "");
  EXPECT_FALSE(waiting.handedTo.has_value());

  const Outcome aluminium = RunPage(RunQorbas, 85, "10{Enter}100{Enter}x{Esc}a");
  ASSERT_TRUE(aluminium.waitingForKey);
  EXPECT_EQ(aluminium.Row(18), "A 10 AWG Aluminum wire that is 100 feet long will have");
  EXPECT_EQ(aluminium.Row(19), "a resistance of .2 ohms.");
}

// A gauge so fine that its wire has no measurable cross-section (the
// resistance once showed as Overflow) is refused where it is entered, with
// its reason, and asked again.
TEST(WireResistancePage, RefusesAGaugeWithNoCrossSection) {
  for (const char* gauge : {"500", "9999"}) {
    const Outcome out = RunPage(RunQorbas, 85, std::string(gauge) + "{Enter}");
    ASSERT_TRUE(out.waitingForKey) << gauge;
    EXPECT_EQ(out.screen.bells, 1) << gauge;
    EXPECT_EQ(out.Row(21), "This AWG size is too fine: its wire has no measurable cross-section.");
    EXPECT_EQ(out.At(21, 1).fg, 14);
    EXPECT_EQ(out.Row(13), "Enter AWG size: ____");
  }
  // The refusal must not stick: a usable gauge typed next clears the message on row 21 and the
  // page goes on to its result.
  const Outcome out = RunPage(RunQorbas, 85, "500{Enter}10{Enter}100{Enter}c");
  ASSERT_TRUE(out.waitingForKey);
  EXPECT_EQ(out.Row(21), "");
  EXPECT_EQ(out.Row(19), "a resistance of .1 ohms.");
  EXPECT_EQ(out.Row(23), "Do you want to try another calculation (Y/N)");
  // The finest gauge the page still takes gives a finite resistance for the
  // longest wire.
  EXPECT_TRUE(WireGaugeComputable(300));
  // By the AWG formula gauge 500 has about 4.7e-46 circular mils, below the smallest
  // single-precision value of 1.4e-45, so the area becomes zero. Gauge 300 still has about
  // 6.5e-26.
  EXPECT_FALSE(WireGaugeComputable(500));
}

TEST(WireSizeFromResistancePage, PrintsGaugesBelowZeroAsTheyCome) {
  // Extreme entries push the gauge far below zero, and it is printed without being clamped. The
  // length shows as 1E+08 because a single cannot hold 99999999 and stores 100000000.
  const Outcome out = RunPage(RunQorbas, 84, ".0001{Enter}99999999{Enter}A");
  ASSERT_TRUE(out.waitingForKey);
  EXPECT_EQ(out.Row(17), "A-82  AWG Aluminum wire that is 1E+08  feet long will have a");
}

TEST(WireFormulas, GaugeAndResistanceAgree) {
  EXPECT_NEAR(CircularMils(10), 10383, 1);
  // 10.575 x 100 / 10383 is 0.1018, so the result is rounded. In the other direction 0.1 ohm gives
  // 10575 circular mils, about gauge 9.9, and is rounded to the whole gauge 10.
  EXPECT_FLOAT_EQ(WireResistanceOhms(10, 100, 10.575f), 0.1f);
  EXPECT_FLOAT_EQ(WireGaugeForResistance(0.1f, 100, 10.575f), 10);
  // The long wire keeps the ohms large enough for the rounding not to move the gauge: gauge 0
  // gives about 10 ohms over 100000 feet but only .01 over 100.
  for (int gauge : {0, 4, 12, 18, 24, 30}) {
    const Single ohms = WireResistanceOhms(static_cast<Single>(gauge), 100000, 10.575f);
    EXPECT_FLOAT_EQ(WireGaugeForResistance(ohms, 100000, 10.575f), static_cast<Single>(gauge)) << gauge;
  }
  // The formula itself does not guard against a vanishing area and returns infinity; the page has
  // to refuse such gauges before it calculates.
  EXPECT_TRUE(std::isinf(WireResistanceOhms(9999, 1, 10.575f)));
  // The second argument acts as circular mils per ampere: 10 x 400 = 4000 is about gauge 14.1, and
  // 10 x 700 = 7000 about 11.7, rounded to 14 and 12.
  EXPECT_FLOAT_EQ(WireGaugeForCurrent(10, 400), 14);
  EXPECT_FLOAT_EQ(WireGaugeForCurrent(10, 700), 12);
  EXPECT_LT(WireGaugeForCurrent(9999, 700), 0);
}

TEST(WireSizeFromCurrentPage, TheLetterChoosesTheUse) {
  struct Case {
    const char* answer;
    const char* use;
    const char* gauge;
    int bells;
  } cases[] = {
      {"g{Enter}", "For general applications:", "A  14  AGW", 0},
      {"G{Enter}", "For general applications:", "A  14  AGW", 0},
      {"{Enter}", "For general applications:", "A  14  AGW", 0},
      {"m{Enter}", "For military applications:", "A  12  AGW", 0},
      {"M{Enter}", "For military applications:", "A  12  AGW", 0},
      {"xM{Enter}", "For military applications:", "A  12  AGW", 1},
      {"gm{Enter}", "For general applications:", "A  14  AGW", 1},
      {"g{Bksp}m{Enter}", "For military applications:", "A  12  AGW", 0},
  };
  // The field holds one letter, so in "gm" the m rings and g stands until Backspace frees the
  // place. Enter on an empty field means general use.
  for (const Case& c : cases) {
    const Outcome out = RunPage(RunQorbas, 86, std::string("10{Enter}") + c.answer);
    ASSERT_TRUE(out.waitingForKey) << c.answer;
    EXPECT_EQ(out.Row(12), c.use) << c.answer;
    EXPECT_EQ(out.Row(14).substr(0, 10), c.gauge) << c.answer;
    EXPECT_EQ(out.screen.bells, c.bells) << c.answer;
    EXPECT_EQ(out.Row(16), "Another wire size calculation? (Y/N)") << c.answer;
  }
}

TEST(WireSizeFromCurrentPage, EscInTheLetterFieldLeavesForTheMainMenu) {
  const Outcome out = RunPage(RunQorbas, 86, "10{Enter}g{Esc}");
  ASSERT_EQ(out.handedTo, Program::Qorvex);
  // Esc leaves with selection 9, while answering n to the page's closing question leaves with 7.
  EXPECT_EQ(out.chain.selection, 9);
  EXPECT_FALSE(out.screen.cursorVisible);
}

TEST(WireSizeFromCurrentPage, ItsOwnQuestionRepeatsOrLeaves) {
  const Outcome again = RunPage(RunQorbas, 86, "10{Enter}{Enter}Y");
  ASSERT_TRUE(again.waitingForKey);
  EXPECT_EQ(again.Row(1), TitleBar(" Wire Size From Current Capacity "));
  EXPECT_EQ(again.Row(9), "Enter current capacity (amps): ____");
  EXPECT_EQ(again.Row(16), "");
  EXPECT_EQ(again.Row(23), "");

  // Esc is ignored at this question: had it left the page, the selection would be 9 and the n
  // would never be read.
  const Outcome leave = RunPage(RunQorbas, 86, "10{Enter}{Enter}{Esc}n");
  ASSERT_EQ(leave.handedTo, Program::Qorvex);
  EXPECT_EQ(leave.chain.selection, 7);
}

TEST(LetterField, TakesAllowedLettersUpToItsLength) {
  struct Case {
    const char* keys;
    const char* result;
    int bells;
  } cases[] = {
      {"ab{Enter}", "ab ", 0},
      {"{Enter}", "   ", 0},
      {"abcab{Enter}", "abc", 2},    // a full field takes no more letters
      {"xA{Up}b{Enter}", "b  ", 3},  // outside the set: letters, case, keys
      {"{Bksp}ab{Bksp}c{Enter}", "ac ", 0},
      {"abc{Bksp}{Bksp}{Bksp}{Bksp}b{Enter}", "b  ", 0},
  };
  for (const Case& c : cases) {
    Bench bench(c.keys);
    std::string result;
    // The lambda stores the result in a variable outside the run, so it can be compared after the
    // session has ended.
    const Outcome out = bench.Run([&](Session& s) {
      s.con.Locate(5, 10);
      result = LetterField(s, 3, "abc");
    });
    ASSERT_TRUE(out.returned) << c.keys;
    EXPECT_EQ(result, c.result) << c.keys;
    EXPECT_EQ(out.screen.bells, c.bells) << c.keys;
    // Four cells are read for a field of three: unused places must have turned from underscores
    // into spaces, and the cell after the field must be untouched.
    EXPECT_EQ(out.Cells(5, 10, 4), std::string(c.result) + " ") << c.keys;
    EXPECT_EQ(out.screen.cursorRow, 5) << c.keys;
    // The cursor ends just past the field, at 10 + 3 = 13, however few letters were typed.
    EXPECT_EQ(out.screen.cursorCol, 13) << c.keys;
    EXPECT_TRUE(out.screen.cursorVisible) << c.keys;
  }
}

TEST(LetterField, ShowsUnderscoresForThePlacesStillOpen) {
  Bench bench("a{Bksp}b");
  const Outcome out = bench.Run([](Session& s) {
    s.con.Locate(5, 10);
    LetterField(s, 3, "ab");
  });
  ASSERT_TRUE(out.waitingForKey);
  EXPECT_EQ(out.Row(5), "         b__");
  // While the field is open the cursor follows the letters: one letter remains after the
  // Backspace, so it stands at 10 + 1.
  EXPECT_EQ(out.screen.cursorCol, 11);
  EXPECT_TRUE(out.screen.cursorVisible);
}

// A full field rings for further letters, but Esc must still get through.
TEST(LetterField, EscLeavesForTheMainMenuFromAFullField) {
  Bench bench("ab{Esc}", 1, 86);
  const Outcome out = bench.Run([](Session& s) {
    s.con.Locate(5, 10);
    LetterField(s, 2, "ab");
  });
  ASSERT_EQ(out.handedTo, Program::Qorvex);
  EXPECT_EQ(out.chain.selection, 9);
}
