/*
 * Plays scripted keys into the number entry routines and checks what they leave behind: the
 * caller's value, the cells on the screen, the bells and the cursor. Most tests go through Edit,
 * which starts the field at row 5, column 10, and FieldText, which reads the cells back from that
 * same spot, so the two positions must change together. A script without {Enter} leaves the run
 * waiting for a key, which is how a half-typed field gets inspected.
 */
#include "toolkit/entry.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/scenario.h"

namespace {

struct Field {
  Outcome out;
  // No test expects -99, so an entry that never stored its result cannot pass for a typed number
  // or for zero.
  Single value = -99;
};

// Runs EditLine at row 5, column 10.
Field Edit(int width, std::string_view signPair, std::string_view keys) {
  Bench bench(keys);
  Field f;
  f.out = bench.Run([&](Session& s) {
    s.con.Locate(5, 10);
    EditLine(s, width, signPair, f.value);
  });
  return f;
}

// A signed field needs one more cell than its width, because the sign stands just right of the
// digits.
std::string FieldText(const Outcome& out, int width) { return out.Cells(5, 10, width); }

}  // namespace

TEST(EditLine, DigitsEnterFromTheRight) {
  Field f = Edit(5, "", "12.5");
  EXPECT_TRUE(f.out.waitingForKey);
  EXPECT_EQ(FieldText(f.out, 5), "_12.5");
  // The field starts at column 10 and is 5 wide, so its last place is 10 + 5 - 1 = 14.
  EXPECT_EQ(f.out.screen.cursorCol, 14);  // on the last place
  EXPECT_TRUE(f.out.screen.cursorVisible);

  Field done = Edit(5, "", "12.5{Enter}");
  EXPECT_TRUE(done.out.returned);
  EXPECT_FLOAT_EQ(done.value, 12.5f);
  EXPECT_EQ(FieldText(done.out, 5), " 12.5");
  EXPECT_FALSE(done.out.screen.cursorVisible);
}

TEST(EditLine, LeadingZerosAreShownButNotStored) {
  Field shown = Edit(4, "", "00");
  // The second zero replaces the first instead of pushing it left, and in 007 the 7 replaces the
  // zero as well.
  EXPECT_EQ(FieldText(shown.out, 4), "___0");
  Field f = Edit(4, "", "007");
  EXPECT_EQ(FieldText(f.out, 4), "___7");
  Field done = Edit(4, "", "007{Enter}");
  EXPECT_FLOAT_EQ(done.value, 7.0f);
  // A zero after a stored digit is stored.
  EXPECT_FLOAT_EQ(Edit(4, "", "10{Enter}").value, 10.0f);
}

TEST(EditLine, FullFieldBeepsOnAnotherDigitOrPoint) {
  Field f = Edit(3, "", "1234.{Enter}");
  // 1, 2 and 3 fill the three places, then the 4 and the point ring once each and {Enter} still
  // takes 123.
  EXPECT_EQ(f.out.screen.bells, 2);
  EXPECT_FLOAT_EQ(f.value, 123.0f);
  EXPECT_EQ(FieldText(f.out, 3), "123");
}

TEST(EditLine, SecondPointIsIgnoredSilently) {
  Field f = Edit(6, "", "1.2.5{Enter}");
  EXPECT_EQ(f.out.screen.bells, 0);
  EXPECT_FLOAT_EQ(f.value, 1.25f);
}

TEST(EditLine, BackspaceDropsTheLastCharacterThenEmptiesTheField) {
  Field one = Edit(4, "", "12{Bksp}");
  EXPECT_EQ(FieldText(one.out, 4), "___1");
  Field none = Edit(4, "-+", "-12{Bksp}{Bksp}");
  EXPECT_EQ(FieldText(none.out, 5), "____ ");  // sign place blanked
  Field after = Edit(4, "-+", "-12{Bksp}{Bksp}3{Enter}");
  EXPECT_FLOAT_EQ(after.value, 3.0f);  // sign back to +
  // Backspace in an empty field does no harm, and the 5 typed after it goes in as usual.
  EXPECT_EQ(Edit(4, "", "{Bksp}5{Enter}").value, 5.0f);
}

TEST(EditLine, UnsignedFieldIgnoresTheMinusKeyForTheValue) {
  EXPECT_FLOAT_EQ(Edit(4, "", "-5{Enter}").value, 5.0f);
  EXPECT_EQ(Edit(4, "", "-5{Enter}").out.screen.bells, 0);
}

TEST(EditLine, SignedFieldShowsItsSignRightOfTheField) {
  Field start = Edit(8, "-+", "");
  EXPECT_EQ(start.out.Cells(5, 10, 9), "________ ");
  // The cursor waits on the last digit place, 10 + 8 - 1 = 17, and not on the sign place at 18.
  EXPECT_EQ(start.out.screen.cursorCol, 17);

  Field minus = Edit(8, "-+", "-");
  EXPECT_EQ(minus.out.Cells(5, 10, 9), "________-");
  Field neg = Edit(8, "-+", "-12{Enter}");
  EXPECT_FLOAT_EQ(neg.value, -12.0f);
  EXPECT_EQ(neg.out.Cells(5, 10, 9), "      12-");

  // Each minus key flips the sign, so two of them give plus again.
  Field twice = Edit(8, "-+", "--12{Enter}");
  EXPECT_FLOAT_EQ(twice.value, 12.0f);
  EXPECT_EQ(twice.out.Cells(5, 10, 9), "      12+");
  Field plain = Edit(8, "-+", "5{Enter}");
  EXPECT_EQ(plain.out.Cells(5, 10, 9), "       5+");
}

