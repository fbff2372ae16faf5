// Composing: the screen model turned into the frame of glyphs and colours a
// character terminal shows. Pure; the terminal presenter only sends what
// changed between two frames.
#pragma once

#include <cstdint>
#include <vector>

#include "console/screen.h"

struct FrameCell {
  char32_t glyph = U' ';
  uint8_t fg = 15;  // PC colour number 0-15
  uint8_t bg = 1;   // PC colour number 0-15
  bool blink = false;
  bool operator==(const FrameCell&) const = default;
};

struct Frame {
  int cols = 80;
  int rows = 25;
  std::vector<FrameCell> cells;  // rows * cols, row-major
  int cursorRow = 1;             // 1-based terminal position
  int cursorCol = 1;
  bool cursorVisible = false;
  int border = 0;

  FrameCell& At(int row, int col) { return cells[static_cast<size_t>((row - 1) * cols + (col - 1))]; }
  const FrameCell& At(int row, int col) const { return cells[static_cast<size_t>((row - 1) * cols + (col - 1))]; }
  bool operator==(const Frame&) const = default;
};

// 80 x 25 terminal cells. Text mode: one cell per character. EGA: the
// 80 x 25 grid with the picture shown as braille in every cell that holds no
// text. CGA: every 8 x 8 text cell takes two terminal columns for the
// picture, and each run of text is printed packed from its first cell.
//
// With `rows` 24, for a terminal one row short: text mode shows rows 1 to
// 24, or rows 2 to 25 while row 25 holds text; the graphics modes spread
// the picture's pixel rows over the 24 rows, two neighbouring text rows
// sharing one terminal row (the pair of rows 13 and 14, or the nearest pair
// of which one is free of text). The cursor row is where the frame shows it.
Frame Compose(const Screen& screen, int rows = 25);
