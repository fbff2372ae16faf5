/*
 * Checks the shared screen helpers: clearing rows, yes/no questions, repeated passes, key waits,
 * screen set-ups, line printing and the change to the CGA drawing screen. Each test runs a few
 * calls on a bench with scripted keys and then compares rows, pixels, cursor and bells. The last
 * test turns to the test support itself and checks what ExpectRows prints when it fails.
 */
#include "toolkit/frame.h"
#include "toolkit/page.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>

#include "tests/support/scenario.h"

TEST(ClearRows, BlanksOnlyTheLeftFortyColumns) {
  Bench bench("", 3);
  Outcome out = bench.Run([](Session& s) {
    SetEgaScreen(s);
    s.con.Cls();
    for (int r = 9; r <= 23; ++r) {
      s.con.Locate(r, 1);
      s.con.Print(std::string(80, 'x'));
    }
    // With 80 columns over 640 pixels, x = 400 is where column 51 begins, so the line crosses a
    // cleared row but lies outside the cleared columns and has to survive.
    s.con.Line(400, 150, 600, 150, 14);  // row 11 of the EGA grid, right half
    ClearRows(s, 10, 12);
  });
  EXPECT_EQ(out.Row(10), std::string(40, ' ') + std::string(40, 'x'));
  EXPECT_EQ(out.Row(9), std::string(80, 'x'));
  EXPECT_EQ(out.Row(13), std::string(80, 'x'));
  EXPECT_EQ(out.Pixel(400, 150), 14);
  EXPECT_EQ(out.screen.cursorRow, 10);
  EXPECT_EQ(out.screen.cursorCol, 1);
}

TEST(ClearRows, FirstAfterLastOnlyMovesTheCursor) {
  Bench bench;
  Outcome out = bench.Run([](Session& s) {
    s.con.Locate(15, 1);
    s.con.Print("keep");
    // The range 20 to 13 is empty, so row 15 keeps its text although it lies between the two
    // numbers, and the cursor still goes to the first row given.
    ClearRows(s, 20, 13);
  });
  EXPECT_EQ(out.Row(15), "keep");
  EXPECT_EQ(out.screen.cursorRow, 20);
  EXPECT_EQ(out.screen.cursorCol, 1);
}

TEST(AskYesNo, TakesYOrNInEitherCaseAndIgnoresTheRest) {
  struct Case {
    const char* keys;
    int answer;
  } cases[] = {{"y", 1}, {"Y", 1}, {"n", 0}, {"N", 0}, {"{Esc}x{Enter}{Up}5y", 1}};
  for (const Case& c : cases) {
    Bench bench(c.keys);
    // The start value -1 matches neither answer, so a run that stops before AskYesNo returns
    // cannot be taken for a no.
    int answer = -1;
    Outcome out = bench.Run([&](Session& s) {
      s.con.Locate(23, 1);
      answer = AskYesNo(s, " Another set of values (y/n)") ? 1 : 0;
    });
    EXPECT_TRUE(out.returned) << c.keys;
    EXPECT_EQ(answer, c.answer) << c.keys;
    EXPECT_EQ(out.screen.bells, 0);
    EXPECT_EQ(out.Row(23), " Another set of values (y/n)");
  }
}

TEST(RepeatPasses, RunsPassesUntilTheAnswerIsNo) {
  // y and Y each start another pass and n ends the loop, which makes three passes from three keys.
  Bench bench("yYn");
  int passes = 0;
  Outcome out = bench.Run([&](Session& s) {
    RepeatPasses([&] {
      ++passes;
      s.con.Locate(19, 1);
      return AskYesNo(s, kAnotherSetOfValues);
    });
  });
  EXPECT_EQ(passes, 3);
  EXPECT_EQ(out.Row(19), " Another set of values?  (Y/N)");
  EXPECT_EQ(out.screen.cursorRow, 20);
}

TEST(WaitAnyKey, BlanksLeftHalfOfRow23AndTakesAnyKeyEscToo) {
  Bench bench("{Esc}");
  Outcome out = bench.Run([](Session& s) {
    s.con.Locate(23, 1);
    s.con.Print(std::string(80, 'x'));
    // The prompt is exactly 40 characters long, so it fills the left half and the x marks from
    // column 41 on must remain.
    WaitAnyKey(s, " Any key to return to Active Filter Menu");
  });
  EXPECT_TRUE(out.returned);
  EXPECT_EQ(out.Row(23), " Any key to return to Active Filter Menu" + std::string(40, 'x'));
}

