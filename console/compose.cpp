#include "console/compose.h"

#include "console/cp437.h"

namespace {

Frame ComposeText(const Screen& s) {
  Frame f;
  f.cols = 80;
  f.rows = 25;
  f.cells.resize(80 * 25);
  for (int r = 1; r <= 25; ++r) {
    for (int c = 1; c <= 80; ++c) {
      const Cell& cell = s.At(r, c);
      FrameCell& out = f.At(r, c);
      out.glyph = Cp437ToUnicode(cell.ch);
      out.fg = static_cast<uint8_t>(cell.fg & 15);
      out.bg = static_cast<uint8_t>(cell.bg & 7);
      out.blink = (cell.fg & 16) != 0;
    }
  }
  f.cursorRow = s.cursorRow;
  f.cursorCol = s.cursorCol;
  f.cursorVisible = s.cursorVisible;
  f.border = s.border;
  return f;
}

}  // namespace

Frame ComposeGraphics(const Screen& s);  // compose_graphics.cpp

Frame Compose(const Screen& s) {
  if (s.mode == ScreenMode::Text) return ComposeText(s);
  return ComposeGraphics(s);
}
