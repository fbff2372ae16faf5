// The schematics on the EGA and CGA screens: where the symbols end, the
// common rail, a label, and that the drawing keeps to its part of the
// screen in its colour.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "passive/calculators.h"
#include "passive/qorpas.h"
#include "tests/support/scenario.h"

namespace {

// The page of `code` with its schematic drawn, waiting in the first field.
Outcome Drawn(int code, VideoMode mode) { return RunPage(RunQorpas, code, mode == 2 ? "x" : "", mode); }

struct Point {
  int x, y;
};

struct SchematicCheck {
  int code;
  VideoMode mode;
  // The two ends of the common rail, then the end points of the first two
  // symbols (where their lower or right lead stops at the pen's scale).
  std::vector<Point> lit;
  std::string label;
  int row, col;
};

const std::vector<SchematicCheck> kChecks = {
    {1, 2, {{110, 60}, {189, 60}, {126, 59}, {177, 40}}, "C", 7, 13},
    {1, 3, {{385, 243}, {540, 243}, {400, 242}, {520, 200}}, "C", 16, 47},
    {2, 2, {{125, 60}, {222, 60}, {177, 40}, {226, 40}}, "C", 7, 19},
    {2, 3, {{420, 244}, {620, 244}, {520, 200}, {620, 200}}, "C", 16, 61},
    {3, 2, {{125, 89}, {222, 89}, {177, 40}, {226, 40}}, "LB", 8, 19},
    {3, 3, {{400, 272}, {600, 272}, {500, 200}, {600, 200}}, "LA", 14, 58},
    {4, 2, {{125, 89}, {189, 89}, {177, 40}, {174, 68}}, "LB", 8, 19},
    {4, 3, {{400, 273}, {600, 273}, {500, 200}, {500, 240}}, "LB", 16, 60},
    {5, 2, {{125, 79}, {185, 79}, {177, 40}, {162, 55}}, "CA", 9, 18},
    {5, 3, {{400, 253}, {550, 253}, {500, 200}, {470, 220}}, "CA", 18, 56},
    {6, 2, {{110, 79}, {185, 79}, {177, 40}, {162, 55}}, "CA", 9, 19},
    {6, 3, {{385, 255}, {525, 255}, {500, 195}, {472, 220}}, "CA", 18, 56},
    {7, 2, {{110, 69}, {189, 69}, {162, 40}, {125, 68}}, "LA", 7, 13},
    {7, 3, {{385, 280}, {460, 280}, {447, 220}, {400, 280}}, "LA", 18, 46},
    {8, 2, {{110, 69}, {200, 69}, {155, 68}, {156, 40}}, "LA", 8, 17},
    {8, 3, {{385, 240}, {530, 240}, {454, 240}, {455, 201}}, "LA", 17, 54},
    {9, 2, {{115, 81}, {205, 81}, {160, 60}, {161, 32}}, "LA", 7, 17},
    {9, 3, {{439, 274}, {530, 274}, {485, 240}, {486, 201}}, "LA", 17, 57},
    {10, 2, {{110, 76}, {185, 76}, {177, 32}, {162, 47}}, "LA", 3, 19},
    {10, 3, {{385, 280}, {500, 280}, {476, 200}, {462, 220}}, "LA", 13, 55},
    {11, 2, {{80, 60}, {230, 60}, {161, 32}, {182, 32}}, "C2", 7, 31},
    {11, 3, {{330, 240}, {550, 240}, {460, 180}, {492, 180}}, "C2", 15, 71},
    {12, 2, {{80, 60}, {230, 60}, {116, 33}, {137, 33}}, "C2", 7, 24},
    {12, 3, {{330, 220}, {550, 220}, {390, 180}, {422, 180}}, "C2", 15, 60},
    {13, 2, {{90, 76}, {210, 76}, {177, 32}, {162, 47}}, "L1", 3, 19},
    {13, 3, {{360, 270}, {530, 270}, {476, 180}, {462, 200}}, "L1", 12, 55},
    {14, 2, {{80, 84}, {235, 84}, {142, 32}, {226, 32}}, "L1", 3, 14},
    {14, 3, {{320, 275}, {580, 275}, {406, 180}, {559, 180}}, "L1", 12, 46},
};

int DrawingColour(VideoMode mode) { return mode == 3 ? 14 : 1; }

TEST(PassiveSchematics, SymbolsRailsAndLabelsStandWhereTheyBelong) {
  for (const SchematicCheck& c : kChecks) {
    SCOPED_TRACE("code " + std::to_string(c.code) + (c.mode == 3 ? " EGA" : " CGA"));
    const Outcome out = Drawn(c.code, c.mode);
    for (const Point& p : c.lit) EXPECT_EQ(out.Pixel(p.x, p.y), DrawingColour(c.mode)) << p.x << "," << p.y;
    // The rail stops at its end point.
    const Point railEnd = c.lit[1];
    EXPECT_EQ(out.Pixel(railEnd.x + 1, railEnd.y), 0) << "past the rail";
    EXPECT_EQ(out.Cells(c.row, c.col, static_cast<int>(c.label.size())), c.label);
  }
}

TEST(PassiveSchematics, DrawingKeepsToItsColourAndPlace) {
  for (int code = 1; code <= 14; ++code) {
    for (VideoMode mode : {VideoMode{2}, VideoMode{3}}) {
      SCOPED_TRACE("code " + std::to_string(code) + (mode == 3 ? " EGA" : " CGA"));
      const Outcome out = Drawn(code, mode);
      int lit = 0, misplaced = 0, othersColour = 0;
      for (int y = 0; y < out.screen.height; ++y) {
        for (int x = 0; x < out.screen.width; ++x) {
          const int p = out.Pixel(x, y);
          if (p == 0) continue;
          ++lit;
          if (p != DrawingColour(mode)) ++othersColour;
          // EGA: the right half beside the text; CGA: above the short
          // explanation that starts on row 13.
          if (mode == 3 ? x < 320 : y >= 96) ++misplaced;
        }
      }
      EXPECT_GT(lit, 150);
      EXPECT_EQ(othersColour, 0);
      EXPECT_EQ(misplaced, 0);
    }
  }
}

TEST(PassiveSchematics, TextModeDrawsNothing) {
  const Outcome out = RunPage(RunQorpas, 6, "");
  EXPECT_FALSE(out.screen.HasPixels());
  EXPECT_EQ(out.Cells(18, 41, 40), std::string(40, ' '));
}

TEST(PassiveSchematics, BandEliminationTLabelsFollowThePrintedValues) {
  // C1 is printed for each series arm, C2 for the shunt arm: the labels
  // beside the capacitors say the same on both screens.
  const Outcome ega = Drawn(14, 3);
  EXPECT_EQ(ega.Cells(16, 46, 2), "C1");
  EXPECT_EQ(ega.Cells(16, 66, 2), "C1");
  EXPECT_EQ(ega.Cells(12, 55, 2), "C2");
  const Outcome cga = Drawn(14, 2);
  EXPECT_EQ(cga.Cells(8, 14, 2), "C1");
  EXPECT_EQ(cga.Cells(8, 25, 2), "C1");
  EXPECT_EQ(cga.Cells(3, 19, 2), "C2");
}

}  // namespace

TEST(SchematicParts, EveryComponentLabelHasItsPart) {
  for (auto family : {ConstantKSchematics, MDerivedSchematics, BandSchematics}) {
    const std::vector<NamedDrawing> drawings = family();
    ASSERT_FALSE(drawings.empty());
    for (const NamedDrawing& d : drawings)
      for (std::string_view label : LabelsWithoutTheirPart(d.pieces)) ADD_FAILURE() << d.name << ": " << label;
  }
}
