// A terminal that understands only cursor placement and the two image
// protocols, for tests: it decodes kitty and sixel images back to pixels
// and paints them on a canvas, as a real terminal would show them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct Canvas {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // 0xRRGGBB, or kUnset where nothing was drawn
  static constexpr uint32_t kUnset = 0xFF000000u;

  Canvas(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h, kUnset) {}
  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// Paints what `bytes` draw on a canvas of 80 x 25 cells of `cellWidth` x
// `cellHeight` pixels. Kitty images are scaled to the cells they are
// placed on by nearest pixel; sixel pixels are painted one for one, their
// colours as the 0-100 levels the protocol carries (each level L shown as
// L * 255 / 100, rounded). Fails the current test on a malformed sequence.
void PaintImages(std::string_view bytes, Canvas& canvas, int cellWidth, int cellHeight);

// The colour a sixel terminal shows for an RGB colour.
uint32_t SixelShown(uint8_t r, uint8_t g, uint8_t b);

// The bytes of the kitty images only (chunks joined, base64 and zlib
// undone), one entry per image, for checks of their size.
std::vector<std::vector<uint8_t>> KittyPayloads(std::string_view bytes);
