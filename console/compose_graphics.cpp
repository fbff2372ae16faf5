// The graphics screens composed for a character terminal: the text grid as
// text, the picture as Unicode braille in the cells that hold no text.
#include <array>

#include "console/compose.h"
#include "console/cp437.h"
#include "console/palette.h"

namespace {

constexpr char32_t kBrailleBase = 0x2800;
// Braille dot bits: [dot column][dot row].
constexpr uint8_t kDotBit[2][4] = {{0x01, 0x02, 0x04, 0x40}, {0x08, 0x10, 0x20, 0x80}};
// Rows 0-13 of an EGA character cell to the four dot rows: {0-2} {3-6}
// {7-9} {10-13}, so a one-pixel line in any row lights a dot.
constexpr int kEgaDotRow[14] = {0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3};
bool IsText(uint8_t ch) { return ch != ' ' && ch != 0 && ch != 255; }

struct Colours {
  std::array<uint8_t, 16> pc{};  // PC colour of each pixel attribute
  uint8_t background = 0;
};

Colours ColoursOf(const Screen& s) {
  Colours c;
  for (int a = 0; a < 16; ++a) c.pc[static_cast<size_t>(a)] = AttributePcColour(s, a);
  c.background = c.pc[0];
  return c;
}

// One terminal cell of picture: the pixels from (x0, y0), `dotWidth` wide
// for each of the two dot columns, the dot rows given by `rowOfLine` for
// each of the `lines` pixel rows. A cell without a lit dot is a space in
// `blankFg`, the colour of the text around it, so the terminal need not
// switch colours for it.
FrameCell BrailleCell(const Screen& s, const Colours& colours, int x0, int y0, int dotWidth, int lines,
                      const int* rowOfLine, uint8_t blankFg) {
  uint8_t bits = 0;
  std::array<int, 16> count{};
  // The CGA screen has four colours: attribute 4 shows as background 0.
  const int mask = s.mode == ScreenMode::Cga ? 3 : 15;
  for (int y = 0; y < lines; ++y) {
    for (int x = 0; x < 2 * dotWidth; ++x) {
      const int a = s.Pixel(x0 + x, y0 + y) & mask;
      if (a == 0) continue;
      bits = static_cast<uint8_t>(bits | kDotBit[x / dotWidth][rowOfLine[y]]);
      ++count[static_cast<size_t>(a)];
    }
  }
  FrameCell out;
  out.bg = colours.background;
  if (bits == 0) {
    out.glyph = U' ';
    out.fg = blankFg;
    return out;
  }
  // The colour most of the lit pixels have (the lower attribute on a tie).
  size_t best = 1;
  for (size_t a = 2; a < count.size(); ++a)
    if (count[a] > count[best]) best = a;
  out.glyph = kBrailleBase + bits;
  out.fg = colours.pc[best];
  return out;
}

FrameCell TextCell(const Cell& cell, const Colours& colours) {
  FrameCell out;
  out.glyph = Cp437ToUnicode(cell.ch);
  out.fg = colours.pc[static_cast<size_t>(cell.fg & 15)];
  out.bg = colours.background;
  return out;
}

Frame EmptyFrame(const Screen& s) {
  Frame f;
  f.cols = 80;
  f.rows = 25;
  f.cells.resize(80 * 25);
  f.cursorVisible = s.cursorVisible;
  f.border = s.border;
  return f;
}

// EGA: one terminal cell per 8 x 14 character cell.
Frame ComposeEga(const Screen& s) {
  Frame f = EmptyFrame(s);
  const Colours colours = ColoursOf(s);
  for (int r = 1; r <= 25; ++r) {
    for (int c = 1; c <= 80; ++c) {
      const Cell& cell = s.At(r, c);
      f.At(r, c) = IsText(cell.ch) ? TextCell(cell, colours)
                                   : BrailleCell(s, colours, (c - 1) * 8, (r - 1) * 14, 4, 14, kEgaDotRow,
                                                 colours.pc[static_cast<size_t>(cell.fg & 15)]);
    }
  }
  f.cursorRow = s.cursorRow;
  f.cursorCol = s.cursorCol;
  return f;
}

// A run of text on one CGA row: grid cells first..last.
struct Run {
  int first;
  int last;
};

// The runs of a CGA row, left to right: characters joined by the spaces
// printed along with them (a prompt, its field and the number typed into
// it), but not by blanks that were only cleared, so two labels with empty
// cells between them stay two runs, each beside its own symbol.
int RunsOf(const Screen& s, int row, std::array<Run, 40>& runs) {
  int n = 0;
  bool joined = false;  // the cell to the left belongs to the chain of the last run
  for (int c = 1; c <= s.cols; ++c) {
    const bool text = IsText(s.At(row, c).ch);
    if (text) {
      if (joined) runs[static_cast<size_t>(n - 1)].last = c;
      else runs[static_cast<size_t>(n++)] = Run{c, c};
      joined = true;
    } else if (!s.Printed(row, c)) {
      joined = false;
    }
  }
  return n;
}

// CGA: every 8 x 8 character cell takes two terminal columns of picture
// (dots of 2 x 2 pixels); each run of text is printed packed, one terminal
// column a character, from the first terminal column of its first cell.
Frame ComposeCga(const Screen& s) {
  Frame f = EmptyFrame(s);
  const Colours colours = ColoursOf(s);
  static constexpr int kCgaDotRow[8] = {0, 0, 1, 1, 2, 2, 3, 3};
  f.cursorRow = s.cursorRow;
  f.cursorCol = 2 * s.cursorCol - 1;
  for (int r = 1; r <= 25; ++r) {
    for (int t = 1; t <= 80; ++t) {
      const uint8_t blankFg = colours.pc[static_cast<size_t>(s.At(r, (t + 1) / 2).fg & 15)];
      f.At(r, t) = BrailleCell(s, colours, (t - 1) * 4, (r - 1) * 8, 2, 8, kCgaDotRow, blankFg);
    }
    std::array<Run, 40> runs{};
    const int n = RunsOf(s, r, runs);
    for (int i = 0; i < n; ++i) {
      const Run& run = runs[static_cast<size_t>(i)];
      const int start = 2 * run.first - 1;
      for (int c = run.first; c <= run.last; ++c) {
        const Cell& cell = s.At(r, c);
        FrameCell& out = f.At(r, start + (c - run.first));
        // A blank inside the run is a space between words.
        out = IsText(cell.ch) ? TextCell(cell, colours)
                              : FrameCell{U' ', colours.pc[static_cast<size_t>(cell.fg & 15)], colours.background};
      }
      // The cursor typing into (or just after) a run follows the packed text.
      if (r == s.cursorRow && s.cursorCol >= run.first && s.cursorCol <= run.last + 1)
        f.cursorCol = start + (s.cursorCol - run.first);
    }
  }
  return f;
}

}  // namespace

Frame ComposeGraphics(const Screen& s) {
  if (s.mode == ScreenMode::Cga) return ComposeCga(s);
  return ComposeEga(s);
}
