// The active filter schematics in both graphics modes: a few pixels of each
// drawing and its output label, the pixels where a mark or a ground is easy
// to misplace by one, which input of the op-amp each network reaches, and
// the labels of the gain divider.
#include <gtest/gtest.h>

#include <algorithm>

#include "active/qoract.h"
#include "active/schematics.h"
#include "tests/support/scenario.h"

namespace {

// The page of `code` with its schematic drawn, waiting in the first field.
Outcome Drawn(int code, VideoMode mode) { return RunPage(RunQoract, code, mode == 2 ? "x" : "", mode); }

struct Dot {
  int x, y, colour;
};

struct SchematicCase {
  int code;
  VideoMode mode;
  Dot dots[4];
  int labelRow, labelCol;
  const char* label;
};

TEST(ActiveSchematics, SymbolsAndLabelsWhereTheyBelong) {
  const SchematicCase cases[] = {
      {21, 3, {{480, 180, 15}, {480, 230, 15}, {425, 232, 14}, {471, 215, 11}}, 15, 72, "E out"},
      {21, 2, {{150, 24, 1}, {165, 39, 1}, {109, 60, 2}, {142, 45, 3}}, 5, 30, "E out"},
      {22, 3, {{465, 205, 15}, {535, 150, 15}, {446, 317, 14}, {456, 230, 11}}, 16, 76, "E out"},
      {22, 2, {{70, 32, 1}, {210, 70, 1}, {50, 86, 2}, {62, 51, 3}}, 9, 33, "E out"},
      {23, 3, {{525, 200, 15}, {525, 240, 15}, {510, 206, 14}, {516, 225, 11}}, 17, 75, "E out"},
      {23, 2, {{120, 46, 1}, {120, 76, 1}, {72, 82, 2}, {112, 65, 3}}, 8, 27, "E out"},
      {24, 3, {{525, 200, 15}, {525, 240, 15}, {515, 297, 14}, {518, 230, 11}}, 17, 74, "E out"},
      {24, 2, {{150, 44, 1}, {150, 74, 1}, {140, 110, 2}, {142, 67, 2}}, 8, 28, "E out"},
      {25, 3, {{503, 245, 15}, {503, 205, 15}, {475, 330, 14}, {510, 235, 11}}, 19, 71, "E out"},
      {25, 2, {{178, 85, 1}, {178, 55, 1}, {100, 36, 1}, {182, 76, 2}}, 12, 14, "E out"},
      {26, 3, {{520, 200, 15}, {520, 240, 15}, {403, 230, 14}, {511, 225, 11}}, 15, 71, "E out"},
      {26, 2, {{150, 24, 1}, {150, 54, 1}, {53, 50, 2}, {142, 45, 2}}, 5, 30, "E out"},
      {27, 3, {{505, 223, 15}, {505, 273, 15}, {541, 334, 14}, {500, 260, 11}}, 17, 70, "E out"},
      {27, 2, {{150, 24, 1}, {150, 54, 1}, {181, 69, 2}, {142, 45, 2}}, 5, 30, "E out"},
      {28, 3, {{500, 204, 15}, {500, 244, 15}, {441, 245, 14}, {494, 229, 11}}, 18, 68, "E out"},
      {28, 2, {{150, 44, 1}, {150, 74, 1}, {90, 78, 2}, {142, 63, 2}}, 8, 28, "E out"},
  };
  for (const SchematicCase& c : cases) {
    const Outcome out = Drawn(c.code, c.mode);
    EXPECT_EQ(out.screen.mode, c.mode == 3 ? ScreenMode::Ega : ScreenMode::Cga) << c.code;
    for (const Dot& d : c.dots)
      EXPECT_EQ(out.Pixel(d.x, d.y), d.colour)
          << "code " << c.code << " mode " << c.mode << " at " << d.x << "," << d.y;
    EXPECT_EQ(out.Cells(c.labelRow, c.labelCol, 5), c.label) << "code " << c.code << " mode " << c.mode;
  }
}

TEST(ActiveSchematics, TextModeDrawsNothing) {
  const Outcome out = RunPage(RunQoract, 24, "", 1);
  EXPECT_EQ(out.screen.mode, ScreenMode::Text);
  EXPECT_FALSE(out.screen.HasPixels());
  EXPECT_EQ(out.Row(17), " Enter resistor tolerance (%): __");
}

TEST(ActiveSchematics, TwinTeePlusMarkUprightIsFivePixelsTall) {
  const Outcome out = Drawn(25, 3);
  EXPECT_EQ(out.Pixel(507, 235), 11);
  EXPECT_EQ(out.Pixel(513, 235), 11);
  EXPECT_EQ(out.Pixel(510, 233), 11);
  EXPECT_EQ(out.Pixel(510, 237), 11);
  EXPECT_NE(out.Pixel(510, 232), 11);
  EXPECT_NE(out.Pixel(510, 238), 11);
}

TEST(ActiveSchematics, LowPass1GroundUnderC2StartsAtRow265) {
  const Outcome out = Drawn(26, 3);
  // Bars of 10, 6 and 2 pixels at y = 265, 267 and 269.
  EXPECT_EQ(out.Pixel(505, 265), 14);
  EXPECT_EQ(out.Pixel(507, 267), 14);
  EXPECT_EQ(out.Pixel(509, 269), 14);
  EXPECT_NE(out.Pixel(509, 270), 14);
}

TEST(ActiveSchematics, StateVariableCgaDrawingStaysWithinTheTopPart) {
  const Outcome out = Drawn(22, 2);
  int maxX = -1, maxY = -1;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 320; ++x)
      if (out.Pixel(x, y) != 0) {
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
      }
  EXPECT_EQ(maxX, 250);  // the band-pass output ends at x = 250
  EXPECT_EQ(maxY, 90);   // the last bar of R5's ground
}

