// Colours at the edge of the console: what a pixel attribute of a graphics
// screen looks like, and the PC text colour nearest to it.
#pragma once

#include <cstdint>

#include "console/screen.h"

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

// The sixteen colours of the PC text palette (0 black, 1 blue, ... 15 white).
Rgb PcColourRgb(int pc);
// One of the 64 colours of the EGA display (bits 0-2 blue, green, red at
// two thirds; bits 3-5 the same at one third).
Rgb EgaDisplayRgb(int display);
// What pixel attribute `attribute` shows on this screen: through the EGA
// palette, or on the CGA screen the background colour (0) and the three
// colours of the chosen palette (1-3). On the text screen the attribute is
// a PC colour.
Rgb AttributeRgb(const Screen& screen, int attribute);
// The PC text colour (0-15) nearest to `colour`.
uint8_t NearestPcColour(Rgb colour);
// The PC text colour a terminal uses for pixel attribute `attribute`.
uint8_t AttributePcColour(const Screen& screen, int attribute);
