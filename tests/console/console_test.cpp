/*
 * Drives the console with text, drawing and key calls and checks the screen state they leave:
 * cursor, cells, pixels and bell count. Each test gets its own console on a headless presenter, so
 * nothing carries over from one test to the next. Rows and columns count from 1 and pixels from 0.
 * Several tests depend on what earlier calls in the same test left behind, such as a cursor that
 * has just wrapped, so the order of calls within a test matters.
 */
#include "console/console.h"

#include <gtest/gtest.h>

#include <string>

#include "headless/headless.h"

namespace {

struct ConsoleTest : ::testing::Test {
  // The presenter must be declared before the console, which is built on it and is destroyed
  // first.
  HeadlessPresenter presenter;
  Console con{presenter};
  const Screen& screen() const { return con.screen(); }
};

}  // namespace

TEST_F(ConsoleTest, StartsAsBrightWhiteOnBlueText) {
  EXPECT_EQ(screen().mode, ScreenMode::Text);
  EXPECT_EQ(screen().cols, 80);
  EXPECT_EQ(screen().At(1, 1).fg, 15);
  EXPECT_EQ(screen().At(1, 1).bg, 1);
}

TEST_F(ConsoleTest, FullLineLeavesCursorAtStartOfNextRowWithoutAnExtraLine) {
  con.Locate(5, 1);
  con.Print(std::string(80, 'x'));
  EXPECT_EQ(screen().cursorRow, 6);
  EXPECT_EQ(screen().cursorCol, 1);
  con.PrintLine();  // the line end of a full line is already done
  EXPECT_EQ(screen().cursorRow, 6);
  // Only one line end is absorbed after a full line, so this text lands on row 6 and its own line
  // end moves the cursor to row 7.
  con.PrintLine("y");
  EXPECT_EQ(screen().cursorRow, 7);
}

TEST_F(ConsoleTest, FullLineOnRow24DoesNotScroll) {
  con.Locate(1, 1);
  con.Print("top");
  con.Locate(24, 1);
  // The wrap from row 24 lands on row 25, the last one, so the top line must still be in place.
  con.Print(std::string(80, '\xCD'));
  EXPECT_EQ(screen().RowText(1).substr(0, 3), "top");
  EXPECT_EQ(screen().cursorRow, 25);
  EXPECT_EQ(screen().cursorCol, 1);
}

TEST_F(ConsoleTest, LineEndOnTheLastRowScrolls) {
  con.Locate(1, 1);
  con.Print("top");
  con.Locate(2, 1);
  con.Print("second");
  con.Locate(25, 1);
  con.PrintLine("bottom");
  EXPECT_EQ(screen().RowText(1).substr(0, 6), "second");
  EXPECT_EQ(screen().RowText(24).substr(0, 6), "bottom");
  EXPECT_EQ(screen().cursorRow, 25);
}

TEST_F(ConsoleTest, CursorMoveCharactersDoNotWrite) {
  con.Locate(3, 10);
  // Character 1D moves left and 1C moves right. From column 10 the two letters lead to 12, two
  // steps left to 10 and one right to 11, with both letters still there.
  con.Print("ab\x1d\x1d\x1c");
  EXPECT_EQ(screen().cursorCol, 11);
  EXPECT_EQ(screen().RowText(3).substr(9, 2), "ab");
  con.Locate(3, 1);
  // At column 1, with no full line just printed, there is nothing to step back over and the cursor
  // stays.
  con.Print("\x1d");
  EXPECT_EQ(screen().cursorCol, 1);
}

TEST_F(ConsoleTest, CursorLeftAfterAFullLineStepsBackOverTheWrap) {
  // An entry field that ends in the last column: printing it wraps the
  // cursor, moving left puts it back on the field's last place.
  con.SetCgaMode();
  con.Locate(23, 33);
  // Eight places from column 33 end at column 40, the last one in this mode, so the cursor wraps
  // to row 24 before the move left brings it back.
  con.Print("________\x1d");
  EXPECT_EQ(screen().cursorRow, 23);
  EXPECT_EQ(screen().cursorCol, 40);
  con.Print("0\x1d");
  EXPECT_EQ(screen().cursorRow, 23);
  EXPECT_EQ(screen().cursorCol, 40);
  EXPECT_EQ(screen().RowText(23).substr(32), "_______0");
  EXPECT_EQ(screen().RowText(24), std::string(40, ' '));
}

TEST_F(ConsoleTest, Cp437GlyphsShowAsUnicode) {
  con.Locate(1, 1);
  con.Print("\xCD\x10\x18\x19\xC4\xB3");
  // Each of the six glyphs takes three bytes in UTF-8, hence 18.
  EXPECT_EQ(screen().RowText(1).substr(0, 18), "═►↑↓─│");
}

TEST_F(ConsoleTest, BellCharacterAndBellCount) {
  con.Print("\x07");
  con.Bell();
  EXPECT_EQ(screen().bells, 2);
  EXPECT_EQ(screen().cursorCol, 1);
}

