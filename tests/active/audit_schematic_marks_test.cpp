// Pixels of the active filter schematics where a mark or a ground is easy
// to misplace by one pixel.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/scenario.h"

namespace {

Outcome Drawn(int code, VideoMode mode) {
  Bench bench(mode == 2 ? "x" : "", mode, static_cast<SelectionCode>(code));
  return bench.RunProgram(Program::Qoract);
}

TEST(AuditTwinTeeSchematic, PlusMarkUprightIsFivePixelsTall) {
  const Outcome out = Drawn(25, 3);
  EXPECT_EQ(out.Pixel(507, 235), 11);
  EXPECT_EQ(out.Pixel(513, 235), 11);
  EXPECT_EQ(out.Pixel(510, 233), 11);
  EXPECT_EQ(out.Pixel(510, 237), 11);
  EXPECT_NE(out.Pixel(510, 232), 11);
  EXPECT_NE(out.Pixel(510, 238), 11);
}

TEST(AuditLowPass1Schematic, GroundUnderC2StartsAtRow265) {
  const Outcome out = Drawn(26, 3);
  // Bars of 10, 6 and 2 pixels at y = 265, 267 and 269.
  EXPECT_EQ(out.Pixel(505, 265), 14);
  EXPECT_EQ(out.Pixel(507, 267), 14);
  EXPECT_EQ(out.Pixel(509, 269), 14);
  EXPECT_NE(out.Pixel(509, 270), 14);
}

TEST(AuditStateVariableSchematic, CgaDrawingStaysWithinTheTopPart) {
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
TEST(AuditBandpassCgaSchematics, InputMarksInColourThree) {
  struct Mark {
    int code, x, y;
  };
  const Mark marks[] = {{21, 142, 25}, {21, 142, 45}, {22, 62, 33}, {22, 62, 51}, {23, 112, 47}, {23, 112, 65}};
  for (const Mark& m : marks) {
    const Outcome out = Drawn(m.code, 2);
    EXPECT_EQ(out.Pixel(m.x, m.y), 3) << "code " << m.code << " at " << m.x << "," << m.y;
  }
}

}  // namespace

namespace {

// The band-pass and low pass 2 amplifiers are non-inverting stages: the
// signal network on the plus input, the gain divider's tap on the minus
// input. The plus sign's upright marks which input is which.
TEST(SchematicInputMarks, DividerTapOnTheMinusInput) {
  struct Mark {
    int code;
    VideoMode mode;
    int x, plusY, minusY, colour;
  };
  const Mark marks[] = {{21, 3, 471, 185, 215, 11}, {21, 2, 142, 25, 45, 3},
                        {27, 3, 500, 235, 260, 11}, {27, 2, 142, 25, 45, 2}};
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
  EXPECT_EQ(out.FullRow(17).substr(66, 2), "R4");
  EXPECT_EQ(out.FullRow(20).substr(66, 2), "R5");
  out = Drawn(21, 2);
  EXPECT_EQ(out.FullRow(7).substr(20, 2), "R4");
  EXPECT_EQ(out.FullRow(8).substr(24, 2), "R5");
}

}  // namespace
