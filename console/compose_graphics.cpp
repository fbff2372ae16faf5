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
bool IsText(uint8_t ch) { return ch != ' ' && ch != 0 && ch != 255; }

// Which pixel rows and which text rows one terminal row shows. On a
// terminal of 25 rows that is one character cell; on one of 24 rows the
// picture's pixel rows are spread evenly over the 24 rows, and two text
// rows next to each other share one terminal row.
struct RowBand {
  int y0 = 0;            // first pixel row
  int lines = 0;         // pixel rows in the band
  int dotRow[16] = {};   // dot row of each pixel row of the band
  int text[2] = {0, 0};  // text rows shown here (0: none); the first wins
};

// The pixel rows of a band to the four dot rows, as evenly as they go: for
// the 14 rows of an EGA cell {0-2} {3-6} {7-9} {10-13}, so a one-pixel line
// in any row lights a dot.
void SplitIntoDotRows(RowBand& band) {
  for (int y = 0; y < band.lines; ++y) band.dotRow[y] = (4 * y + 2) / band.lines;
}

bool RowHasText(const Screen& s, int row) {
  for (int c = 1; c <= s.cols; ++c)
    if (IsText(s.At(row, c).ch)) return true;
  return false;
}

// The first text row that moves up by one on a terminal of 24 rows: the
// rows above it keep their places, it and those below share their place
// with the row above. Where the picture's rows are spread evenly, that is
// row 14 (rows 13 and 14 both fall on terminal row 13); a split nearby is
// taken instead when the two rows that would share would both hold text.
int SharedRowSplit(const Screen& s) {
  bool text[26] = {};
  for (int r = 1; r <= 25; ++r) text[r] = RowHasText(s, r);
  for (int d = 0; d < 12; ++d) {
    for (int k : {14 - d, 14 + d}) {
      if (k < 2 || k > 25) continue;
      if (!(text[k - 1] && text[k])) return k;
    }
  }
  return 14;
}

// The bands of the `rows` terminal rows (24 or 25), index 1 to rows.
std::array<RowBand, 26> Bands(const Screen& s, int rows) {
  std::array<RowBand, 26> bands{};
  if (rows >= 25) {
    for (int r = 1; r <= 25; ++r) {
      RowBand& b = bands[static_cast<size_t>(r)];
      b.y0 = (r - 1) * s.cellHeight;
      b.lines = s.cellHeight;
      b.text[0] = r;
      SplitIntoDotRows(b);
    }
    return bands;
  }
  for (int r = 1; r <= rows; ++r) {
    RowBand& b = bands[static_cast<size_t>(r)];
    b.y0 = (r - 1) * s.height / rows;
    b.lines = r * s.height / rows - b.y0;
    SplitIntoDotRows(b);
  }
  const int split = SharedRowSplit(s);
  for (int t = 1; t <= 25; ++t) {
    RowBand& b = bands[static_cast<size_t>(t < split ? t : t - 1)];
    (b.text[0] == 0 ? b.text[0] : b.text[1]) = t;
  }
  return bands;
}

// The terminal row that shows text row `row`.
int TerminalRowOf(const std::array<RowBand, 26>& bands, int rows, int row) {
  for (int r = 1; r <= rows; ++r)
    for (int t : bands[static_cast<size_t>(r)].text)
      if (t == row) return r;
  return 1;
}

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
FrameCell BrailleCell(const Screen& s, const Colours& colours, int x0, int dotWidth, const RowBand& band,
                      uint8_t blankFg) {
  const int y0 = band.y0;
  const int lines = band.lines;
  const int* rowOfLine = band.dotRow;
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

Frame EmptyFrame(const Screen& s, int rows) {
  Frame f;
  f.cols = 80;
  f.rows = rows;
  f.cells.resize(static_cast<size_t>(80 * rows));
  f.cursorVisible = s.cursorVisible;
  f.border = s.border;
  return f;
}

// EGA: one terminal cell per 8 x 14 character cell (or per 8 pixels of a
// band of the picture on 24 rows).
Frame ComposeEga(const Screen& s, int rows) {
  Frame f = EmptyFrame(s, rows);
  const Colours colours = ColoursOf(s);
  const auto bands = Bands(s, rows);
  for (int r = 1; r <= rows; ++r) {
    const RowBand& band = bands[static_cast<size_t>(r)];
    for (int c = 1; c <= 80; ++c) {
      const Cell* text = nullptr;
      for (int t : band.text)
        if (t != 0 && text == nullptr && IsText(s.At(t, c).ch)) text = &s.At(t, c);
      const Cell& cell = text != nullptr ? *text : s.At(band.text[0] != 0 ? band.text[0] : 1, c);
      f.At(r, c) = text != nullptr ? TextCell(cell, colours)
                                   : BrailleCell(s, colours, (c - 1) * 8, 4, band,
                                                 colours.pc[static_cast<size_t>(cell.fg & 15)]);
    }
  }
  f.cursorRow = TerminalRowOf(bands, rows, s.cursorRow);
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
Frame ComposeCga(const Screen& s, int rows) {
  Frame f = EmptyFrame(s, rows);
  const Colours colours = ColoursOf(s);
  const auto bands = Bands(s, rows);
  f.cursorRow = TerminalRowOf(bands, rows, s.cursorRow);
  f.cursorCol = 2 * s.cursorCol - 1;
  for (int r = 1; r <= rows; ++r) {
    const RowBand& band = bands[static_cast<size_t>(r)];
    const int colourRow = band.text[0] != 0 ? band.text[0] : 1;
    for (int t = 1; t <= 80; ++t) {
      const uint8_t blankFg = colours.pc[static_cast<size_t>(s.At(colourRow, (t + 1) / 2).fg & 15)];
      f.At(r, t) = BrailleCell(s, colours, (t - 1) * 4, 2, band, blankFg);
    }
    // The second text row of a shared row first, so the first one's runs
    // stand where both have text.
    for (int k = 1; k >= 0; --k) {
      const int tr = band.text[k];
      if (tr == 0) continue;
      std::array<Run, 40> runs{};
      const int n = RunsOf(s, tr, runs);
      for (int i = 0; i < n; ++i) {
        const Run& run = runs[static_cast<size_t>(i)];
        const int start = 2 * run.first - 1;
        for (int c = run.first; c <= run.last; ++c) {
          const Cell& cell = s.At(tr, c);
          FrameCell& out = f.At(r, start + (c - run.first));
          // A blank inside the run is a space between words.
          out = IsText(cell.ch) ? TextCell(cell, colours)
                                : FrameCell{U' ', colours.pc[static_cast<size_t>(cell.fg & 15)], colours.background};
        }
        // The cursor typing into (or just after) a run follows the packed text.
        if (tr == s.cursorRow && s.cursorCol >= run.first && s.cursorCol <= run.last + 1)
          f.cursorCol = start + (s.cursorCol - run.first);
      }
    }
  }
  return f;
}

}  // namespace

Frame ComposeGraphics(const Screen& s, int rows) {
  if (s.mode == ScreenMode::Cga) return ComposeCga(s, rows);
  return ComposeEga(s, rows);
}
