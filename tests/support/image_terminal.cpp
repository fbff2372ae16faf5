/*
 * Plays the part of a terminal that can show images. PaintImages walks the output bytes, follows
 * the cursor through its addressing sequences, and paints kitty and sixel images into a Canvas of
 * RGB pixels at the cursor's cell, scrolling the canvas where a terminal would. Kitty images are
 * first gathered from their chunks by ReadKitty, which KittyPayloads also uses to return the
 * pixels alone. Malformed image data is reported as a test failure.
 */
#include "tests/support/image_terminal.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "terminal/image_codec.h"

namespace {

// Collects 6 bits a character and emits a byte once 8 are there. For "TW" the values 19 and 22
// make 12 bits: the upper 8 give 0x4D and 4 wait for the next character. Old bits left in acc do
// no harm, as the cast keeps the low 8.
std::vector<uint8_t> Base64Decode(std::string_view text) {
  std::vector<uint8_t> out;
  uint32_t acc = 0;
  int bits = 0;
  for (char c : text) {
    int v;
    if (c >= 'A' && c <= 'Z') v = c - 'A';
    else if (c >= 'a' && c <= 'z') v = c - 'a' + 26;
    else if (c >= '0' && c <= '9') v = c - '0' + 52;
    else if (c == '+') v = 62;
    else if (c == '/') v = 63;
    else if (c == '=') break;
    else {
      ADD_FAILURE() << "not base64: " << c;
      return out;
    }
    acc = (acc << 6) | static_cast<uint32_t>(v);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out.push_back(static_cast<uint8_t>(acc >> bits));
    }
  }
  return out;
}

// Splits "a=T,f=24" into a map from a to T and from f to 24. A part without an equals sign is
// ignored and a repeated key keeps its last value.
std::map<std::string, std::string> Keys(std::string_view control) {
  std::map<std::string, std::string> keys;
  size_t pos = 0;
  while (pos < control.size()) {
    size_t end = control.find(',', pos);
    if (end == std::string_view::npos) end = control.size();
    const std::string_view kv = control.substr(pos, end - pos);
    const size_t eq = kv.find('=');
    if (eq != std::string_view::npos) keys[std::string(kv.substr(0, eq))] = std::string(kv.substr(eq + 1));
    pos = end + 1;
  }
  return keys;
}

int Number(const std::map<std::string, std::string>& keys, const char* key, int fallback = 0) {
  const auto it = keys.find(key);
  return it == keys.end() ? fallback : std::atoi(it->second.c_str());
}

struct Kitty {
  std::map<std::string, std::string> keys;
  std::string payload;
};

// Reads the kitty image that starts at `pos` (all its chunks); returns the
// position after it.
size_t ReadKitty(std::string_view bytes, size_t pos, Kitty& image) {
  // The first chunk describes the image; later ones add payload and say with m=1 that more follow.
  // The base64 text is joined before decoding.
  bool first = true;
  for (;;) {
    if (bytes.compare(pos, 3, "\x1b_G") != 0) {
      ADD_FAILURE() << "kitty chunk expected at " << pos;
      return bytes.size();
    }
    const size_t end = bytes.find("\x1b\\", pos);
    if (end == std::string_view::npos) {
      ADD_FAILURE() << "unterminated kitty sequence";
      return bytes.size();
    }
    const std::string_view body = bytes.substr(pos + 3, end - pos - 3);
    const size_t semi = body.find(';');
    // With no semicolon semi is npos, and substr then takes the whole body as keys.
    const auto keys = Keys(body.substr(0, semi));
    if (first) image.keys = keys;
    if (semi != std::string_view::npos) image.payload += body.substr(semi + 1);
    pos = end + 2;
    first = false;
    if (Number(keys, "m") != 1) return pos;
  }
}

std::vector<uint8_t> KittyPixels(const Kitty& image) {
  std::vector<uint8_t> data = Base64Decode(image.payload);
  const auto o = image.keys.find("o");
  if (o != image.keys.end()) {
    EXPECT_EQ(o->second, "z");
    // The payload is a zlib stream whose unpacked size must be exactly width times height times 3
    // bytes.
    std::vector<uint8_t> raw(static_cast<size_t>(Number(image.keys, "s")) * Number(image.keys, "v") * 3);
    uLongf size = static_cast<uLongf>(raw.size());
    EXPECT_EQ(uncompress(raw.data(), &size, data.data(), static_cast<uLong>(data.size())), Z_OK);
    EXPECT_EQ(size, raw.size());
    data = raw;
  }
  return data;
}

