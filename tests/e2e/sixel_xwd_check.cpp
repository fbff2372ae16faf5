// Compares a screenshot of a terminal window (an xwd file) with the
// snapshot of the state-variable band-pass designed on the EGA screen:
// every terminal pixel must show the screen pixel under it.
//
//   sixel_xwd_check SHOT.xwd
//
// The window's border is found from its size (80 x 25 cells of whole
// pixels inside an even border). Colours may differ by a few levels, as a
// terminal turns the sixel colour levels (0-100) back into its own.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "active/qoract.h"
#include "raster/raster.h"
#include "tests/support/scenario.h"
#include "tests/support/xwd.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: sixel_xwd_check SHOT.xwd\n");
    return 2;
  }
  Image shot;
  std::string error;
  if (!ReadXwd(argv[1], shot, error)) {
    std::fprintf(stderr, "sixel_xwd_check: %s\n", error.c_str());
    return 2;
  }
  Bench bench("1{Enter}5{Enter}1000{Enter}6{Enter}5{Enter}1.5{Enter}", 3, 22);
  bench.Run(RunQoract);
  const auto font = LoadCp437Font(14, error);
  if (!font) {
    std::fprintf(stderr, "sixel_xwd_check: %s\n", error.c_str());
    return 2;
  }
  const Image expected = RenderScreen(bench.screen(), *font);

  int border = -1;
  for (int b = 0; b <= 8 && border < 0; ++b)
    if ((shot.width - 2 * b) % 80 == 0 && (shot.height - 2 * b) % 25 == 0) border = b;
  if (border < 0) {
    std::fprintf(stderr, "sixel_xwd_check: a window of %d x %d is no 80 x 25 cells\n", shot.width, shot.height);
    return 1;
  }
  const int cw = (shot.width - 2 * border) / 80, ch = (shot.height - 2 * border) / 25;
  long wrong = 0;
  for (int Y = 0; Y < 25 * ch; ++Y)
    for (int X = 0; X < 80 * cw; ++X) {
      const Rgb want = expected.At(X * expected.width / (80 * cw), Y * expected.height / (25 * ch));
      const Rgb got = shot.At(border + X, border + Y);
      const auto near = [](int a, int b) { return std::abs(a - b) <= 3; };
      if (near(want.r, got.r) && near(want.g, got.g) && near(want.b, got.b)) continue;
      if (wrong++ < 5)
        std::fprintf(stderr, "terminal pixel %d,%d shows %d,%d,%d, the snapshot %d,%d,%d\n", X, Y, got.r, got.g, got.b,
                     want.r, want.g, want.b);
    }
  std::printf("cells of %d x %d pixels, %ld of %d pixels differ\n", cw, ch, wrong, 80 * cw * 25 * ch);
  return wrong == 0 ? 0 : 1;
}
