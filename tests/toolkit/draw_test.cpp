#include "toolkit/draw.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "terminal/compose.h"
#include "tests/support/scenario.h"
#include "toolkit/frame.h"

namespace {

constexpr double kEgaRho = (4.0 / 3.0) * 350.0 / 640.0;
constexpr double kCgaRho = (4.0 / 3.0) * 200.0 / 320.0;

struct Box {
  int left = 1 << 20, top = 1 << 20, right = -(1 << 20), bottom = -(1 << 20);
  bool operator==(const Box&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Box& b) {
  return os << "(" << b.left << ", " << b.top << ")-(" << b.right << ", " << b.bottom << ")";
}

// The smallest rectangle holding every lit pixel.
Box LitBox(const Screen& s) {
  Box b;
  for (int y = 0; y < s.height; ++y)
    for (int x = 0; x < s.width; ++x)
      if (s.Pixel(x, y) != 0) {
        b.left = std::min(b.left, x);
        b.right = std::max(b.right, x);
        b.top = std::min(b.top, y);
        b.bottom = std::max(b.bottom, y);
      }
  return b;
}

int LitIn(const Screen& s, int x1, int y1, int x2, int y2) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) n += s.Pixel(x, y) != 0;
  return n;
}

// A session on a cleared EGA (videoMode 3) or CGA (videoMode 2) drawing
// screen.
struct Drawing {
  explicit Drawing(VideoMode mode = 3) : bench("", mode) {
    if (mode == 3) {
      SetEgaScreen(bench.session);
      bench.con.Cls();
    } else {
      SetCgaDrawingScreen(bench.session);
    }
  }
  Bench bench;
  Session& s() { return bench.session; }
  const Screen& screen() const { return bench.screen(); }
  std::pair<int, int> pen() const { return {bench.session.pen.x, bench.session.pen.y}; }
};

}  // namespace

TEST(TurtleMove, LengthsDirectionsAndAspectCorrection) {
  struct Case {
    char command;
    long units;
    int angle, scale;
    double rho;
    int dx, dy;
  } cases[] = {
      {'d', 10, 0, 3, kEgaRho, 0, 7},                                   // INT(7.5)
      {'D', 5, 1, 6, kEgaRho, 10, 0},                                   // INT(5 x 1.5 / 0.7292) to the right
      {'f', 3, 0, 3, kEgaRho, 2, 2},                                    // each axis cut on its own
      {'F', 3, 1, 3, kEgaRho, 3, -1},                                   // up-right: 2.25 / rho and 2.25 x rho
      {'L', 5, 1, 12, kEgaRho, 0, 10},                                  // down: INT(15 x 0.7292)
      {'U', 8, 3, 4, kEgaRho, 10, 0},                                   // angle 3 turns up to the right
      {'R', 8, 2, 4, kEgaRho, -8, 0},                                   // angle 2: no correction
      {'E', 4, 2, 4, kEgaRho, -4, 4},  {'H', 4, 3, 4, kEgaRho, 5, -2},  // up-right at angle 3
      {'G', 4, 1, 4, kEgaRho, 5, 2},                                    // down-right at angle 1
      {'D', 5, 1, 4, kCgaRho, 6, 0},                                    // 5 x 1.2 is exactly 6
      {'L', 18, 1, 4, kCgaRho, 0, 15},                                  // 18 x 5/6 is exactly 15, not 14
      {'R', 3, 1, 4, kCgaRho, 0, -2},  {'U', 0, 0, 4, kEgaRho, 0, 0},  {'x', 5, 0, 4, kEgaRho, 0, 0},  // not a move
  };
  for (const Case& c : cases) {
    const MoveLength m = TurtleMove(c.command, c.units, c.angle, c.scale, c.rho);
    EXPECT_EQ(m.dx, c.dx) << c.command << c.units << " a" << c.angle << " s" << c.scale << " rho " << c.rho;
    EXPECT_EQ(m.dy, c.dy) << c.command << c.units << " a" << c.angle << " s" << c.scale << " rho " << c.rho;
  }
}

