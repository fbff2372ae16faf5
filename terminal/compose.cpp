/*
 * Builds the frame a terminal shows, either step by step through FrameComposer or from scratch
 * with a temporary one. Update decides whether every cell must be redone, hands the last shown
 * generation to the text or graphics composer, and remembers screen, mode and generation for the
 * next call.
 */
#include "terminal/compose.h"

#include "console/cp437.h"

namespace {

FrameCell TextModeCell(const Cell& cell) {
  FrameCell out;
  out.glyph = Cp437ToUnicode(cell.ch);
  out.fg = static_cast<uint8_t>(cell.fg & 15);
  out.bg = static_cast<uint8_t>(cell.bg & 7);
  // Bit 16 of the foreground is blink, so 31 is colour 15 blinking.
  out.blink = (cell.fg & 16) != 0;
  return out;
}

void ComposeText(const Screen& s, Frame& f, bool all, uint64_t shown) {
  for (int r = 1; r <= 25; ++r)
    for (int c = 1; c <= 80; ++c)
      if (all || s.ChangedSince(r, c, shown)) f.At(r, c) = TextModeCell(s.At(r, c));
  f.cursorRow = s.cursorRow;
  f.cursorCol = s.cursorCol;
}

}  // namespace

// compose_graphics.cpp
void ComposeGraphics(const Screen& s, PictureGlyphs glyphs, Frame& f, bool all, uint64_t shown);

const Frame& FrameComposer::Update(const Screen& s) {
  const bool all = !valid_ || &s != screen_ || s.mode != mode_ || s.generation < shown_;
  if (all) {
    frame_ = Frame{};
    frame_.cells.resize(80 * 25);
  }
  if (s.mode == ScreenMode::Text) ComposeText(s, frame_, all, shown_);
  else ComposeGraphics(s, glyphs_, frame_, all, shown_);
  frame_.cursorVisible = s.cursorVisible && !hideCursor_;
  frame_.border = s.border;
  valid_ = true;
  screen_ = &s;
  mode_ = s.mode;
  // Advanced only after composing, which compares cells against the old value.
  shown_ = s.generation;
  return frame_;
}

Frame Compose(const Screen& s, PictureGlyphs glyphs) {
  FrameComposer composer(glyphs);
  return composer.Update(s);
}

// compose_graphics.cpp
Frame ComposeGraphicsOn24Rows(const Screen& s, PictureGlyphs glyphs);
bool RowHasText(const Screen& s, int row);

Frame ComposeRows(const Screen& s, int rows, PictureGlyphs glyphs) {
  if (rows >= 25) return Compose(s, glyphs);
  if (s.mode != ScreenMode::Text) return ComposeGraphicsOn24Rows(s, glyphs);
  const Frame full = Compose(s, glyphs);
  const int first = RowHasText(s, 25) ? 2 : 1;
  Frame f = full;
  f.rows = 24;
  // Copies 24 rows from cell 0, or from cell 80 when `first` is 2; cursor row 25 then becomes 24.
  f.cells.assign(full.cells.begin() + (first - 1) * 80, full.cells.begin() + (first + 23) * 80);
  f.cursorRow = full.cursorRow - (first - 1);
  return f;
}
