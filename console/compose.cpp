#include "console/compose.h"

#include "console/cp437.h"

namespace {

bool HoldsText(const Screen& s, int row) {
  for (int c = 1; c <= s.cols; ++c) {
    const uint8_t ch = s.At(row, c).ch;
    if (ch != ' ' && ch != 0 && ch != 255) return true;
  }
  return false;
}

// Text mode on `rows` terminal rows: rows 1 to 24 of the screen on 24, or
// rows 2 to 25 while row 25 holds text.
Frame ComposeText(const Screen& s, int rows) {
  const int first = rows < 25 && HoldsText(s, 25) ? 26 - rows : 1;
  Frame f;
  f.cols = 80;
  f.rows = rows;
  f.cells.resize(static_cast<size_t>(80 * rows));
  for (int r = 1; r <= rows; ++r) {
    for (int c = 1; c <= 80; ++c) {
      const Cell& cell = s.At(r + first - 1, c);
      FrameCell& out = f.At(r, c);
      out.glyph = Cp437ToUnicode(cell.ch);
      out.fg = static_cast<uint8_t>(cell.fg & 15);
      out.bg = static_cast<uint8_t>(cell.bg & 7);
      out.blink = (cell.fg & 16) != 0;
    }
  }
  f.cursorRow = s.cursorRow - (first - 1);
  f.cursorCol = s.cursorCol;
  f.cursorVisible = s.cursorVisible;
  f.border = s.border;
  return f;
}

}  // namespace

Frame ComposeGraphics(const Screen& s, int rows);  // compose_graphics.cpp

Frame Compose(const Screen& s, int rows) {
  rows = rows < 25 ? 24 : 25;
  if (s.mode == ScreenMode::Text) return ComposeText(s, rows);
  return ComposeGraphics(s, rows);
}