void PaintKitty(const Kitty& image, Canvas& canvas, int row, int col, int cw, int ch) {
  // A deletion leaves the canvas as it is.
  if (image.keys.count("a") && image.keys.at("a") == "d") return;  // deletion
  EXPECT_EQ(image.keys.at("a"), "T");
  EXPECT_EQ(image.keys.at("f"), "24");
  const int w = Number(image.keys, "s"), h = Number(image.keys, "v");
  const int cols = Number(image.keys, "c"), rows = Number(image.keys, "r");
  const std::vector<uint8_t> rgb = KittyPixels(image);
  ASSERT_EQ(rgb.size(), static_cast<size_t>(w) * h * 3);
  // The image is stretched over c by r cells. Each target pixel takes the source pixel at its
  // scaled position: with 320 source pixels over 640, X = 5 reads x = 5 x 320 / 640 = 2.
  const int tw = cols * cw, th = rows * ch;
  for (int Y = 0; Y < th; ++Y)
    for (int X = 0; X < tw; ++X) {
      const int x = X * w / tw, y = Y * h / th;
      const uint8_t* p = rgb.data() + (static_cast<size_t>(y) * w + x) * 3;
      const int cx = (col - 1) * cw + X, cy = (row - 1) * ch + Y;
      // Parts beyond the right or bottom edge are cut off.
      if (cx < canvas.width && cy < canvas.height)
        canvas.pixels[static_cast<size_t>(cy) * canvas.width + cx] =
            (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
    }
}

// Sixel: "ESC P p1;p2;p3 q", raster attributes, colour definitions and
// data, up to ST.
size_t PaintSixel(std::string_view bytes, size_t pos, Canvas& canvas, int row, int col, int cw, int ch) {
  const size_t q = bytes.find('q', pos);
  const size_t end = bytes.find("\x1b\\", pos);
  if (q == std::string_view::npos || end == std::string_view::npos || q > end) {
    ADD_FAILURE() << "malformed sixel";
    return bytes.size();
  }
  EXPECT_EQ(bytes.substr(pos + 2, q - pos - 2), "0;1;0");  // unset pixels stay as they are
  std::map<int, uint32_t> registers;
  int colour = 0, x = 0, band = 0;
  const int left = (col - 1) * cw, top = (row - 1) * ch;
  const auto number = [&](size_t& i) {
    int v = 0;
    while (i < end && bytes[i] >= '0' && bytes[i] <= '9') v = v * 10 + (bytes[i++] - '0');
    return v;
  };
  const auto paint = [&](char c, int count) {
    // A data character less 63 holds six pixels of one column, the lowest bit on top: '~' (126)
    // gives 63, all six, and '?' gives none.
    const int bits = c - 63;
    for (int n = 0; n < count; ++n, ++x)
      for (int k = 0; k < 6; ++k)
        if (bits & (1 << k)) {
          const int cx = left + x, cy = top + band * 6 + k;
          EXPECT_TRUE(registers.count(colour)) << "colour " << colour << " used before it was defined";
          if (cx < canvas.width && cy < canvas.height)
            canvas.pixels[static_cast<size_t>(cy) * canvas.width + cx] = registers[colour];
        }
  };
  size_t i = q + 1;
  while (i < end) {
    const char c = bytes[i];
    if (c == '"') {
      ++i;
      // The raster attributes are stepped over here; PaintImages reads the height from them.
      for (int k = 0; k < 4; ++k) {
        number(i);
        if (i < end && bytes[i] == ';') ++i;
      }
    } else if (c == '#') {
      ++i;
      const int n = number(i);
      // "#1;2;100;0;0" defines register 1 as full red and selects it, while "#1" alone selects it.
      // The first number after the register is the colour system, 2 for RGB in percent.
      if (i < end && bytes[i] == ';') {
        int v[4] = {0, 0, 0, 0};
        for (int k = 0; k < 4; ++k) {
          ++i;
          v[k] = number(i);
          if (i >= end || bytes[i] != ';') break;
        }
        EXPECT_EQ(v[0], 2) << "RGB colour expected";
        // Percent to 0..255 with rounding: 50 gives (12750 + 50) / 100 = 128.
        const auto level = [](int p) { return static_cast<uint32_t>((p * 255 + 50) / 100); };
        registers[n] = (level(v[1]) << 16) | (level(v[2]) << 8) | level(v[3]);
      }
      colour = n;
    } else if (c == '!') {
      ++i;
      // A repeat count precedes its data character, so "!10~" paints ten columns.
      const int count = number(i);
      paint(bytes[i++], count);
    } else if (c == '$') {
      // Back to the left edge of the same band, so another colour can be laid over it.
      x = 0;
      ++i;
    } else if (c == '-') {
      // Down to the next band, six pixel rows lower.
      x = 0;
      ++band;
      ++i;
    } else if (c >= 63 && c <= 126) {
      paint(c, 1);
      ++i;
    } else {
      ADD_FAILURE() << "unexpected byte in sixel data: " << int(c);
      ++i;
    }
  }
  return end + 2;
}

// The whole canvas moved up (lines > 0) or down by `lines` rows of cells.
void Scroll(Canvas& canvas, int lines, int ch) {
  const size_t shift = static_cast<size_t>(std::abs(lines) * ch) * canvas.width;
  auto& p = canvas.pixels;
  // The ranges overlap, so the copy runs forwards when moving up and backwards when moving down;
  // otherwise pixels would be overwritten before they were read. The uncovered rows become kUnset.
  if (lines > 0) {
    std::copy(p.begin() + static_cast<long>(shift), p.end(), p.begin());
    std::fill(p.end() - static_cast<long>(shift), p.end(), Canvas::kUnset);
  } else {
    std::copy_backward(p.begin(), p.end() - static_cast<long>(shift), p.end());
    std::fill(p.begin(), p.begin() + static_cast<long>(shift), Canvas::kUnset);
  }
}

}  // namespace