TEST(TurtleMove, TurnTableForAllEightDirections) {
  // Unit directions (sign of dx, dy) for U D L R E F G H at angles 0 to 3.
  const std::vector<std::vector<std::pair<int, int>>> expected = {
      {{0, -1}, {0, 1}, {-1, 0}, {1, 0}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}},
      {{-1, 0}, {1, 0}, {0, 1}, {0, -1}, {-1, -1}, {1, -1}, {1, 1}, {-1, 1}},
      {{0, 1}, {0, -1}, {1, 0}, {-1, 0}, {-1, 1}, {-1, -1}, {1, -1}, {1, 1}},
      {{1, 0}, {-1, 0}, {0, -1}, {0, 1}, {1, 1}, {-1, 1}, {-1, -1}, {1, -1}},
  };
  const std::string commands = "UDLREFGH";
  const auto sign = [](int v) { return (v > 0) - (v < 0); };
  for (int angle = 0; angle < 4; ++angle)
    for (size_t i = 0; i < commands.size(); ++i) {
      const MoveLength m = TurtleMove(commands[i], 20, angle, 4, kEgaRho);
      EXPECT_EQ(std::make_pair(sign(m.dx), sign(m.dy)), expected[static_cast<size_t>(angle)][i])
          << commands[i] << " at angle " << angle;
    }
}

TEST(DrawSymbols, ResistorUprightOnEgaHitsEveryCorner) {
  Drawing d;
  DrawResistor(d.s(), "a0", "c14", "s3", 425, 190);
  EXPECT_EQ(d.pen(), std::make_pair(425, 232));
  // Leads of 7, zig-zag strokes of 2, 4, 4, 4, 4, 4, 4, 2 pixels down.
  const std::vector<std::pair<int, int>> corners = {{425, 190}, {425, 197}, {427, 199}, {423, 203},
                                                    {427, 207}, {423, 211}, {427, 215}, {423, 219},
                                                    {427, 223}, {425, 225}, {425, 232}};
  for (const auto& [x, y] : corners) EXPECT_EQ(d.screen().Pixel(x, y), 14) << x << ", " << y;
  EXPECT_EQ(LitBox(d.screen()), (Box{423, 190, 427, 232}));
}

TEST(DrawSymbols, TurnedResistorRunsRightWithAspectCorrectedLengths) {
  Drawing d;
  DrawResistor(d.s(), "a1", "c14", "s3", 336, 190);
  EXPECT_EQ(d.pen(), std::make_pair(398, 190));
  // Leads of INT(7.5 / 0.7292) = 10 pixels; the swings, cut on each axis
  // separately, go INT(2.25 x 0.7292) = 1 up and INT(4.5 x 0.7292) = 3 down.
  EXPECT_EQ(LitBox(d.screen()), (Box{336, 189, 398, 192}));
  EXPECT_EQ(d.screen().Pixel(346, 190), 14);
  EXPECT_EQ(d.screen().Pixel(349, 189), 14);
}

TEST(DrawSymbols, InductorEndPointsWhereTheFilterPagesJoinThem) {
  struct Case {
    const char* scale;
    int x;
  } cases[] = {{"s6", 400}, {"s5", 420}};
  for (const Case& c : cases) {
    Drawing d;
    DrawInductor(d.s(), "a1", "c14", c.scale, c.x, 200);
    EXPECT_EQ(d.pen(), std::make_pair(520, 200)) << c.scale;
    const Box b = LitBox(d.screen());
    EXPECT_EQ(b.left, c.x) << c.scale;
    EXPECT_EQ(b.right, 520) << c.scale;
  }
  Drawing upright;
  DrawInductor(upright.s(), "a0", "c14", "s4", 300, 100);
  EXPECT_EQ(upright.pen(), std::make_pair(300, 160));
  EXPECT_EQ(LitBox(upright.screen()), (Box{295, 100, 305, 160}));
}

