/*
 * Checks how a refused entry is reported: which rows the message takes, how often the bell rings
 * and where the cursor ends. AskAboveFive asks for one number with a small acceptance rule, and
 * the tests choose keys that lead to a message, to a bell alone or to acceptance.
 */
#include "toolkit/field.h"

#include <gtest/gtest.h>

#include "tests/support/scenario.h"

namespace {

// A field on row 20 that takes values above 5, refused with the two-line
// yellow message on the bottom rows.
Outcome AskAboveFive(std::string_view keys) {
  Bench bench(keys);
  return bench.Run([](Session& s) {
    s.con.Locate(1, 1);
    s.con.Print(" TOP");
    Single value = 0;
    InputChecked(s, 20, 3, " Enter: ", value, YellowMessage(24), [](Single v) {
      // This check must come first, because 99 would also pass the test for being above 5. Values
      // above 5 and up to 50 are accepted, and 5 itself is refused.
      if (v > 50) return Refusal::Bell();
      return v > 5 ? Refusal{} : Refusal{" Too small:", " above 5."};
    });
  });
}

}  // namespace

TEST(InputChecked, MessageOnTheBottomRowsWithoutScrolling) {
  const Outcome refused = AskAboveFive("3{Enter}");
  EXPECT_TRUE(refused.waitingForKey);
  EXPECT_EQ(refused.screen.bells, 1);
  EXPECT_EQ(refused.Row(1), " TOP");
  ExpectRows(refused, 24, {" Too small:", " above 5."});
  EXPECT_EQ(refused.At(24, 2).fg, 14);

  // Accepted: the message is blanked and the cursor stands below the field.
  const Outcome taken = AskAboveFive("3{Enter}7{Enter}");
  EXPECT_TRUE(taken.returned);
  EXPECT_EQ(taken.Row(1), " TOP");
  ExpectRows(taken, 24, {"", ""});
  EXPECT_EQ(taken.screen.cursorRow, 21);
  EXPECT_EQ(taken.screen.cursorCol, 1);
}

TEST(InputChecked, BellOnlyRefusalShowsNothing) {
  const Outcome out = AskAboveFive("99{Enter}");
  EXPECT_TRUE(out.waitingForKey);
  EXPECT_EQ(out.screen.bells, 1);
  ExpectRows(out, 24, {"", ""});
}

TEST(ShowRefused, RingsBeforeEachLineAndAfterTheLast) {
  Bench bench("");
  Outcome out = bench.Run([](Session& s) {
    ShowRefused(s, {.row = 22, .bells = RefusalBells::Ring, .lineEnds = true}, {" first", " second"});
  });
  // Two lines give one bell before each and one after the last, three in all.
  EXPECT_EQ(out.screen.bells, 3);
  ExpectRows(out, 22, {" first", " second"});
  EXPECT_EQ(out.screen.cursorRow, 24);
}