// On the CGA screen the band-pass schematics mark their op-amp inputs in
// colour 3 (white), apart from the magenta wiring.
TEST(ActiveSchematics, BandpassCgaInputMarksInColourThree) {
  struct Mark {
    int code, x, y;
  };
  const Mark marks[] = {{21, 142, 25}, {21, 142, 45}, {22, 62, 33}, {22, 62, 51}, {23, 112, 47}, {23, 112, 65}};
  for (const Mark& m : marks) {
    const Outcome out = Drawn(m.code, 2);
    EXPECT_EQ(out.Pixel(m.x, m.y), 3) << "code " << m.code << " at " << m.x << "," << m.y;
  }
}

// The band-pass and low pass 2 amplifiers are non-inverting stages: the
// signal network on the plus input, the gain divider's tap on the minus
// input. The plus sign's upright marks which input is which.
TEST(SchematicInputMarks, DividerTapOnTheMinusInput) {
  struct Mark {
    int code;
    VideoMode mode;
    int x, plusY, minusY, colour;
  };
  const Mark marks[] = {
      {21, 3, 471, 185, 215, 11}, {21, 2, 142, 25, 45, 3}, {27, 3, 500, 235, 260, 11}, {27, 2, 142, 25, 45, 2}};
  for (const Mark& m : marks) {
    const Outcome out = Drawn(m.code, m.mode);
    const int h = m.mode == 3 ? 2 : 1;
    EXPECT_EQ(out.Pixel(m.x, m.plusY - h), m.colour) << m.code << " mode " << m.mode;
    EXPECT_EQ(out.Pixel(m.x, m.plusY + h), m.colour) << m.code << " mode " << m.mode;
    EXPECT_NE(out.Pixel(m.x, m.minusY - h), m.colour) << m.code << " mode " << m.mode;
    EXPECT_NE(out.Pixel(m.x, m.minusY + h), m.colour) << m.code << " mode " << m.mode;
    EXPECT_EQ(out.Pixel(m.x, m.minusY), m.colour) << m.code << " mode " << m.mode;
  }
}

// R4 = (K - 1) R5 is the divider's leg from the output to the tap, the
// upper resistor; R5 goes from the tap to ground.
TEST(SchematicLabels, ActiveBandpassDividerLegs) {
  Outcome out = Drawn(21, 3);
  EXPECT_EQ(out.Cells(17, 67, 2), "R4");
  EXPECT_EQ(out.Cells(20, 67, 2), "R5");
  out = Drawn(21, 2);
  EXPECT_EQ(out.Cells(7, 21, 2), "R4");
  EXPECT_EQ(out.Cells(8, 25, 2), "R5");
}

}  // namespace

// A label that names a component belongs to a symbol of its drawing.
TEST(SchematicParts, EveryComponentLabelHasItsPart) {
  const std::vector<NamedDrawing> drawings = ActiveSchematics();
  ASSERT_FALSE(drawings.empty());
  for (const NamedDrawing& d : drawings)
    for (std::string_view label : LabelsWithoutTheirPart(d.pieces)) ADD_FAILURE() << d.name << ": " << label;
}
