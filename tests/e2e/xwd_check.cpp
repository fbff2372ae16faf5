// Compares a screenshot of a terminal window (an xwd file) with the
// snapshot of the state-variable band-pass designed on the EGA screen:
// every terminal pixel must show the screen pixel under it.
//
//   xwd_check SHOT.xwd
//
// The window's border is found from its size (80 x 25 cells of whole
// pixels inside an even border). Colours may differ by a few levels, as a
// terminal turns the sixel colour levels (0-100) back into its own.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "console/snapshot.h"
#include "tests/support/scenario.h"

namespace {

// Joins four bytes with the highest first, the order of the xwd header fields whatever the byte
// order of the pixels. The caller must make sure that at + 3 lies inside d.
uint32_t Big32(const std::vector<uint8_t>& d, size_t at) {
  return (uint32_t{d[at]} << 24) | (uint32_t{d[at + 1]} << 16) | (uint32_t{d[at + 2]} << 8) | d[at + 3];
}

struct Shot {
  int width = 0, height = 0;
  std::vector<Rgb> pixels;
  // Pixels are stored row by row from the top. There is no range check, so x and y must lie inside
  // the picture.
  Rgb At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// Fills shot, or sets error and returns false. A file that cannot be opened gives no bytes and so
// ends at the first size check, which also covers the header reads: the last one ends at byte 79.
bool ReadXwd(const std::string& path, Shot& shot, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<uint8_t> d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (d.size() < 100) {
    error = "not an xwd file";
    return false;
  }
  const uint32_t headerSize = Big32(d, 0), depth = Big32(d, 12), width = Big32(d, 16), height = Big32(d, 20);
  const uint32_t byteOrder = Big32(d, 28), bitsPerPixel = Big32(d, 44), bytesPerLine = Big32(d, 48);
  const uint32_t colours = Big32(d, 76);
  if (bitsPerPixel != 32 || depth < 24) {
    error = "expected a 24-bit picture in 32-bit pixels, got depth " + std::to_string(depth);
    return false;
  }
  // The pixels come after the header and the colour table, whose entries take 12 bytes each.
  const size_t start = headerSize + static_cast<size_t>(colours) * 12;
  if (d.size() < start + static_cast<size_t>(bytesPerLine) * height) {
    error = "xwd file cut short";
    return false;
  }
  shot.width = static_cast<int>(width);
  shot.height = static_cast<int>(height);
  shot.pixels.resize(static_cast<size_t>(width) * height);
  for (uint32_t y = 0; y < height; ++y)
    for (uint32_t x = 0; x < width; ++x) {
      const uint8_t* p = d.data() + start + static_cast<size_t>(y) * bytesPerLine + x * 4;
      shot.pixels[static_cast<size_t>(y) * width + x] =
          byteOrder == 0 ? Rgb{p[2], p[1], p[0]} : Rgb{p[1], p[2], p[3]};
    }
  return true;
}

}  // namespace

// Ends with 0 when every pixel matches, 1 when some differ or the window does not divide into
// cells, and 2 when the comparison could not be made.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: xwd_check SHOT.xwd\n");
    return 2;
  }
  Shot shot;
  std::string error;
  if (!ReadXwd(argv[1], shot, error)) {
    std::fprintf(stderr, "xwd_check: %s\n", error.c_str());
    return 2;
  }
  Bench bench("1{Enter}5{Enter}1000{Enter}6{Enter}5{Enter}1.5{Enter}", 3, 22);
  bench.RunProgram(Program::Qoract);
  const auto font = LoadCp437Font(14, error);
  if (!font) {
    std::fprintf(stderr, "xwd_check: %s\n", error.c_str());
    return 2;
  }
  const Image expected = RenderScreen(bench.screen(), *font);

  int border = -1;
  // Takes the smallest border that leaves whole cells. A 644 x 354 window fails at 0 and 1 and
  // gives 2, as 640 divides by 80 and 350 by 25.
  for (int b = 0; b <= 8 && border < 0; ++b)
    if ((shot.width - 2 * b) % 80 == 0 && (shot.height - 2 * b) % 25 == 0) border = b;
  if (border < 0) {
    std::fprintf(stderr, "xwd_check: a window of %d x %d is no 80 x 25 cells\n", shot.width, shot.height);
    return 1;
  }
  const int cw = (shot.width - 2 * border) / 80, ch = (shot.height - 2 * border) / 25;
  long wrong = 0;
  for (int Y = 0; Y < 25 * ch; ++Y)
    for (int X = 0; X < 80 * cw; ++X) {
      // Scales by whole-number division, which rounds down: with cells 16 pixels wide and a
      // snapshot 640 wide, X = 1279 reads column 639.
      const Rgb want = expected.At(X * expected.width / (80 * cw), Y * expected.height / (25 * ch));
      const Rgb got = shot.At(border + X, border + Y);
      const auto near = [](int a, int b) { return std::abs(a - b) <= 3; };
      if (near(want.r, got.r) && near(want.g, got.g) && near(want.b, got.b)) continue;
      // Only the first five differences are printed, but wrong goes on counting.
      if (wrong++ < 5)
        std::fprintf(stderr, "terminal pixel %d,%d shows %d,%d,%d, the snapshot %d,%d,%d\n", X, Y, got.r, got.g,
                     got.b, want.r, want.g, want.b);
    }
  std::printf("cells of %d x %d pixels, %ld of %d pixels differ\n", cw, ch, wrong, 80 * cw * 25 * ch);
  return wrong == 0 ? 0 : 1;
}