TEST(EditLine, EmptyFieldGivesZero) {
  Field f = Edit(5, "", "{Enter}");
  EXPECT_FLOAT_EQ(f.value, 0.0f);
  EXPECT_EQ(FieldText(f.out, 5), "    0");
  EXPECT_FLOAT_EQ(Edit(5, "", ".{Enter}").value, 0.0f);
  EXPECT_FLOAT_EQ(Edit(5, "", ".5{Enter}").value, 0.5f);
  EXPECT_FLOAT_EQ(Edit(5, "", "12.{Enter}").value, 12.0f);
}

TEST(EditLine, OtherKeysBeepAndChangeNothing) {
  Field f = Edit(5, "", "1{Up}{Down}{Left}{Right}{Del}{Home}{F3}ax{Tab}2{Enter}");
  // Seven named keys before the letters, then a, x and {Tab}, make ten bells, while the digits on
  // either side still join up as 12.
  EXPECT_EQ(f.out.screen.bells, 10);
  EXPECT_FLOAT_EQ(f.value, 12.0f);
}

TEST(EditLine, EscLeavesForTheMainMenu) {
  Field f = Edit(5, "", "12{Esc}");
  // The assertion has to stop the test here, since the next line dereferences the optional.
  ASSERT_TRUE(f.out.handedTo.has_value());
  EXPECT_EQ(*f.out.handedTo, Program::Qorvex);
  EXPECT_EQ(f.out.chain.selection, 9);
  EXPECT_FALSE(f.out.screen.cursorVisible);
}

TEST(EditLine, EachCallStartsEmpty) {
  Bench bench("12{Enter}{Enter}");
  Single a = 0, b = 0;
  bench.Run([&](Session& s) {
    s.con.Locate(5, 1);
    EditLine(s, 4, "", a);
    s.con.Locate(5, 1);
    EditLine(s, 4, "", b);
  });
  EXPECT_FLOAT_EQ(a, 12.0f);
  EXPECT_FLOAT_EQ(b, 0.0f);
}

TEST(InputNumber, RefusesZeroWithTheBellOnTheSameRow) {
  // The empty field counts as zero and is refused like the typed 0, so two bells ring before 7 is
  // taken.
  Bench bench("{Enter}0{Enter}7{Enter}");
  Single v = 0;
  Outcome out = bench.Run([&](Session& s) { InputNumber(s, 8, 6, "Enter frequency (Hz): ", v); });
  EXPECT_TRUE(out.returned);
  EXPECT_FLOAT_EQ(v, 7.0f);
  EXPECT_EQ(out.screen.bells, 2);
  EXPECT_EQ(out.Row(8), "Enter frequency (Hz):      7");
  EXPECT_EQ(out.screen.cursorRow, 9);
  EXPECT_EQ(out.screen.cursorCol, 1);
}

TEST(InputNumber, RepeatedPromptStartsWithAnEmptyField) {
  Bench bench("{Enter}");
  Single v = 0;
  Outcome out = bench.Run([&](Session& s) { InputNumber(s, 8, 4, "R: ", v); });
  EXPECT_TRUE(out.waitingForKey);
  EXPECT_EQ(out.Row(8), "R: ____");
}

TEST(ParseFieldBuffer, ReadsTheDecimalShown) {
  EXPECT_FLOAT_EQ(ParseFieldBuffer("  12.5"), 12.5f);
  EXPECT_FLOAT_EQ(ParseFieldBuffer("    .5"), 0.5f);
  EXPECT_FLOAT_EQ(ParseFieldBuffer("   12."), 12.0f);
  EXPECT_FLOAT_EQ(ParseFieldBuffer("     ."), 0.0f);
  // A float cannot hold 99999999 exactly, so both sides round to the same neighbour, 100000000.
  EXPECT_FLOAT_EQ(ParseFieldBuffer("99999999"), 99999999.0f);
  EXPECT_FLOAT_EQ(ParseFieldBuffer("0.1"), 0.1f);
}

TEST(InputTolerance, RefusesTolerancesWiderThanTheSeriesHold) {
  Bench bench("25{Enter}21{Enter}20{Enter}");
  Single t = 0;
  Outcome out = bench.Run([&](Session& s) { InputTolerance(s, 19, 2, " Enter resistor tolerance (%): ", t); });
  EXPECT_TRUE(out.returned);
  EXPECT_FLOAT_EQ(t, 20.0f);
  // 25 and 21 are refused and 20 is taken, so the limit itself is allowed.
  EXPECT_EQ(out.screen.bells, 2);
  EXPECT_EQ(out.Row(19), " Enter resistor tolerance (%): 20");
}
