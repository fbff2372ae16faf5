/*
 * Turns the screen model into a frame of terminal cells. FrameComposer keeps its last frame and,
 * in text mode, rewrites the cells changed since the generation it last showed; Compose uses a new
 * composer and so fills the whole frame.
 */
#include "console/compose.h"

#include "console/cp437.h"

namespace {

FrameCell TextModeCell(const Cell& cell) {
  FrameCell out;
  out.glyph = Cp437ToUnicode(cell.ch);
  out.fg = static_cast<uint8_t>(cell.fg & 15);
  out.bg = static_cast<uint8_t>(cell.bg & 7);
  // Foreground 16 to 31 is colour 0 to 15 blinking: 20 gives colour 4 with blink.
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
  // Generations can only be compared within one screen and mode, so another screen or mode starts
  // afresh.
  const bool all = !valid_ || &s != screen_ || s.mode != mode_ || s.generation < shown_;
  if (all) {
    frame_ = Frame{};
    frame_.cells.resize(80 * 25);
  }
  if (s.mode == ScreenMode::Text) ComposeText(s, frame_, all, shown_);
  else ComposeGraphics(s, glyphs_, frame_, all, shown_);
  frame_.cursorVisible = s.cursorVisible;
  frame_.border = s.border;
  valid_ = true;
  screen_ = &s;
  mode_ = s.mode;
  shown_ = s.generation;
  return frame_;
}

Frame Compose(const Screen& s, PictureGlyphs glyphs) {
  FrameComposer composer(glyphs);
  return composer.Update(s);
}
