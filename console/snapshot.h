// Pictures of the screen: the whole screen at its native resolution (pixels
// through the palette, text drawn with the PC's code-page-437 font), scaled
// to the 4:3 shape a monitor showed, written as PNG.
#pragma once

#include <string>
#include <vector>

#include "console/palette.h"
#include "console/psf.h"
#include "console/screen.h"

struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;  // width * height * 3, row-major

  Rgb At(int x, int y) const {
    const size_t i = (static_cast<size_t>(y) * width + x) * 3;
    return Rgb{rgb[i], rgb[i + 1], rgb[i + 2]};
  }
};

// The text screen 640 x 400 (8 x 16 cells), the EGA screen 640 x 350 (8 x
// 14), the CGA screen 320 x 200 (8 x 8). `font` must have the screen's cell
// height.
Image RenderScreen(const Screen& screen, const Cp437Font& font);
// Resamples to `width` x (width * 3 / 4) by averaging the source area under
// each target pixel, so thin lines stay visible.
Image ScaleToMonitor(const Image& image, int width);
bool WritePng(const Image& image, const std::string& path, std::string& error);

// Loads the font for the screen, renders, scales and writes the PNG.
bool WriteScreenPng(const Screen& screen, const std::string& path, std::string& error, int width = 640,
                    const std::string& fontDir = kConsoleFontDir);
