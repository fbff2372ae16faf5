#include "toolkit/schematic.h"

#include <gtest/gtest.h>

#include "tests/support/scenario.h"
#include "toolkit/frame.h"

namespace {

// A label names the part of its own text unless told otherwise; a symbol
// belongs to no part until given one.
static_assert(Label("R1", 3, 9).part == "R1");
static_assert(Label("2.7 uf", 16, 75).Of("C2").part == "C2");
static_assert(Res("a0", "c14", "s3", 440, 176).part.empty());
static_assert(Res("a0", "c14", "s3", 440, 176).Of("R1").part == "R1");

int Lit(const Screen& s) {
  int n = 0;
  for (int y = 0; y < s.height; ++y)
    for (int x = 0; x < s.width; ++x) n += s.Pixel(x, y) != 0;
  return n;
}

constexpr SchematicStep kEga[] = {
    Wire(10, 10, 20, 10),       // the drawing's wire colour
    Wire(10, 20, 20, 20, 11),   // its own
    Ind("a0", "s3", 100, 100),  // the drawing's symbol colour
    Cap("a0", "c12", "s3", 200, 100),
    Marks(300, 100, 120, 2, 13),
    TextColour(14, 1),
    Label("R1", 3, 9),
    TextColour(15, 1),
    Label("R2", 4, 9),
};
constexpr SchematicStep kCga[] = {
    FilledBox(10, 10, 12, 12, 3),
};

}  // namespace

TEST(DrawSchematic, StepsTakeTheDrawingsColoursUnlessTheyHaveTheirOwn) {
  Bench bench("", 3);
  SetEgaScreen(bench.session);
  bench.con.Cls();
  DrawSchematic(bench.session, kEga, "c10", 9);
  const Screen& s = bench.screen();
  EXPECT_EQ(s.Pixel(15, 10), 9);
  EXPECT_EQ(s.Pixel(15, 20), 11);
  EXPECT_EQ(s.Pixel(100, 101), 10);  // the inductor's first stroke
  EXPECT_EQ(s.Pixel(200, 101), 12);  // the capacitor's upper lead
  EXPECT_EQ(s.Pixel(300, 100), 13);  // minus
  EXPECT_EQ(s.Pixel(302, 118), 13);  // the plus mark's upright
  EXPECT_EQ(s.At(3, 9).ch, 'R');
  EXPECT_EQ(s.At(3, 9).fg, 14);
  EXPECT_EQ(s.At(4, 10).ch, '2');
  EXPECT_EQ(s.At(4, 10).fg, 15);
}

TEST(DrawSchematic, EachModeDrawsOnlyItsOwnTable) {
  const ModeSchematic drawing{kEga, kCga};
  Bench cga("", 2);
  SetCgaDrawingScreen(cga.session);
  DrawSchematic(cga.session, drawing);
  EXPECT_EQ(Lit(cga.screen()), 9);
  EXPECT_EQ(cga.screen().Pixel(11, 11), 3);

  Bench text("", 1);
  DrawSchematic(text.session, drawing);
  EXPECT_EQ(text.screen().At(3, 9).ch, ' ');
}

TEST(DrawSchematic, PiecesDrawOneAfterAnother) {
  Bench bench("", 2);
  SetCgaDrawingScreen(bench.session);
  constexpr SchematicStep kOver[] = {Wire(10, 11, 12, 11, 1)};
  DrawSchematicPieces(bench.session, {kCga, Schematic{}, kOver});
  EXPECT_EQ(bench.screen().Pixel(11, 11), 1);
  EXPECT_EQ(bench.screen().Pixel(11, 10), 3);
}

TEST(LabelsWithoutTheirPart, NamesTheComponentLabelsNoStepBelongsTo) {
  constexpr SchematicStep kSymbols[] = {
      Res("a0", "c14", "s3", 440, 176).Of("R1"),
      Cap("a0", "s5", 400, 200),  // drawn, but no part given
      FilledBox(552, 230, 558, 239, 11).Of("RF"),
  };
  constexpr SchematicStep kLabels[] = {
      Label("R1", 3, 9),   Label("C1", 4, 9),     Label("RF", 5, 9),   Label("LA", 6, 9),
      Label("E in", 7, 9), Label("2.7 uf", 8, 9), Label("LOAD", 9, 9), Label("C", 10, 9),
  };
  // The labels may stand in another piece of the drawing than their parts.
  EXPECT_EQ(LabelsWithoutTheirPart({kSymbols, kLabels}), (std::vector<std::string_view>{"C1", "LA", "C"}));
  EXPECT_TRUE(LabelsWithoutTheirPart({kSymbols}).empty());
}
