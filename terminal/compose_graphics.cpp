// The graphics screens composed for a character terminal: the text grid as
// text, the picture as Unicode braille (or code-page-437 blocks) in the
// cells that hold no text.
#include <array>

#include "console/cp437.h"
#include "console/palette.h"
#include "terminal/compose.h"

namespace {

constexpr char32_t kBrailleBase = 0x2800;
// Braille dot bits: [dot column][dot row].
constexpr uint8_t kDotBit[2][4] = {{0x01, 0x02, 0x04, 0x40}, {0x08, 0x10, 0x20, 0x80}};
// Rows 0-13 of an EGA character cell to the four dot rows: {0-2} {3-6}
// {7-9} {10-13}, so a one-pixel line in any row lights a dot.
constexpr int kEgaDotRow[14] = {0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3};
constexpr int kCgaDotRow[8] = {0, 0, 1, 1, 2, 2, 3, 3};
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

// The pixels under one terminal cell of picture: from (x0, y0), two columns
// of `half` pixels each, `lines` rows; `rowOfLine` gives the dot row of
// each pixel row.
struct Area {
  int x0, y0, half, lines;
  const int* rowOfLine;
};

// The colour most of the lit pixels have (the lower attribute on a tie).
size_t MostFrequent(const std::array<int, 16>& count) {
  size_t best = 1;
  for (size_t a = 2; a < count.size(); ++a)
    if (count[a] > count[best]) best = a;
  return best;
}

// Braille: a dot is lit when any of its pixels is. A cell without a lit dot
// is a space in `blankFg`, the colour of the text around it, so the
// terminal need not switch colours for it.
FrameCell BrailleCell(const Screen& s, const Colours& colours, const Area& a, uint8_t blankFg) {
  uint8_t bits = 0;
  std::array<int, 16> count{};
  // The CGA screen has four colours: attribute 4 shows as background 0.
  const int mask = s.mode == ScreenMode::Cga ? 3 : 15;
  for (int y = 0; y < a.lines; ++y) {
    const uint8_t* row = s.PixelRow(a.y0 + y) + a.x0;
    const int dotRow = a.rowOfLine[y];
    for (int x = 0; x < 2 * a.half; ++x) {
      const int attribute = row[x] & mask;
      if (attribute == 0) continue;
      bits = static_cast<uint8_t>(bits | kDotBit[x >= a.half][dotRow]);
      ++count[static_cast<size_t>(attribute)];
    }
  }
  FrameCell out;
  out.bg = colours.background;
  if (bits == 0) {
    out.glyph = U' ';
    out.fg = blankFg;
    return out;
  }
  out.glyph = kBrailleBase + bits;
  out.fg = colours.pc[MostFrequent(count)];
  return out;
}

// Blocks: the cell's four quarters, each lit when any of its pixels is,
// shown as the nearest of space, the four half blocks and the full block.
FrameCell BlockCell(const Screen& s, const Colours& colours, const Area& a, uint8_t blankFg) {
  std::array<int, 16> count{};
  int quarter[2][2] = {{0, 0}, {0, 0}};  // lit pixels: [bottom][right]
  const int mask = s.mode == ScreenMode::Cga ? 3 : 15;
  const int middle = a.lines / 2;
  for (int y = 0; y < a.lines; ++y) {
    const uint8_t* row = s.PixelRow(a.y0 + y) + a.x0;
    for (int x = 0; x < 2 * a.half; ++x) {
      const int attribute = row[x] & mask;
      if (attribute == 0) continue;
      ++quarter[y >= middle][x >= a.half];
      ++count[static_cast<size_t>(attribute)];
    }
  }
  FrameCell out;
  out.bg = colours.background;
  if (quarter[0][0] + quarter[0][1] + quarter[1][0] + quarter[1][1] == 0) {
    out.glyph = U' ';
    out.fg = blankFg;
    return out;
  }
  const bool tl = quarter[0][0] > 0, tr = quarter[0][1] > 0, bl = quarter[1][0] > 0, br = quarter[1][1] > 0;
  const int lit = tl + tr + bl + br;
  char32_t glyph = U'\u2588';  // full block: three or four quarters, or a diagonal
  if (lit == 2 && tl == tr) glyph = tl ? U'\u2580' : U'\u2584';
  else if (lit == 2 && tl == bl) glyph = tl ? U'\u258C' : U'\u2590';
  else if (lit == 1) {
    // One quarter: the half it belongs to that its pixels run along (a
    // short level line shows as a top or bottom half, an upright as a side).
    int minX = 99, maxX = -1, minY = 99, maxY = -1;
    for (int y = 0; y < a.lines; ++y) {
      const uint8_t* row = s.PixelRow(a.y0 + y) + a.x0;
      for (int x = 0; x < 2 * a.half; ++x) {
        if ((row[x] & mask) == 0) continue;
        minX = x < minX ? x : minX;
        maxX = x > maxX ? x : maxX;
        minY = y < minY ? y : minY;
        maxY = y > maxY ? y : maxY;
      }
    }
    // Extents compared in the cell's own proportions.
    const int across = (maxX - minX + 1) * a.lines;
    const int down = (maxY - minY + 1) * 2 * a.half;
    if (across >= down) glyph = (tl || tr) ? U'\u2580' : U'\u2584';
    else glyph = (tl || bl) ? U'\u258C' : U'\u2590';
  }
  out.glyph = glyph;
  out.fg = colours.pc[MostFrequent(count)];
  return out;
}

FrameCell PictureCell(PictureGlyphs glyphs, const Screen& s, const Colours& colours, const Area& a, uint8_t blankFg) {
  return glyphs == PictureGlyphs::Blocks ? BlockCell(s, colours, a, blankFg) : BrailleCell(s, colours, a, blankFg);
}

FrameCell TextCell(const Cell& cell, const Colours& colours) {
  FrameCell out;
  out.glyph = Cp437ToUnicode(cell.ch);
  out.fg = colours.pc[static_cast<size_t>(cell.fg & 15)];
  out.bg = colours.background;
  return out;
}

// EGA: one terminal cell per 8 x 14 character cell.
void ComposeEga(const Screen& s, PictureGlyphs glyphs, Frame& f, bool all, uint64_t shown) {
  const Colours colours = ColoursOf(s);
  for (int r = 1; r <= 25; ++r) {
    for (int c = 1; c <= 80; ++c) {
      if (!all && !s.ChangedSince(r, c, shown)) continue;
      const Cell& cell = s.At(r, c);
      f.At(r, c) = IsText(cell.ch) ? TextCell(cell, colours)
                                   : PictureCell(glyphs, s, colours, Area{(c - 1) * 8, (r - 1) * 14, 4, 14, kEgaDotRow},
                                                 colours.pc[static_cast<size_t>(cell.fg & 15)]);
    }
  }
  f.cursorRow = s.cursorRow;
  f.cursorCol = s.cursorCol;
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

// The runs of CGA text row `textRow` printed packed on row `frameRow` of
// the frame, each from the first terminal column of its first cell.
void PutRuns(const Screen& s, const Colours& colours, int textRow, Frame& f, int frameRow) {
  std::array<Run, 40> runs{};
  const int n = RunsOf(s, textRow, runs);
  for (int i = 0; i < n; ++i) {
    const Run& run = runs[static_cast<size_t>(i)];
    const int start = 2 * run.first - 1;
    for (int c = run.first; c <= run.last; ++c) {
      const Cell& cell = s.At(textRow, c);
      // A blank inside the run is a space between words.
      f.At(frameRow, start + (c - run.first)) =
          IsText(cell.ch) ? TextCell(cell, colours)
                          : FrameCell{U' ', colours.pc[static_cast<size_t>(cell.fg & 15)], colours.background};
    }
  }
}

// The terminal column of the CGA cursor: typing into (or just after) a run
// it follows the packed text.
int PackedCursorCol(const Screen& s) {
  int col = 2 * s.cursorCol - 1;
  if (s.cursorRow < 1 || s.cursorRow > 25) return col;
  std::array<Run, 40> runs{};
  const int n = RunsOf(s, s.cursorRow, runs);
  for (int i = 0; i < n; ++i) {
    const Run& run = runs[static_cast<size_t>(i)];
    if (s.cursorCol >= run.first && s.cursorCol <= run.last + 1) col = 2 * run.first - 1 + (s.cursorCol - run.first);
  }
  return col;
}

// CGA: every 8 x 8 character cell takes two terminal columns of picture
// (dots of 2 x 2 pixels); each run of text is printed packed, one terminal
// column a character, from the first terminal column of its first cell.
void ComposeCgaRow(const Screen& s, PictureGlyphs glyphs, const Colours& colours, int r, Frame& f) {
  for (int t = 1; t <= 80; ++t) {
    const uint8_t blankFg = colours.pc[static_cast<size_t>(s.At(r, (t + 1) / 2).fg & 15)];
    f.At(r, t) = PictureCell(glyphs, s, colours, Area{(t - 1) * 4, (r - 1) * 8, 2, 8, kCgaDotRow}, blankFg);
  }
  PutRuns(s, colours, r, f, r);
}

void ComposeCga(const Screen& s, PictureGlyphs glyphs, Frame& f, bool all, uint64_t shown) {
  const Colours colours = ColoursOf(s);
  for (int r = 1; r <= 25; ++r) {
    bool changed = all;
    for (int c = 1; c <= s.cols && !changed; ++c) changed = s.ChangedSince(r, c, shown);
    if (changed) ComposeCgaRow(s, glyphs, colours, r, f);
  }
  f.cursorRow = s.cursorRow;
  f.cursorCol = PackedCursorCol(s);
}

// One terminal row of a 24-row frame: the pixel rows it covers, their dot
// rows, and the text rows it shows (0: none; the first wins a cell).
struct Band {
  int y0 = 0;
  int lines = 0;
  int dotRow[16] = {};
  int text[2] = {0, 0};
};

}  // namespace

// Whether a row of the grid holds a character other than a blank.
bool RowHasText(const Screen& s, int row) {
  for (int c = 1; c <= s.cols; ++c)
    if (IsText(s.At(row, c).ch)) return true;
  return false;
}

namespace {

// The first text row that moves up by one: the rows above keep their
// places, it and those below share with the row above. Where the pixel
// rows are spread evenly that is row 14 (rows 13 and 14 both fall on
// terminal row 13); the nearest other split is taken when both rows that
// would share hold text.
int SharedRowSplit(const Screen& s) {
  bool text[26] = {};
  for (int r = 1; r <= 25; ++r) text[r] = RowHasText(s, r);
  for (int d = 0; d < 12; ++d)
    for (int k : {14 - d, 14 + d})
      if (k >= 2 && k <= 25 && !(text[k - 1] && text[k])) return k;
  return 14;
}

std::array<Band, 25> BandsOf24(const Screen& s) {
  std::array<Band, 25> bands{};  // index 1 to 24
  for (int r = 1; r <= 24; ++r) {
    Band& b = bands[static_cast<size_t>(r)];
    b.y0 = (r - 1) * s.height / 24;
    b.lines = r * s.height / 24 - b.y0;
    // As evenly as they go; for 14 rows {0-2} {3-6} {7-9} {10-13}.
    for (int y = 0; y < b.lines; ++y) b.dotRow[y] = (4 * y + 2) / b.lines;
  }
  const int split = SharedRowSplit(s);
  for (int t = 1; t <= 25; ++t) {
    Band& b = bands[static_cast<size_t>(t < split ? t : t - 1)];
    (b.text[0] == 0 ? b.text[0] : b.text[1]) = t;
  }
  return bands;
}

int TerminalRowOf(const std::array<Band, 25>& bands, int row) {
  for (int r = 1; r <= 24; ++r)
    for (int t : bands[static_cast<size_t>(r)].text)
      if (t == row) return r;
  return 1;
}

}  // namespace

Frame ComposeGraphicsOn24Rows(const Screen& s, PictureGlyphs glyphs) {
  Frame f;
  f.rows = 24;
  f.cells.resize(80 * 24);
  f.cursorVisible = s.cursorVisible;
  f.border = s.border;
  const Colours colours = ColoursOf(s);
  const auto bands = BandsOf24(s);
  const bool cga = s.mode == ScreenMode::Cga;
  f.cursorCol = cga ? PackedCursorCol(s) : s.cursorCol;
  for (int r = 1; r <= 24; ++r) {
    const Band& band = bands[static_cast<size_t>(r)];
    const int colourRow = band.text[0] != 0 ? band.text[0] : 1;
    for (int t = 1; t <= 80; ++t) {
      const int c = cga ? (t + 1) / 2 : t;
      const uint8_t blankFg = colours.pc[static_cast<size_t>(s.At(colourRow, c).fg & 15)];
      const Area area = cga ? Area{(t - 1) * 4, band.y0, 2, band.lines, band.dotRow}
                            : Area{(t - 1) * 8, band.y0, 4, band.lines, band.dotRow};
      f.At(r, t) = PictureCell(glyphs, s, colours, area, blankFg);
    }
    // Text over the picture; the second row of a shared row first, so the
    // first one's text stands where both have some.
    for (int k = 1; k >= 0; --k) {
      const int tr = band.text[k];
      if (tr == 0) continue;
      if (!cga) {
        for (int c = 1; c <= 80; ++c)
          if (IsText(s.At(tr, c).ch)) f.At(r, c) = TextCell(s.At(tr, c), colours);
        continue;
      }
      PutRuns(s, colours, tr, f, r);
    }
  }
  f.cursorRow = TerminalRowOf(bands, s.cursorRow);
  return f;
}

void ComposeGraphics(const Screen& s, PictureGlyphs glyphs, Frame& f, bool all, uint64_t shown) {
  if (s.mode == ScreenMode::Cga) ComposeCga(s, glyphs, f, all, shown);
  else ComposeEga(s, glyphs, f, all, shown);
}