// The colour a pixel has after the trip through sixel percentages. The rounding has to match the
// one in PaintSixel, or comparisons with a painted canvas would fail.
uint32_t SixelShown(uint8_t r, uint8_t g, uint8_t b) {
  const auto level = [](uint8_t v) { return static_cast<uint32_t>((SixelPercent(v) * 255 + 50) / 100); };
  return (level(r) << 16) | (level(g) << 8) | level(b);
}

void PaintImages(std::string_view bytes, Canvas& canvas, int cw, int ch) {
  int row = 1, col = 1;
  size_t pos = 0;
  while (pos < bytes.size()) {
    if (bytes.compare(pos, 2, "\x1b[") == 0) {
      size_t i = pos + 2;
      // Reads up to two numbers after ESC [. "ESC[5;10H" moves to row 5, column 10; sequences with
      // another final letter are skipped without moving the cursor.
      int a = 0, b = 0;
      while (i < bytes.size() && isdigit(static_cast<unsigned char>(bytes[i]))) a = a * 10 + (bytes[i++] - '0');
      if (i < bytes.size() && bytes[i] == ';') ++i;
      while (i < bytes.size() && isdigit(static_cast<unsigned char>(bytes[i]))) b = b * 10 + (bytes[i++] - '0');
      if (i < bytes.size() && bytes[i] == 'H') {
        row = a;
        col = b;
      }
      pos = i + 1;
    } else if (bytes.compare(pos, 3, "\x1b_G") == 0) {
      Kitty image;
      pos = ReadKitty(bytes, pos, image);
      PaintKitty(image, canvas, row, col, cw, ch);
    } else if (bytes.compare(pos, 2, "\x1bP") == 0) {
      // Like xterm: the cursor goes to the line below the image, and the
      // screen scrolls when that is past the last line.
      int height = 0;
      const size_t raster = bytes.find('"', pos);
      if (raster != std::string_view::npos) {
        int values[4] = {0, 0, 0, 0};
        std::sscanf(std::string(bytes.substr(raster + 1, 32)).c_str(), "%d;%d;%d;%d", &values[0], &values[1],
                    &values[2], &values[3]);
        // The fourth raster attribute is the image height in pixels.
        height = values[3];
      }
      pos = PaintSixel(bytes, pos, canvas, row, col, cw, ch);
      // The height is rounded up to whole cells: 100 pixels from row 1 with cells of 16 end on row
      // 7. An image ending on the last row already scrolls by one, to make room for the line below
      // it.
      const int lastRow = row + (height + ch - 1) / ch - 1;
      if (lastRow >= canvas.height / ch) Scroll(canvas, lastRow - canvas.height / ch + 1, ch);
    } else if (bytes.compare(pos, 2, "\x1bM") == 0) {
      if (row == 1) Scroll(canvas, -1, ch);  // reverse index on the top line
      pos += 2;
    } else {
      ++pos;
    }
  }
}

std::vector<std::vector<uint8_t>> KittyPayloads(std::string_view bytes) {
  std::vector<std::vector<uint8_t>> out;
  size_t pos = 0;
  // ReadKitty returns the position after an image's last chunk, so continuation chunks are not
  // taken for new images.
  while ((pos = bytes.find("\x1b_G", pos)) != std::string_view::npos) {
    Kitty image;
    pos = ReadKitty(bytes, pos, image);
    if (image.keys.count("a") && image.keys.at("a") == "T") out.push_back(KittyPixels(image));
  }
  return out;
}