TEST_F(ConsoleTest, ColoursApplyToPrintedCells) {
  con.Color(14, 1);
  con.Locate(2, 1);
  con.Print("Y");
  // 31 lies above the sixteen plain colours and must stay whole in the cell, not be reduced to 15.
  con.Color(31);
  con.Print("B");
  EXPECT_EQ(screen().At(2, 1).fg, 14);
  EXPECT_EQ(screen().At(2, 2).fg, 31);
}

TEST_F(ConsoleTest, NumberPrintsInShortForm) {
  con.Locate(1, 1);
  con.Print(" C1 is");
  // The number brings a space on each side, so the texts around it need none of their own.
  con.PrintNumber(4.7);
  con.Print("nfd");
  EXPECT_EQ(screen().RowText(1).substr(0, 13), " C1 is 4.7 nf");
}

TEST_F(ConsoleTest, GraphicsModesHaveTheirGrids) {
  con.SetEgaMode();
  EXPECT_EQ(screen().cols, 80);
  EXPECT_EQ(screen().width, 640);
  EXPECT_EQ(screen().height, 350);
  EXPECT_EQ(screen().cellHeight, 14);
  con.SetCgaMode();
  EXPECT_EQ(screen().cols, 40);
  EXPECT_EQ(screen().width, 320);
  EXPECT_EQ(screen().height, 200);
  EXPECT_EQ(screen().cellHeight, 8);
  con.Locate(1, 40);
  con.Print("x");
  EXPECT_EQ(screen().cursorRow, 2);
  EXPECT_EQ(screen().cursorCol, 1);
}

TEST_F(ConsoleTest, PrintedCharacterOwnsItsCellOnGraphicsScreens) {
  con.SetEgaMode();
  con.FillBox(0, 0, 639, 349, 14);
  con.Locate(2, 3);  // pixels x 16..23, y 14..27
  con.Print(" ");
  // Printing a space clears its whole 8 by 14 cell to colour 0, while the pixels one step to the
  // right and one step below keep the fill.
  EXPECT_EQ(screen().Pixel(16, 14), 0);
  EXPECT_EQ(screen().Pixel(23, 27), 0);
  EXPECT_EQ(screen().Pixel(24, 14), 14);
  EXPECT_EQ(screen().Pixel(16, 28), 14);
}

TEST_F(ConsoleTest, LinesIncludeBothEndsAndClipAtTheEdges) {
  con.SetEgaMode();
  con.Line(10, 10, 20, 10, 14);
  EXPECT_EQ(screen().Pixel(10, 10), 14);
  EXPECT_EQ(screen().Pixel(20, 10), 14);
  EXPECT_EQ(screen().Pixel(21, 10), 0);
  // The diagonal meets the screen at (0, 0) and leaves after (349, 349), since the screen is 350
  // pixels high.
  con.Line(-50, -50, 400, 400, 11);  // enters at the corner
  EXPECT_EQ(screen().Pixel(349, 349), 11);
  // The ends lie 4,000,000,000 apart, more than a 32-bit int can hold, so clipping must not work
  // out that distance in one.
  con.Line(-2000000000, 5, 2000000000, 5, 12);  // wild end points
  EXPECT_EQ(screen().Pixel(639, 5), 12);
  EXPECT_EQ(screen().Pixel(0, 0), 11);
  con.Box(600, 300, 700, 400, 2);
  con.FillBox(-5, -5, 3, 3, 4);
  EXPECT_EQ(screen().Pixel(3, 3), 4);
}

TEST_F(ConsoleTest, ClsClearsTextAndPixelsAndHomesTheCursor) {
  con.SetEgaMode();
  con.Pset(5, 5, 14);
  con.Locate(10, 10);
  con.Print("abc");
  con.Cls();
  EXPECT_EQ(screen().Pixel(5, 5), 0);
  EXPECT_EQ(screen().At(10, 10).ch, ' ');
  EXPECT_EQ(screen().cursorRow, 1);
  EXPECT_EQ(screen().cursorCol, 1);
}

TEST_F(ConsoleTest, ReadingPastTheScriptThrowsWithOrWithoutWaiting) {
  presenter.Feed("ab");
  EXPECT_EQ(con.Inkey(), "a");
  EXPECT_EQ(con.WaitKey(), "b");
  // Even the call that does not wait throws once the script is used up, so a page that polls for
  // keys ends instead of looping forever.
  EXPECT_THROW(con.Inkey(), KeyScriptExhausted);
  EXPECT_THROW(con.WaitKey(), KeyScriptExhausted);
}

TEST_F(ConsoleTest, PixelColoursWrapToTheScreensColours) {
  con.SetCgaMode();
  con.Pset(1, 1, 15);
  // This mode has four colours, so 15 wraps to 3; with the sixteen of the EGA mode, 30 wraps to
  // 14.
  EXPECT_EQ(screen().Pixel(1, 1), 3);
  con.SetEgaMode();
  con.Pset(1, 1, 30);
  EXPECT_EQ(screen().Pixel(1, 1), 14);
}
