/*
 * Turns a window dump into 8-bit RGB: ReadXwd loads the whole file, checks the header, then picks
 * each pixel's channels out with the header's masks.
 */
#include "tests/support/xwd.h"

#include <fstream>
#include <iterator>
#include <vector>

namespace {

// Reads four bytes, highest first, whatever the byte order of the pixels.
uint32_t Card32(const std::vector<uint8_t>& d, size_t at) {
  return static_cast<uint32_t>(d[at]) << 24 | static_cast<uint32_t>(d[at + 1]) << 16 |
         static_cast<uint32_t>(d[at + 2]) << 8 | d[at + 3];
}

// Counts the zero bits below the mask: 0xFF0000 gives 16. An empty mask gives 0 instead of looping
// forever.
int Shift(uint32_t mask) {
  int s = 0;
  while (mask != 0 && (mask & 1) == 0) {
    mask >>= 1;
    ++s;
  }
  return s;
}

}  // namespace

bool ReadXwd(const std::string& path, Image& image, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<uint8_t> d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (d.size() < 100) return error = "too short for a window dump", false;
  const uint32_t headerSize = Card32(d, 0), format = Card32(d, 8), width = Card32(d, 16), height = Card32(d, 20);
  const uint32_t byteOrder = Card32(d, 28), bits = Card32(d, 44), bytesPerLine = Card32(d, 48);
  const uint32_t red = Card32(d, 56), green = Card32(d, 60), blue = Card32(d, 64), colours = Card32(d, 76);
  if (format != 2 || (bits != 32 && bits != 24)) return error = "not a true-colour ZPixmap dump", false;
  // The pixels follow the header and a colour table of 12 bytes an entry, which is skipped.
  const size_t pixelsAt = headerSize + static_cast<size_t>(colours) * 12;
  // Checked before the image is touched, so a refused dump leaves it as it was.
  if (width > 16384 || height > 16384 || d.size() < pixelsAt + static_cast<size_t>(bytesPerLine) * height)
    return error = "dump cut short", false;
  image.width = static_cast<int>(width);
  image.height = static_cast<int>(height);
  image.rgb.resize(static_cast<size_t>(width) * height * 3);
  const size_t step = bits / 8;
  for (uint32_t y = 0; y < height; ++y)
    for (uint32_t x = 0; x < width; ++x) {
      const size_t at = pixelsAt + static_cast<size_t>(y) * bytesPerLine + x * step;
      uint32_t v = 0;
      // With byteOrder 0 the first byte is the lowest: 33 22 11 gives 0x112233; otherwise the
      // first is the highest.
      for (size_t b = 0; b < step; ++b)
        v |= static_cast<uint32_t>(d[at + b]) << (8 * (byteOrder == 0 ? b : step - 1 - b));
      uint8_t* px = &image.rgb[(static_cast<size_t>(y) * width + x) * 3];
      px[0] = static_cast<uint8_t>((v & red) >> Shift(red));
      px[1] = static_cast<uint8_t>((v & green) >> Shift(green));
      px[2] = static_cast<uint8_t>((v & blue) >> Shift(blue));
    }
  return true;
}