TEST(DrawSymbols, CapacitorEndPointsAndPlates) {
  Drawing d;
  DrawCapacitor(d.s(), "a0", "c14", "s12", 400, 200);
  EXPECT_EQ(d.pen(), std::make_pair(400, 242));  // one pixel above the rail at 243
  EXPECT_EQ(d.s().pen.colour, 14);               // the caller's colour again
  const Screen& s = d.screen();
  EXPECT_EQ(LitIn(s, 385, 215, 415, 215), 31);  // upper plate
  EXPECT_EQ(LitIn(s, 385, 227, 415, 227), 31);  // lower plate
  EXPECT_EQ(LitIn(s, 400, 200, 400, 214), 15);  // upper lead, its first pixel included
  EXPECT_EQ(LitIn(s, 400, 228, 400, 242), 15);
  EXPECT_EQ(LitBox(s), (Box{385, 200, 415, 242}));

  Drawing turned;
  DrawCapacitor(turned.s(), "a1", "c14", "s10", 400, 220);
  EXPECT_EQ(turned.pen(), std::make_pair(447, 220));
}

TEST(DrawSymbols, CapacitorLeavesNothingBetweenItsPlates) {
  // At every scale and both screens: the gap between the plates is empty.
  for (VideoMode mode : {VideoMode{3}, VideoMode{2}}) {
    for (int angle : {0, 1}) {
      for (int scale : {4, 6, 8, 10, 12, 16}) {
        Drawing d(mode);
        const double rho = PixelAspect(d.screen());
        const int x = 150, y = 60;
        const std::string a = "a" + std::to_string(angle), sc = "s" + std::to_string(scale);
        DrawCapacitor(d.s(), a, "c1", sc, x, y);
        // Plates at the end of the upper lead and 1 + 3 units further on.
        const MoveLength lead = TurtleMove('D', 5, angle, scale, rho);
        const MoveLength stub = TurtleMove('D', 1, angle, scale, rho);
        const MoveLength rest = TurtleMove('D', 3, angle, scale, rho);
        const int gap = (angle == 0 ? stub.dy + rest.dy : stub.dx + rest.dx) - 1;
        ASSERT_GT(gap, 0);
        int lit = 0;
        for (int k = 1; k <= gap; ++k) {
          // The whole width of the plates at distance k past the upper one.
          if (angle == 0) lit += LitIn(d.screen(), x - 40, y + lead.dy + k, x + 40, y + lead.dy + k);
          else lit += LitIn(d.screen(), x + lead.dx + k, y - 40, x + lead.dx + k, y + 40);
        }
        EXPECT_EQ(lit, 0) << "mode " << mode << " " << a << " " << sc;
      }
    }
  }
}

TEST(DrawSymbols, OpAmpCornersAndTip) {
  Drawing d;
  DrawOpAmp(d.s(), "a0", "c15", "s5", 480, 180);
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{480, 180}, {480, 230}, {505, 205}})
    EXPECT_EQ(d.screen().Pixel(x, y), 15) << x << ", " << y;
  EXPECT_EQ(LitBox(d.screen()), (Box{480, 180, 505, 230}));
  EXPECT_EQ(d.pen(), std::make_pair(480, 180));
  EXPECT_EQ(LitIn(d.screen(), 482, 195, 490, 215), 0);  // an outline, not filled
}

