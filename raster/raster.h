// The screen as pixels: the whole screen at its native resolution, the pixel
// plane through the palette and the text drawn with the PC's code-page-437
// font. Both the PNG pictures and the window draw through it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "console/palette.h"
#include "console/screen.h"
#include "raster/psf.h"

struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;  // width * height * 3, row-major

  Rgb At(int x, int y) const {
    const size_t i = (static_cast<size_t>(y) * width + x) * 3;
    return Rgb{rgb[i], rgb[i + 1], rgb[i + 2]};
  }
};

// What blinks, at one moment: blinking text shows its foreground while
// `blinkOn`, its background otherwise; the text screen's cursor shows while
// `cursorOn` (and the screen has it visible). A still picture shows both.
struct BlinkPhase {
  bool blinkOn = true;
  bool cursorOn = true;
};

// Pixel rows of a text cell on the screen's mode: 16 on the text screen, 14
// on EGA, 8 on CGA.
int FontHeightFor(ScreenMode mode);

// The text screen 640 x 400 (8 x 16 cells), the EGA screen 640 x 350 (8 x
// 14), the CGA screen 320 x 200 (8 x 8). `font` must have the screen's cell
// height.
Image RenderScreen(const Screen& screen, const Cp437Font& font, BlinkPhase phase = {});

// A rectangle of the screen's character cells, 1-based.
struct CellRect {
  int row = 1;
  int col = 1;
  int rows = 1;
  int cols = 1;
  bool operator==(const CellRect&) const = default;
};

// The pixels of `area` of a graphics screen, as RenderScreen draws them
// (the pixel plane through the palette, each character in its foreground
// attribute): cols * 8 by rows * font height.
Image RenderCells(const Screen& screen, const Cp437Font& font, const CellRect& area);
// Resamples to `width` x (width * 3 / 4) by averaging the source area under
// each target pixel, so thin lines stay visible.
Image ScaleToMonitor(const Image& image, int width);
