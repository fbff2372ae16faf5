// Schematic drawing: the pen, the turtle-drawing language, lines and boxes,
// and the component symbols.
#pragma once

#include <string_view>

#include "console/screen.h"

// The pen of the turtle-drawing language: program state, reset whenever a
// program unit starts.
struct TurtlePen {
  int x = 0;
  int y = 0;
  int colour = 15;
  int angle = 0;
  int scale = 4;
};

// The running program unit, which holds the pen (toolkit/session.h).
struct Session;

// A turtle-drawing string: commands U D L R E F G H (moves), A (angle),
// S (scale), C (colour), each followed by a number; either case; spaces
// are ignored.
using TurtleString = std::string_view;

// Pixel aspect factor of the current graphics screen: (4/3) * height/width.
double PixelAspect(const Screen& screen);

// The length in pixels along x and y of a move of n units at the pen's
// scale and angle on a screen of pixel aspect `rho` (pure; used by the
// interpreter and tested on its own).
struct MoveLength {
  int dx;
  int dy;
};
MoveLength TurtleMove(char command, long units, int angle, int scale, double rho);

// Moves the pen to (x, y) and sets that pixel in the screen's foreground
// colour (15 on EGA, 3 on CGA), or in `colour` when one is given.
void PenAt(Session& s, int x, int y, int colour = -1);
// Interprets a turtle string from the current pen point.
void DrawTurtle(Session& s, TurtleString turtle);
// Kind 0: a line, both ends included; 1: rectangle outline; 2: filled
// rectangle.
void DrawLine(Session& s, int x1, int y1, int x2, int y2, int colour, int kind = 0);

// Symbols: angle string ("a0".."a3"), colour string ("c14"), scale string
// ("s6"), then the pen point. At angle 0 each hangs down from (x, y).
void DrawResistor(Session& s, std::string_view angle, std::string_view colour, std::string_view scale, int x, int y);
void DrawCapacitor(Session& s, std::string_view angle, std::string_view colour, std::string_view scale, int x, int y);
void DrawInductor(Session& s, std::string_view angle, std::string_view colour, std::string_view scale, int x, int y);
void DrawOpAmp(Session& s, std::string_view angle, std::string_view colour, std::string_view scale, int x, int y);
// The plus and minus marks at an op-amp's inputs: minus from (x, yMinus)
// to (x + 2h, yMinus), plus the same at yPlus with its upright stroke.
void InputMarks(Session& s, int x, int yMinus, int yPlus, int h, int colour);
// Three upright bars of 10, 6 and 2 pixels centred on x, 2 pixels apart.
void DrawGround(Session& s, std::string_view prefix, int x, int y);
