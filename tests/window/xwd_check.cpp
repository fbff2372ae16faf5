// xwd_check: compares a screenshot of the window (xwd's file format) with
// the picture of the headless console after the same keys, scaled to the
// window the way the window presenter scales it.
//
//   xwd_check SHOT.xwd "<key script from the title screen>" [--png OUT.png]
//
// Exit 0 when every pixel matches, 1 when not (or the file is unreadable);
// --png writes the screenshot as PNG either way.

#include <cstdio>
#include <string>
#include <vector>

#include "snapshot/snapshot.h"
#include "tests/support/workbench.h"
#include "tests/support/xwd.h"
#include "window/window.h"
#include "workbench/workbench.h"

int main(int argc, char** argv) {
  if (argc != 3 && !(argc == 5 && std::string(argv[3]) == "--png")) {
    std::fprintf(stderr, "usage: xwd_check SHOT.xwd \"<key script>\" [--png OUT.png]\n");
    return 2;
  }
  Image shot;
  std::string error;
  if (!ReadXwd(argv[1], shot, error)) {
    std::fprintf(stderr, "xwd_check: %s: %s\n", argv[1], error.c_str());
    return 1;
  }
  if (argc == 5 && !WritePng(shot, argv[4], error)) {
    std::fprintf(stderr, "xwd_check: %s\n", error.c_str());
    return 1;
  }
  Bench headless(argv[2], 0, 0);
  const Outcome want = RunWorkbench(headless, Program::Qorvex);
  const auto font = LoadCp437Font(FontHeightFor(want.screen.mode), error);
  if (!font) {
    std::fprintf(stderr, "xwd_check: %s\n", error.c_str());
    return 1;
  }
  const Image expected = WindowImage(RenderScreen(want.screen, *font), shot.width, shot.height);
  long wrong = 0;
  for (size_t i = 0; i < shot.rgb.size(); i += 3)
    if (shot.rgb[i] != expected.rgb[i] || shot.rgb[i + 1] != expected.rgb[i + 1] ||
        shot.rgb[i + 2] != expected.rgb[i + 2])
      ++wrong;
  if (wrong != 0) {
    std::fprintf(stderr, "xwd_check: %ld of %d x %d pixels differ from the picture\n", wrong, shot.width, shot.height);
    return 1;
  }
  return 0;
}
