#include "terminal/compose.h"

#include <gtest/gtest.h>

#include <string>

#include "console/console.h"
#include "console/cp437.h"
#include "console/palette.h"
#include "headless/headless.h"

namespace {

// A console on the EGA screen as the module frame sets it up (white on blue,
// palette entry 1 showing display colour 15), or on the CGA drawing screen
// (background 8, palette 1).
struct Graphics {
  explicit Graphics(ScreenMode mode) {
    if (mode == ScreenMode::Ega) {
      con.SetEgaMode();
      con.Color(15, 1);
      con.Palette(1, 15);
    } else {
      con.SetCgaMode();
      con.CgaColor(8, 1);
    }
    con.Cls();
  }
  HeadlessPresenter presenter;
  Console con{presenter};
  Frame Composed() const { return Compose(con.screen()); }
};

// Terminal row r of the frame as UTF-8, trailing blanks removed.
std::string FrameRow(const Frame& f, int r) {
  std::string out;
  for (int c = 1; c <= f.cols; ++c) AppendUtf8(out, f.At(r, c).glyph);
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// A terminal one row short.
TEST(ComposeOn24Rows, TextShowsRowsOneTo24OrTwoTo25WhileRow25HoldsText) {
  HeadlessPresenter presenter;
  Console con{presenter};
  con.Locate(1, 1);
  con.Print("top");
  con.Locate(24, 1);
  con.Print("row 24");
  con.Locate(10, 5);
  Frame f = ComposeRows(con.screen(), 24);
  ASSERT_EQ(f.rows, 24);
  EXPECT_EQ(FrameRow(f, 1), "top");
  EXPECT_EQ(FrameRow(f, 24), "row 24");
  EXPECT_EQ(f.cursorRow, 10);
  // Blanks or colour alone on row 25 are not text.
  con.Color(15, 4);
  con.Locate(25, 1);
  con.Print("     ");
  EXPECT_EQ(FrameRow(ComposeRows(con.screen(), 24), 1), "top");
  con.Locate(25, 1);
  con.Print("row 25");
  con.Locate(10, 5);
  f = ComposeRows(con.screen(), 24);
  EXPECT_EQ(FrameRow(f, 1), "");
  EXPECT_EQ(FrameRow(f, 23), "row 24");
  EXPECT_EQ(FrameRow(f, 24), "row 25");
  EXPECT_EQ(f.At(24, 1).bg, 4);
  EXPECT_EQ(f.cursorRow, 9);
  // On 25 rows nothing changes.
  EXPECT_EQ(FrameRow(Compose(con.screen()), 1), "top");
  EXPECT_EQ(Compose(con.screen()).rows, 25);
}

// Lights one pixel row across the screen; true when some terminal cell of
// the 24-row frame shows a dot for it.
bool PixelRowShows(ScreenMode mode, int y) {
  Graphics g(mode);
  const Screen& s = g.con.screen();
  g.con.Line(0, y, s.width - 1, y, 3);
  const Frame f = ComposeRows(s, 24);
  for (const FrameCell& cell : f.cells)
    if (cell.glyph > 0x2800 && cell.glyph <= 0x28ff) return true;
  return false;
}

TEST(ComposeOn24Rows, EveryPixelRowOfThePictureShows) {
  for (ScreenMode mode : {ScreenMode::Ega, ScreenMode::Cga}) {
    const int height = mode == ScreenMode::Ega ? 350 : 200;
    for (int y = 0; y < height; ++y) EXPECT_TRUE(PixelRowShows(mode, y)) << "pixel row " << y;
  }
  // The last pixel row lands on the last terminal row, the first on the first.
  Graphics g(ScreenMode::Ega);
  g.con.Pset(100, 349, 14);
  g.con.Pset(100, 0, 14);
  const Frame f = ComposeRows(g.con.screen(), 24);
  EXPECT_NE(f.At(24, 13).glyph, U' ');
  EXPECT_NE(f.At(1, 13).glyph, U' ');
}

TEST(ComposeOn24Rows, GraphicsTextOfRows1And25AndOfNeighbouringRowsAllShows) {
  for (ScreenMode mode : {ScreenMode::Ega, ScreenMode::Cga}) {
    Graphics g(mode);
    for (int r : {1, 13, 14, 25}) {
      g.con.Locate(r, 2);
      g.con.Print("row" + std::to_string(r));
    }
    g.con.Locate(25, 8);
    const Frame f = ComposeRows(g.con.screen(), 24);
    ASSERT_EQ(f.rows, 24);
    std::string all;
    for (int r = 1; r <= 24; ++r) all += FrameRow(f, r) + "\n";
    for (const char* text : {"row1", "row13", "row14", "row25"})
      EXPECT_NE(all.find(text), std::string::npos) << text << " in\n" << all;
    EXPECT_NE(FrameRow(f, 1).find("row1"), std::string::npos);
    EXPECT_NE(FrameRow(f, 24).find("row25"), std::string::npos);
    EXPECT_EQ(f.cursorRow, 24);
  }
}

}  // namespace

TEST(Palette, DisplayAndCgaColoursToTheNearestTextColour) {
  struct Case {
    int display;
    int pc;
  } ega[] = {{0, 0}, {1, 1}, {2, 2}, {4, 4}, {7, 7}, {20, 6}, {56, 8}, {57, 9}, {62, 14}, {63, 15}, {15, 7}, {59, 11}};
  for (const Case& c : ega) EXPECT_EQ(NearestPcColour(EgaDisplayRgb(c.display)), c.pc) << "display " << c.display;

  Graphics cga(ScreenMode::Cga);
  const Screen& s = cga.con.screen();
  EXPECT_EQ(AttributePcColour(s, 0), 8);
  EXPECT_EQ(AttributePcColour(s, 1), 11);
  EXPECT_EQ(AttributePcColour(s, 2), 13);
  EXPECT_EQ(AttributePcColour(s, 3), 15);
  cga.con.CgaColor(0, 0);
  EXPECT_EQ(AttributePcColour(cga.con.screen(), 0), 0);
  EXPECT_EQ(AttributePcColour(cga.con.screen(), 1), 10);
  EXPECT_EQ(AttributePcColour(cga.con.screen(), 3), 14);

  Graphics egaScreen(ScreenMode::Ega);
  EXPECT_EQ(AttributePcColour(egaScreen.con.screen(), 0), 1);  // background blue
  EXPECT_EQ(AttributePcColour(egaScreen.con.screen(), 14), 14);
  EXPECT_EQ(AttributePcColour(egaScreen.con.screen(), 1), 7);  // display colour 15
}

TEST(ComposeEga, EachPixelRowAndColumnLightsItsBrailleDot) {
  struct Case {
    int dx, dy;
    char32_t glyph;
  } cases[] = {
      {0, 0, 0x2801},  {3, 2, 0x2801},  {0, 3, 0x2802}, {2, 6, 0x2802}, {1, 7, 0x2804}, {0, 9, 0x2804},
      {3, 10, 0x2840}, {0, 13, 0x2840}, {4, 0, 0x2808}, {7, 4, 0x2810}, {5, 8, 0x2820}, {6, 13, 0x2880},
  };
  for (const Case& c : cases) {
    Graphics g(ScreenMode::Ega);
    // Cell (row 5, column 11) covers pixels 80..87, 56..69.
    g.con.Pset(80 + c.dx, 56 + c.dy, 14);
    const Frame f = g.Composed();
    EXPECT_EQ(f.At(5, 11).glyph, c.glyph) << c.dx << ", " << c.dy;
    EXPECT_EQ(f.At(5, 11).fg, 14);
    EXPECT_EQ(f.At(5, 11).bg, 1);
    EXPECT_EQ(f.At(5, 10).glyph, U' ');
    EXPECT_EQ(f.At(4, 11).glyph, U' ');
  }
  // A one-pixel line along any pixel row lights a whole dot row.
  Graphics line(ScreenMode::Ega);
  line.con.Line(0, 8, 639, 8, 11);
  EXPECT_EQ(line.Composed().At(1, 40).glyph, char32_t{0x2824});
  EXPECT_EQ(line.Composed().At(1, 40).fg, 11);
}

TEST(ComposeEga, CellTakesTheColourMostOfItsLitPixelsHave) {
  Graphics g(ScreenMode::Ega);
  g.con.Line(16, 14, 18, 14, 14);  // three yellow pixels
  g.con.Line(16, 20, 20, 20, 12);  // five light red ones
  g.con.Line(16, 27, 19, 27, 15);  // four white ones
  EXPECT_EQ(g.Composed().At(2, 3).fg, 12);
  EXPECT_EQ(g.Composed().At(2, 3).glyph, char32_t{0x2800 + 0x01 + 0x02 + 0x10 + 0x40});
}

TEST(ComposeEga, ResistorShowsAsBrailleAndItsLabelAsText) {
  Graphics g(ScreenMode::Ega);
  // A resistor hanging from (425, 190): its pixels lie in columns 53 and 54
  // of rows 14 to 17.
  g.con.Line(425, 190, 425, 197, 14);
  g.con.Line(425, 197, 427, 199, 14);
  g.con.Line(427, 199, 423, 203, 14);
  g.con.Line(423, 203, 427, 207, 14);
  g.con.Line(425, 225, 425, 232, 14);
  g.con.Locate(15, 50);
  g.con.Print("R1");
  const Frame f = g.Composed();
  EXPECT_EQ(f.At(15, 50).glyph, U'R');
  EXPECT_EQ(f.At(15, 51).glyph, U'1');
  EXPECT_EQ(f.At(15, 50).fg, 15);
  EXPECT_EQ(f.At(15, 50).bg, 1);
  // Row 14 (pixels 182..195): the lead at x = 425 in pixel rows 8..13.
  EXPECT_EQ(f.At(14, 54).glyph, char32_t{0x2800 + 0x04 + 0x40});
  EXPECT_EQ(f.At(14, 54).fg, 14);
  EXPECT_EQ(f.At(14, 53).glyph, U' ');
  EXPECT_EQ(f.At(15, 53).glyph, char32_t{0x2800 + 0x20});                // (423, 203): right dot column, third dot row
  EXPECT_EQ(f.At(17, 54).glyph, char32_t{0x2800 + 0x01 + 0x02 + 0x04});  // lead down to y = 232
  int braille = 0;
  for (int r = 1; r <= 25; ++r)
    for (int c = 1; c <= 80; ++c) {
      const char32_t glyph = f.At(r, c).glyph;
      if (glyph >= 0x2800 && glyph <= 0x28FF) {
        ++braille;
        EXPECT_TRUE(r >= 14 && r <= 17 && c >= 53 && c <= 54) << r << ", " << c;
      }
    }
  EXPECT_EQ(braille, 4);
  EXPECT_EQ(FrameRow(f, 1), "");
}

TEST(ComposeEga, TextOwnsItsCellButALaterDrawingOverASpaceShows) {
  Graphics g(ScreenMode::Ega);
  g.con.Locate(3, 1);
  g.con.Print("A ");
  g.con.FillBox(0, 28, 15, 41, 14);  // over both cells after printing
  const Frame f = g.Composed();
  EXPECT_EQ(f.At(3, 1).glyph, U'A');
  EXPECT_EQ(f.At(3, 2).glyph, char32_t{0x28FF});
  EXPECT_FALSE(f.cursorVisible);
  EXPECT_EQ(f.cursorRow, 3);
  EXPECT_EQ(f.cursorCol, 3);
}

TEST(ComposeCga, EachCellTakesTwoTerminalColumnsOfTwoByTwoDots) {
  struct Case {
    int x, y;
    int col;
    char32_t glyph;
  } cases[] = {
      {0, 0, 1, 0x2801}, {1, 1, 1, 0x2801}, {2, 0, 1, 0x2808},    {3, 7, 1, 0x2880},    {4, 0, 2, 0x2801},
      {7, 2, 2, 0x2810}, {8, 4, 3, 0x2804}, {319, 6, 80, 0x2880}, {160, 3, 41, 0x2802},
  };
  for (const Case& c : cases) {
    Graphics g(ScreenMode::Cga);
    g.con.Pset(c.x, 8 + c.y, 2);
    const Frame f = g.Composed();
    EXPECT_EQ(f.At(2, c.col).glyph, c.glyph) << c.x << ", " << c.y;
    EXPECT_EQ(f.At(2, c.col).fg, 13);  // magenta of palette 1
    EXPECT_EQ(f.At(2, c.col).bg, 8);   // background 8
  }
  // Only two bits of a pixel reach the CGA screen: 4 is the background.
  Graphics g(ScreenMode::Cga);
  g.con.Pset(0, 0, 4);
  g.con.Pset(4, 0, 7);
  EXPECT_EQ(g.Composed().At(1, 1).glyph, U' ');
  EXPECT_EQ(g.Composed().At(1, 2).glyph, char32_t{0x2801});
  EXPECT_EQ(g.Composed().At(1, 2).fg, 15);
}

TEST(ComposeCga, TextRunsArePackedFromTheirFirstCell) {
  Graphics g(ScreenMode::Cga);
  g.con.Locate(1, 1);
  g.con.Print(" Low Pass Constant-K PI Filters");
  g.con.Locate(4, 17);
  g.con.Print("CA");
  g.con.Locate(4, 22);
  g.con.Print("CB");
  g.con.Line(0, 30, 319, 30, 1);  // the wire under the labels, row 4
  g.con.Locate(23, 2);
  g.con.Print("Another set of values?  (Y/N)");
  const Frame f = g.Composed();
  // The run starts at cell 2, so at terminal column 3.
  EXPECT_EQ(FrameRow(f, 1), "  Low Pass Constant-K PI Filters");
  EXPECT_EQ(f.At(1, 3).fg, 15);
  EXPECT_EQ(f.At(1, 3).bg, 8);
  // The labels keep their places beside the symbols: cell 17 starts at
  // terminal column 33, cell 22 at 43.
  EXPECT_EQ(f.At(4, 33).glyph, U'C');
  EXPECT_EQ(f.At(4, 34).glyph, U'A');
  EXPECT_EQ(f.At(4, 43).glyph, U'C');
  EXPECT_EQ(f.At(4, 44).glyph, U'B');
  // The wire shows in the columns the labels leave free (dot row 3, both
  // dot columns).
  EXPECT_EQ(f.At(4, 1).glyph, char32_t{0x2800 + 0x40 + 0x80});
  EXPECT_EQ(f.At(4, 1).fg, 11);
  EXPECT_EQ(f.At(4, 37).glyph, char32_t{0x2800 + 0x40 + 0x80});
  EXPECT_EQ(FrameRow(f, 23), "  Another set of values?  (Y/N)");
  // The cursor after the last character follows the packed text.
  EXPECT_EQ(f.cursorRow, 23);
  EXPECT_EQ(f.cursorCol, 3 + 29);
}

TEST(ComposeCga, PromptAndFieldStayOneRunButClearedBlanksSplitLabels) {
  Graphics g(ScreenMode::Cga);
  // A prompt, then the field printed at the cursor and redrawn with the
  // number typed into it, right-aligned.
  g.con.Locate(21, 1);
  g.con.Print(" Enter termination resistance: ");
  g.con.Print("_____");
  g.con.Locate(21, 32);
  g.con.Print("   50");
  // A row blanked by printing spaces, then two labels two cells apart.
  g.con.Locate(5, 1);
  g.con.PrintLine(std::string(40, ' '));
  g.con.Locate(5, 17);
  g.con.Print("L1");
  g.con.Locate(5, 21);
  g.con.Print("C1");
  const Frame f = g.Composed();
  EXPECT_EQ(FrameRow(f, 21), "  Enter termination resistance:    50");
  EXPECT_EQ(f.At(5, 33).glyph, U'L');
  EXPECT_EQ(f.At(5, 41).glyph, U'C');
  EXPECT_EQ(f.At(5, 42).glyph, U'1');
}

TEST(FrameComposer, RecomposingChangedCellsGivesTheWholeFrame) {
  for (ScreenMode mode : {ScreenMode::Ega, ScreenMode::Cga, ScreenMode::Text}) {
    for (PictureGlyphs glyphs : {PictureGlyphs::Braille, PictureGlyphs::Blocks}) {
      SCOPED_TRACE(static_cast<int>(mode) * 10 + static_cast<int>(glyphs));
      Graphics g(mode == ScreenMode::Text ? ScreenMode::Ega : mode);
      if (mode == ScreenMode::Text) g.con.SetTextMode();
      FrameComposer composer(glyphs);
      const auto check = [&](const char* step) {
        EXPECT_EQ(composer.Update(g.con.screen()), Compose(g.con.screen(), glyphs)) << step;
      };
      check("first");
      g.con.Locate(5, 10);
      g.con.Print("Fo 1000");
      check("text");
      g.con.Line(3, 3, 300, 190, 2);
      check("line");
      g.con.Locate(5, 16);
      g.con.Print("5");  // into the run of text: CGA packing moves
      check("digit");
      g.con.Palette(2, 12);
      g.con.CgaColor(0, 0);
      check("palette");
      g.con.Locate(25, 1);
      g.con.PrintLine("scroll");
      check("scroll");
      g.con.FillBox(0, 0, 50, 50, 3);
      g.con.Cls();
      check("cls");
    }
  }
}

TEST(ComposeBlocks, QuartersShowAsHalfAndFullBlocks) {
  struct Case {
    int x1, y1, x2, y2;  // a filled box inside the EGA cell at pixels 80..87, 56..69
    char32_t glyph;
  } cases[] = {
      {0, 0, 7, 0, U'▀'}, {0, 13, 7, 13, U'▄'}, {0, 0, 0, 13, U'▌'}, {7, 0, 7, 13, U'▐'},  {0, 0, 7, 13, U'█'},
      {1, 2, 2, 2, U'▀'}, {1, 1, 1, 4, U'▌'},   {0, 0, 7, 9, U'█'},  {6, 10, 6, 12, U'▐'}, {4, 12, 6, 12, U'▄'},
  };
  for (const Case& c : cases) {
    Graphics g(ScreenMode::Ega);
    g.con.FillBox(80 + c.x1, 56 + c.y1, 80 + c.x2, 56 + c.y2, 14);
    const FrameCell cell = Compose(g.con.screen(), PictureGlyphs::Blocks).At(5, 11);
    EXPECT_EQ(cell.glyph, c.glyph) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    EXPECT_EQ(cell.fg, 14);
  }
  Graphics empty(ScreenMode::Ega);
  EXPECT_EQ(Compose(empty.con.screen(), PictureGlyphs::Blocks).At(5, 11).glyph, U' ');
}
