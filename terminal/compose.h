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

// How the picture of a graphics screen is drawn in character cells: braille
// (2 x 4 dots a cell), or the half and full blocks of code page 437 (the two
// halves of a cell across or down) that every console font has.
enum class PictureGlyphs : uint8_t { Braille, Blocks };

// Always 80 x 25 terminal cells. Text mode: one cell per character. EGA: the
// 80 x 25 grid with the picture shown as braille in every cell that holds no
// text. CGA: every 8 x 8 text cell takes two terminal columns for the
// picture, and each run of text is printed packed from its first cell.
Frame Compose(const Screen& screen, PictureGlyphs glyphs = PictureGlyphs::Braille);

// For a terminal of `rows` rows: 25 gives Compose's frame; 24, for a
// terminal one row short, gives a frame of 24 rows. Text mode shows rows 1
// to 24, or rows 2 to 25 while row 25 holds text; the graphics modes spread
// the picture's pixel rows evenly over the 24 rows, two neighbouring text
// rows sharing one terminal row (rows 13 and 14, or the nearest pair of
// which one holds no text). The cursor row is where the frame shows it.
Frame ComposeRows(const Screen& screen, int rows, PictureGlyphs glyphs = PictureGlyphs::Braille);

// Composes frame after frame of one screen, redoing only the cells the
// screen's damage record marks as changed since the last frame (on the CGA
// screen, the rows that hold such a cell, as text packing crosses cells).
class FrameComposer {
 public:
  explicit FrameComposer(PictureGlyphs glyphs = PictureGlyphs::Braille) : glyphs_(glyphs) {}

  // The frame of `screen` as it is now.
  const Frame& Update(const Screen& screen);
  // The next Update composes every cell.
  void Reset() { valid_ = false; }
  // The frame's cursor stays hidden (where pictures cover the screen).
  void HideCursor(bool hidden) { hideCursor_ = hidden; }
  void SetGlyphs(PictureGlyphs glyphs) {
    if (glyphs != glyphs_) valid_ = false;
    glyphs_ = glyphs;
  }

 private:
  Frame frame_;
  bool valid_ = false;
  const Screen* screen_ = nullptr;
  ScreenMode mode_ = ScreenMode::Text;
  uint64_t shown_ = 0;
  PictureGlyphs glyphs_;
  bool hideCursor_ = false;
};
