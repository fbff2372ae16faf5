#include "console/compose.h"

#include "console/cp437.h"

// The graphics screens as text only, until the picture is composed in.
Frame ComposeGraphics(const Screen& s) {
  Frame f;
  f.cells.resize(80 * 25);
  const int step = s.cols == 40 ? 2 : 1;
  for (int r = 1; r <= 25; ++r) {
    for (int c = 1; c <= s.cols; ++c) {
      const Cell& cell = s.At(r, c);
      FrameCell& out = f.At(r, (c - 1) * step + 1);
      out.glyph = Cp437ToUnicode(cell.ch);
      out.fg = static_cast<uint8_t>(cell.fg & 15);
      out.bg = 1;
    }
  }
  f.cursorRow = s.cursorRow;
  f.cursorCol = (s.cursorCol - 1) * step + 1;
  f.cursorVisible = s.cursorVisible;
  return f;
}