TEST(ScreenSetUps, EgaAndCgaScreens) {
  Bench bench;
  Outcome ega = bench.Run([](Session& s) { SetEgaScreen(s); });
  EXPECT_EQ(ega.screen.mode, ScreenMode::Ega);
  EXPECT_EQ(ega.screen.fg, 15);
  EXPECT_EQ(ega.screen.bg, 1);
  EXPECT_EQ(ega.screen.palette[1], 15);

  Outcome cga = bench.Run([](Session& s) { SetCgaDrawingScreen(s); });
  EXPECT_EQ(cga.screen.mode, ScreenMode::Cga);
  EXPECT_EQ(cga.screen.cols, 40);
  EXPECT_EQ(cga.screen.cgaBackground, 8);
  EXPECT_EQ(cga.screen.cgaPalette, 1);

  Outcome text = bench.Run([](Session& s) { SetTextScreen(s, true); });
  EXPECT_EQ(text.screen.mode, ScreenMode::Text);
  EXPECT_EQ(text.screen.border, 0);
}

TEST(PageLines, ValuesIndexedValuesAndLinesFromTheCursorOrARow) {
  Bench bench;
  Outcome out = bench.Run([](Session& s) {
    // The text starts at column 5 with its own leading blank, which puts the C in column 6. The
    // number 0.47 is printed as .47, with a blank for the sign and no zero before the point.
    s.con.Locate(3, 5);
    PrintValue(s, " C = ", 0.47, "ufd");
    PrintIndexed(s, " R", 2, 4.7, "KilOhms");
    PrintLines(s, {"first", "second"});
    s.con.Locate(10, 30);
    // Given a row, PrintLines ignores the cursor left at row 10, column 30, and starts at column 1
    // of row 12.
    PrintLines(s, 12, {"at row 12", "at row 13"});
  });
  ExpectRows(out, 3, {"     C =  .47 ufd", " R 2 = 4.7 KilOhms", "first", "second"});
  EXPECT_EQ(out.Row(10), "");
  EXPECT_EQ(out.Row(12), "at row 12");
  EXPECT_EQ(out.Row(13), "at row 13");
  EXPECT_EQ(out.screen.cursorRow, 14);
  EXPECT_EQ(out.screen.cursorCol, 1);
}

TEST(BeginCgaDrawing, WaitsForAKeyThenPutsTheShortTitleOnTheCgaScreen) {
  // The same steps run once without a key, to stop at the prompt while still in text mode, and
  // once with a key, to reach the CGA screen.
  const auto handOff = [](Session& s) {
    SetTextScreen(s);
    s.con.Cls();
    BeginCgaDrawing(s, " SHORT TITLE");
  };
  Bench waiting("", 2);
  Outcome before = waiting.Run(handOff);
  EXPECT_TRUE(before.waitingForKey);
  EXPECT_EQ(before.screen.mode, ScreenMode::Text);
  EXPECT_EQ(before.Row(2), "Press any key to continue");

  Bench bench("x", 2);
  Outcome out = bench.Run(handOff);
  EXPECT_TRUE(out.returned);
  EXPECT_EQ(out.screen.mode, ScreenMode::Cga);
  EXPECT_EQ(out.screen.cgaBackground, 8);
  EXPECT_EQ(out.Row(1), " SHORT TITLE");
  EXPECT_EQ(out.screen.cursorRow, 2);
}

TEST(ExpectRows, ShowsTheWholeScreenWhenARowDiffers) {
  Bench bench;
  const Outcome out = bench.Run([](Session& s) { s.con.Print(" Low Pass Constant-K PI Filters"); });
  // This macro passes only if the statement inside produces exactly one non-fatal failure whose
  // message contains the given text, so a failing ExpectRows is the wanted result here.
  EXPECT_NONFATAL_FAILURE(ExpectRows(out, 1, {"not on the screen"}), "the screen:");
  EXPECT_NONFATAL_FAILURE(ExpectRows(out, 1, {"not on the screen"}), " 1| ");
}