TEST(DrawSymbols, GroundBarsAreTheSameOnBothScreens) {
  for (VideoMode mode : {VideoMode{3}, VideoMode{2}}) {
    Drawing d(mode);
    // Whatever the symbols before it used, the bars are upright and unscaled.
    DrawTurtle(d.s(), "a1 s12");
    DrawGround(d.s(), "c2", 100, 50);
    const Screen& s = d.screen();
    EXPECT_EQ(LitIn(s, 95, 50, 105, 50), 11) << "mode " << mode;
    EXPECT_EQ(LitIn(s, 97, 52, 103, 52), 7) << "mode " << mode;
    EXPECT_EQ(LitIn(s, 99, 54, 101, 54), 3) << "mode " << mode;
    EXPECT_EQ(LitIn(s, 0, 0, s.width - 1, s.height - 1), 21) << "mode " << mode;
    EXPECT_EQ(s.Pixel(100, 50), 2);
    EXPECT_EQ(d.s().pen.angle, 0);
    EXPECT_EQ(d.s().pen.scale, 4);
  }
}

TEST(DrawTurtle, PenStateCarriesOverAndLettersAnyCaseAndSpacing) {
  Drawing d;
  PenAt(d.s(), 100, 100);
  EXPECT_EQ(d.screen().Pixel(100, 100), 15);  // the EGA foreground
  DrawTurtle(d.s(), "a1 c12 s8");
  DrawTurtle(d.s(), "u2");  // left, INT(4 / 0.7292) = 5 pixels, in colour 12
  EXPECT_EQ(d.pen(), std::make_pair(95, 100));
  EXPECT_EQ(d.screen().Pixel(95, 100), 12);
  DrawTurtle(d.s(), "A0 S4");
  DrawTurtle(d.s(), "  R 5d5   c3 L 2 ");
  EXPECT_EQ(d.pen(), std::make_pair(98, 105));
  EXPECT_EQ(d.screen().Pixel(100, 100), 12);
  EXPECT_EQ(d.screen().Pixel(100, 103), 12);
  EXPECT_EQ(d.screen().Pixel(98, 105), 3);
  EXPECT_EQ(d.s().pen.colour, 3);

  Drawing cga(2);
  PenAt(cga.s(), 10, 10);
  EXPECT_EQ(cga.screen().Pixel(10, 10), 3);  // the CGA foreground
}

TEST(DrawLine, KindsIncludeBothEndsInEitherCornerOrder) {
  Drawing d;
  DrawLine(d.s(), 10, 10, 20, 10, 14);
  EXPECT_EQ(LitIn(d.screen(), 0, 0, 639, 349), 11);
  Drawing box;
  DrawLine(box.s(), 30, 40, 10, 20, 11, 1);
  EXPECT_EQ(LitIn(box.screen(), 10, 20, 30, 40), 80);
  EXPECT_EQ(LitIn(box.screen(), 11, 21, 29, 39), 0);
  Drawing fill;
  DrawLine(fill.s(), 30, 40, 10, 20, 11, 2);
  EXPECT_EQ(LitIn(fill.screen(), 0, 0, 639, 349), 21 * 21);
  EXPECT_EQ(fill.screen().Pixel(20, 30), 11);
}

TEST(DrawLine, DrawingOffTheScreenIsClipped) {
  Drawing d;
  DrawLine(d.s(), -100000, 10, 100000, 10, 14);
  EXPECT_EQ(LitIn(d.screen(), 0, 10, 639, 10), 640);
  DrawLine(d.s(), -5, -5, 700, 400, 11, 1);
  DrawLine(d.s(), 2000000000, -2000000000, -2000000000, 2000000000, 12, 2);
  EXPECT_EQ(d.screen().Pixel(639, 349), 12);
  PenAt(d.s(), -30000, 30000);
  DrawTurtle(d.s(), "s255 r99999 d99999 e99999 a1 h99999");
  for (int i = 0; i < 200; ++i) DrawTurtle(d.s(), "R99999");
  DrawResistor(d.s(), "a3", "c14", "s255", 630, 340);
  DrawGround(d.s(), "c14", 639, 349);

  // The text screen has no pixels: drawing there does nothing at all.
  Bench text;
  DrawCapacitor(text.session, "a0", "c14", "s12", 400, 200);
  DrawLine(text.session, 0, 0, 100, 100, 14, 2);
  EXPECT_TRUE(text.screen().pixels.empty());
}

