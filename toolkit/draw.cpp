#include "toolkit/draw.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "toolkit/session.h"

double PixelAspect(const Screen& screen) {
  if (screen.width <= 0) return 1.0;
  return (4.0 / 3.0) * static_cast<double>(screen.height) / static_cast<double>(screen.width);
}

namespace {

// Unit direction of a move command at angle 0 (y grows downwards).
bool Direction(char command, int& dx, int& dy) {
  // clang-format off
  switch (command) {
    case 'U': dx = 0; dy = -1; return true;
    case 'D': dx = 0; dy = 1; return true;
    case 'L': dx = -1; dy = 0; return true;
    case 'R': dx = 1; dy = 0; return true;
    case 'E': dx = 1; dy = -1; return true;
    case 'F': dx = 1; dy = 1; return true;
    case 'G': dx = -1; dy = 1; return true;
    case 'H': dx = -1; dy = -1; return true;
    default: return false;
  }
  // clang-format on
}

// Keeps turtle arithmetic far from integer overflow; nothing this large fits
// on a screen anyway.
constexpr long kMaxUnits = 100000;
// The pen never wanders further than this from the screen, however many long
// moves a string makes; the lines out there are clipped anyway.
constexpr long kFarAway = 1L << 24;

}  // namespace

MoveLength TurtleMove(char command, long units, int angle, int scale, double rho) {
  int dx = 0, dy = 0;
  if (!Direction(static_cast<char>(std::toupper(static_cast<unsigned char>(command))), dx, dy)) return {0, 0};
  // Each quarter turn counterclockwise maps (dx, dy) to (dy, -dx).
  for (int i = 0; i < (angle & 3); ++i) {
    const int t = dx;
    dx = dy;
    dy = -t;
  }
  units = std::clamp(units, -kMaxUnits, kMaxUnits);
  double lx = static_cast<double>(units) * scale / 4.0;
  double ly = lx;
  if ((angle & 1) == 1) {
    // A turned symbol keeps its length on a 4:3 monitor.
    lx /= rho;
    ly *= rho;
  }
  // A length that is a whole number in exact arithmetic (18 x 5/6 on the CGA
  // screen) must not lose a pixel to rounding in the last binary place.
  constexpr double kSlack = 1e-9;
  return {dx * static_cast<int>(std::trunc(lx + kSlack)), dy * static_cast<int>(std::trunc(ly + kSlack))};
}

void PenAt(Session& s, int x, int y, int colour) {
  s.pen.x = x;
  s.pen.y = y;
  if (colour < 0) colour = s.con.screen().mode == ScreenMode::Cga ? 3 : 15;
  s.con.Pset(x, y, colour);
}

void DrawTurtle(Session& s, TurtleString turtle) {
  const double rho = PixelAspect(s.con.screen());
  size_t i = 0;
  while (i < turtle.size()) {
    const char command = static_cast<char>(std::toupper(static_cast<unsigned char>(turtle[i++])));
    if (command == ' ') continue;
    while (i < turtle.size() && turtle[i] == ' ') ++i;
    bool hasNumber = false;
    long n = 0;
    while (i < turtle.size() && std::isdigit(static_cast<unsigned char>(turtle[i]))) {
      n = std::min(n * 10 + (turtle[i++] - '0'), kMaxUnits);
      hasNumber = true;
    }
    switch (command) {
      case 'A': s.pen.angle = static_cast<int>(n & 3); break;
      case 'S': s.pen.scale = static_cast<int>(std::clamp(n, 1L, 255L)); break;
      case 'C': s.pen.colour = static_cast<int>(n & 15); break;
      default: {
        if (std::string_view("UDLREFGH").find(command) == std::string_view::npos) break;  // not a move
        const MoveLength m = TurtleMove(command, hasNumber ? n : 1, s.pen.angle, s.pen.scale, rho);
        const int nx = static_cast<int>(std::clamp(long{s.pen.x} + m.dx, -kFarAway, kFarAway));
        const int ny = static_cast<int>(std::clamp(long{s.pen.y} + m.dy, -kFarAway, kFarAway));
        s.con.Line(s.pen.x, s.pen.y, nx, ny, s.pen.colour);
        s.pen.x = nx;
        s.pen.y = ny;
        break;
      }
    }
  }
}

void DrawLine(Session& s, int x1, int y1, int x2, int y2, int colour, int kind) {
  if (kind == 1) {
    s.con.Box(x1, y1, x2, y2, colour);
  } else if (kind == 2) {
    s.con.FillBox(x1, y1, x2, y2, colour);
  } else {
    s.con.Line(x1, y1, x2, y2, colour);
  }
}

void InputMarks(Session& s, int x, int yMinus, int yPlus, int h, int colour) {
  DrawLine(s, x, yMinus, x + 2 * h, yMinus, colour);
  DrawLine(s, x, yPlus, x + 2 * h, yPlus, colour);
  DrawLine(s, x + h, yPlus - h, x + h, yPlus + h, colour);
}

namespace {

void DrawSymbol(Session& s, std::string_view angle, std::string_view colour, std::string_view scale, int x, int y,
                std::string_view shape) {
  PenAt(s, x, y);
  DrawTurtle(s, std::string(angle) + std::string(colour) + std::string(scale) + std::string(shape));
}

}  // namespace

void DrawResistor(Session& s, std::string_view angle, std::string_view colour, std::string_view scale, int x, int y) {
  DrawSymbol(s, angle, colour, scale, x, y, " d10 f3 g6 F6 G6 f6 G6 F6 g3 d10");
}

void DrawInductor(Session& s, std::string_view angle, std::string_view colour, std::string_view scale, int x, int y) {
  DrawSymbol(s, angle, colour, scale, x, y, " d5 f5 g10 f10 G10 F10 g5 d5");
}

void DrawOpAmp(Session& s, std::string_view angle, std::string_view colour, std::string_view scale, int x, int y) {
  DrawSymbol(s, angle, colour, scale, x, y, " D40 E20 H20");
}

void DrawCapacitor(Session& s, std::string_view angle, std::string_view colour, std::string_view scale, int x, int y) {
  const std::string a(angle), c(colour), sc(scale);
  PenAt(s, x, y, 0);
  DrawTurtle(s, a + c + sc + "D5 L5 R10");
  const int plateEndX = s.pen.x, plateEndY = s.pen.y, plateColour = s.pen.colour;
  DrawTurtle(s, "D1");
  const int stubEndX = s.pen.x, stubEndY = s.pen.y;
  // In colour 0: down and across to the lower plate's left end, erasing the
  // stub's lower end on the way.
  DrawTurtle(s, a + "C0 " + sc + "D3 L10");
  // At larger scales the stub is more than one pixel long; blank the rest of
  // it too, keeping the plate's end pixel.
  s.con.Line(plateEndX, plateEndY, stubEndX, stubEndY, 0);
  s.con.Pset(plateEndX, plateEndY, plateColour);
  DrawTurtle(s, a + c + sc + "R10 L5 D5");
}

void DrawGround(Session& s, std::string_view prefix, int x, int y) {
  const std::string p(prefix);
  PenAt(s, x, y);
  DrawTurtle(s, p + "A0 S4 L5 R10 L5");
  PenAt(s, x, y + 2);
  DrawTurtle(s, p + "A0 S4 L3 R6 L3");
  PenAt(s, x, y + 4);
  DrawTurtle(s, p + "A0 S4 L1 R2 L1");
}
