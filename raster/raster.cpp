#include "raster/raster.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

void Put(Image& image, int x, int y, Rgb c) {
  const size_t i = (static_cast<size_t>(y) * image.width + x) * 3;
  image.rgb[i] = c.r;
  image.rgb[i + 1] = c.g;
  image.rgb[i + 2] = c.b;
}

// Resamples one axis: each target sample is the average of the source
// samples it covers, weighted by how much of each it covers.
Image ResampleAxis(const Image& src, int newLength, bool horizontal) {
  Image dst;
  dst.width = horizontal ? newLength : src.width;
  dst.height = horizontal ? src.height : newLength;
  dst.rgb.assign(static_cast<size_t>(dst.width) * dst.height * 3, 0);
  const int oldLength = horizontal ? src.width : src.height;
  const int across = horizontal ? src.height : src.width;
  const double ratio = static_cast<double>(oldLength) / newLength;
  for (int t = 0; t < newLength; ++t) {
    const double from = t * ratio, to = (t + 1) * ratio;
    for (int k = 0; k < across; ++k) {
      double sum[3] = {0, 0, 0};
      double total = 0;
      for (int s = static_cast<int>(from); s < oldLength && s < to; ++s) {
        const double w = std::min<double>(s + 1, to) - std::max<double>(s, from);
        if (w <= 0) continue;
        const Rgb c = horizontal ? src.At(s, k) : src.At(k, s);
        sum[0] += w * c.r;
        sum[1] += w * c.g;
        sum[2] += w * c.b;
        total += w;
      }
      const auto level = [total](double v) { return static_cast<uint8_t>(std::lround(total > 0 ? v / total : 0)); };
      const Rgb out{level(sum[0]), level(sum[1]), level(sum[2])};
      if (horizontal) Put(dst, t, k, out);
      else Put(dst, k, t, out);
    }
  }
  return dst;
}

}  // namespace

int FontHeightFor(ScreenMode mode) { return mode == ScreenMode::Ega ? 14 : mode == ScreenMode::Cga ? 8 : 16; }

Image RenderCells(const Screen& s, const Cp437Font& font, const CellRect& area) {
  const int cellHeight = font.height;
  Image image;
  image.width = area.cols * 8;
  image.height = area.rows * cellHeight;
  const int w = image.width, h = image.height;
  image.rgb.resize(static_cast<size_t>(w) * h * 3);
  // Row by row: the glyph's line of each cell, its lit pixels in the ink,
  // the others the pixel plane.
  std::array<Rgb, 16> colours;
  for (int a = 0; a < 16; ++a) colours[static_cast<size_t>(a)] = AttributeRgb(s, a);
  const int x0 = (area.col - 1) * 8, y0 = (area.row - 1) * cellHeight;
  uint8_t* out = image.rgb.data();
  for (int y = 0; y < h; ++y) {
    const uint8_t* plane = s.PixelRow(y0 + y) + x0;
    const int row = (y0 + y) / cellHeight + 1, line = (y0 + y) % cellHeight;
    for (int c = 0; c < area.cols; ++c) {
      const Cell& cell = s.At(row, area.col + c);
      const uint8_t glyph = font.rows[static_cast<size_t>(cell.ch) * font.height + line];
      const Rgb ink = colours[static_cast<size_t>(cell.fg & 15)];
      for (int x = 0; x < 8; ++x, out += 3) {
        const Rgb c3 = (glyph >> (7 - x)) & 1 ? ink : colours[static_cast<size_t>(plane[c * 8 + x] & 15)];
        out[0] = c3.r;
        out[1] = c3.g;
        out[2] = c3.b;
      }
    }
  }
  return image;
}

Image RenderScreen(const Screen& s, const Cp437Font& font, BlinkPhase phase) {
  // A graphics screen has no cursor and nothing that blinks.
  if (s.HasPixels() && font.height == s.cellHeight) return RenderCells(s, font, CellRect{1, 1, s.rows, s.cols});
  Image image;
  const int cellHeight = font.height;
  image.width = s.cols * 8;
  image.height = s.rows * cellHeight;
  image.rgb.assign(static_cast<size_t>(image.width) * image.height * 3, 0);
  const bool graphics = s.HasPixels();
  // The sixteen colours an attribute (graphics) or a PC colour (text) shows.
  Rgb colours[16];
  for (int i = 0; i < 16; ++i) colours[i] = graphics ? AttributeRgb(s, i) : PcColourRgb(i);
  for (int r = 1; r <= s.rows; ++r) {
    for (int c = 1; c <= s.cols; ++c) {
      const Cell& cell = s.At(r, c);
      const bool cursorHere = phase.cursorOn && !graphics && s.cursorVisible && s.cursorRow == r && s.cursorCol == c;
      // Blinking text in its dark half shows only its background.
      const bool hidden = !phase.blinkOn && !graphics && (cell.fg & 16) != 0;
      for (int y = 0; y < cellHeight; ++y) {
        for (int x = 0; x < 8; ++x) {
          const int px = (c - 1) * 8 + x, py = (r - 1) * cellHeight + y;
          bool lit = !hidden && font.Lit(cell.ch, x, y);
          // The text screen's cursor: the two bottom lines of its cell.
          if (cursorHere && y >= cellHeight - 2) lit = true;
          Rgb colour;
          if (graphics) {
            // A character is drawn into the picture in its foreground
            // attribute; every other pixel shows the pixel plane.
            colour = colours[lit ? cell.fg & 15 : s.Pixel(px, py) & 15];
          } else {
            colour = colours[lit ? cell.fg & 15 : cell.bg & 7];
          }
          Put(image, px, py, colour);
        }
      }
    }
  }
  return image;
}

Image ScaleToMonitor(const Image& image, int width) {
  if (image.width <= 0 || image.height <= 0 || width <= 0) return image;
  const int height = std::max(1, width * 3 / 4);
  const Image wide = width == image.width ? image : ResampleAxis(image, width, true);
  return height == wide.height ? wide : ResampleAxis(wide, height, false);
}