TEST(GraphicsScreens, ClearRowsOnEgaLeavesTheRightHalfAlone) {
  Drawing d;
  DrawLine(d.s(), 0, 0, 639, 349, 14, 2);
  d.bench.con.Locate(10, 50);
  d.bench.con.Print("L1");
  ClearRows(d.s(), 9, 12);
  const Screen& s = d.screen();
  // Rows 9 to 12 are pixel rows 112 to 167: blank in columns 1 to 40 only.
  EXPECT_EQ(LitIn(s, 0, 112, 319, 167), 0);
  EXPECT_EQ(LitIn(s, 320, 112, 639, 167), 320 * 56 - 2 * 8 * 14);
  EXPECT_EQ(LitIn(s, 0, 0, 319, 111), 320 * 112);
  EXPECT_EQ(LitIn(s, 0, 168, 319, 349), 320 * 182);
  EXPECT_EQ(d.bench.Row(10).substr(49), "L1");
  EXPECT_EQ(s.cursorRow, 9);
  EXPECT_EQ(s.cursorCol, 1);
}

TEST(GraphicsScreens, SetUpsAndTextOverThePicture) {
  Drawing ega;
  EXPECT_EQ(ega.screen().mode, ScreenMode::Ega);
  EXPECT_EQ(ega.screen().width, 640);
  EXPECT_EQ(ega.screen().height, 350);
  EXPECT_EQ(ega.screen().palette[1], 15);  // palette entry 1 shows display colour 15
  EXPECT_EQ(ega.screen().palette[0], 1);   // background blue
  EXPECT_EQ(ega.screen().fg, 15);

  Drawing cga(2);
  EXPECT_EQ(cga.screen().mode, ScreenMode::Cga);
  EXPECT_EQ(cga.screen().cols, 40);
  EXPECT_EQ(cga.screen().width, 320);
  EXPECT_EQ(cga.screen().height, 200);
  EXPECT_EQ(cga.screen().cgaBackground, 8);
  EXPECT_EQ(cga.screen().cgaPalette, 1);
  // A printed space owns its 8 x 8 cell: the picture under it is blanked.
  DrawLine(cga.s(), 0, 0, 319, 199, 2, 2);
  cga.bench.con.Locate(3, 5);
  cga.bench.con.Print(" A");
  EXPECT_EQ(LitIn(cga.screen(), 32, 16, 47, 23), 0);
  EXPECT_EQ(LitIn(cga.screen(), 24, 16, 31, 23), 64);
  EXPECT_EQ(cga.screen().At(3, 6).fg, 3);  // text in colour 3
}

TEST(GraphicsScreens, DrawnResistorComposesAsBrailleBesideItsLabel) {
  Drawing d;
  DrawResistor(d.s(), "a0", "c14", "s3", 425, 190);
  PrintAt(d.s(), 15, 50, "R1");
  const Frame f = Compose(d.screen());
  EXPECT_EQ(f.At(15, 50).glyph, U'R');
  EXPECT_EQ(f.At(15, 51).glyph, U'1');
  // The resistor spans x 423..427, y 190..232: column 54 of rows 14 to 17
  // and, where the zig-zag swings left of x = 424, column 53 of rows 15 and
  // 16; all in yellow on the blue background.
  for (int r = 1; r <= 25; ++r)
    for (int c = 1; c <= 80; ++c) {
      const FrameCell& cell = f.At(r, c);
      const bool braille = cell.glyph >= 0x2800 && cell.glyph <= 0x28FF;
      const bool expected = r >= 14 && r <= 17 && (c == 54 || (c == 53 && (r == 15 || r == 16)));
      EXPECT_EQ(braille, expected) << r << ", " << c;
      if (braille) {
        EXPECT_EQ(cell.fg, 14);
      }
      EXPECT_EQ(cell.bg, 1);
    }
}
