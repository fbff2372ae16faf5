// The frame writer: the bytes that change what a character terminal shows
// from one frame to the next, in few bytes. It keeps a model of the
// terminal (its cells, cursor and pen) and, for every cell that looks
// different, picks the shortest way the terminal offers: erasing a run of
// blanks with the current background, rewriting a short gap instead of
// jumping over it, a relative or absolute move, whichever is shorter, and
// pen changes only where the look of a cell needs them.
//
// It knows no terminfo: the control strings come ready in TermCodes, so it
// can be driven with any terminal's strings (see BuildTermCodes).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "terminal/compose.h"

// Instances of a parameterised control string, made when first asked for
// (a terminal has thousands of cursor addresses; a frame needs a few).
class CodeTable {
 public:
  CodeTable() = default;
  // `size` entries; `make(i)` gives entry i ("" where the terminal lacks it).
  CodeTable(size_t size, std::function<std::string(int)> make)
      : make_(std::move(make)), cache_(size), made_(size, false) {}
  // Fixed entries.
  explicit CodeTable(std::vector<std::string> entries) : cache_(std::move(entries)), made_(cache_.size(), true) {}

  size_t size() const { return cache_.size(); }
  bool empty() const { return cache_.empty(); }
  // Entry i, "" outside the table.
  const std::string& operator[](int i) const;
  // Replaces entry i.
  void Set(int i, std::string value);

 private:
  std::function<std::string(int)> make_;
  mutable std::vector<std::string> cache_;
  mutable std::vector<bool> made_;
};

struct TermCodes {
  // The picture is 80 x 25 cells; its top left cell sits at this 0-based
  // offset on a terminal of this size.
  int originRow = 0;
  int originCol = 0;
  // Rows of the picture: 25, or 24 on a terminal one row short (the frame
  // then has 24 rows).
  int pictureRows = 25;
  int termRows = 25;
  int termCols = 80;

  // Ready to send; empty when the terminal lacks them. `clear` clears the
  // screen and homes the cursor; `el` erases to the end of the line.
  std::string clear, el, sgr0, bold, blink, civis, cnorm, bel, cr, cub1, home, rev;
  // Instances of the parameterised strings, "" where missing.
  CodeTable cup;                                 // [(row - 1) * 80 + col - 1], picture cells
  CodeTable hpa;                                 // [col], picture columns 1 to 80
  CodeTable vpa;                                 // [row], picture rows 1 to 25
  CodeTable cuf, cub;                            // [n], 1 to 79 columns right or left
  CodeTable cuu, cud;                            // [n], 1 to 24 rows up or down
  CodeTable ech;                                 // [n], erase 1 to 80 characters
  std::array<std::string, 16> setaf{}, setab{};  // by terminal colour number

  // A terminal that takes no UTF-8 (a locale of another character set):
  // code page 437 as it is through its PC character set (smpch), else the
  // line drawing through its alternate set (acsc; enacs tells it which set
  // that is), else the nearest ASCII. Never bytes it would show wrongly.
  bool utf8 = true;
  std::string smpch, rmpch, enacs, smacs, rmacs, acsc;

  int colours = 0;               // 0 for a terminal without colours
  bool autoMargin = false;       // writing the last column wraps
  bool eatsNewline = false;      // ... but only at the next character
  bool backColourErase = false;  // erasing leaves the current background
  // No colours wanted (NO_COLOR): a frame cell on a background other than
  // black shows in reverse video.
  bool reverseBackground = false;
};

// The terminal's colour number for a PC colour number (black 0, blue 1,
// green 2, cyan 3, red 4, magenta 5, brown 6, grey 7, and 8 to 15 their
// bright forms): ANSI order has red 1 and blue 4, brights again at 8 to 15.
int TerminalColour(int pcColour);

class FrameWriter {
 public:
  static constexpr int kRows = 25;
  static constexpr int kCols = 80;

  FrameWriter() : FrameWriter(TermCodes{}) {}
  explicit FrameWriter(TermCodes codes);

  const TermCodes& codes() const { return codes_; }

  // Nothing is known of what the terminal shows (at the start, after a
  // resize or a suspend): the next frame begins with clearing the screen.
  void Forget();
  // The picture is still shown, but the cursor and pen are unknown (after
  // output that did not go through the writer).
  void ForgetCursor();
  // Appends what returns to the terminal's plain character set, when the
  // writer has left it (before other output, and when giving the terminal
  // back).
  void PlainCharset(std::string& out);

  // Appends to `out` the bytes that turn what the terminal shows into
  // `frame`, then the bell when `bell` is set.
  void Write(const Frame& frame, std::string& out, bool bell = false);

  // The bytes a near-minimal encoding of the same change needs: every cell
  // painted in reading order, each piece priced at its cheapest form on
  // this terminal (a glyph at its UTF-8 length, a run of blanks at the
  // shorter of spaces and an erase, a jump at the shorter of the cheapest
  // move and the gap's glyphs, a pen change at the single string it needs),
  // with no piece paying for another. Leaves the writer as it is.
  size_t LowerBound(const Frame& frame, bool bell = false) const;

  // One cell as the terminal shows it: glyph, terminal colour numbers (-1
  // is the terminal's default), bold and blink.
  struct Look {
    char32_t glyph = U' ';
    int8_t fg = -1;
    int8_t bg = -1;
    bool bold = false;
    bool blink = false;
    bool reverse = false;
    // A space in reverse video shows its pen, like any glyph.
    bool Blank() const { return glyph == U' ' && !reverse; }
    // Alike to the eye: a blank shows only its background.
    bool SameAs(const Look& o) const {
      if (glyph != o.glyph || bg != o.bg) return false;
      return (Blank() && o.Blank()) || (fg == o.fg && bold == o.bold && blink == o.blink && reverse == o.reverse);
    }
  };
  // How the terminal shows a frame cell (colours folded to what it has).
  Look LookOf(const FrameCell& cell) const;

 private:
  struct Pen {
    bool known = false;
    int8_t fg = -1;
    int8_t bg = -1;
    bool bold = false;
    bool blink = false;
    bool reverse = false;
  };

  // The pen change that makes `look` show; `after` receives the new pen.
  std::string PenFor(const Pen& from, const Look& look, Pen& after) const;
  // The shortest move from the writer's cursor (row_, col_) to a cell.
  const std::string& MoveFor(int fromRow, int fromCol, int row, int col, std::string& scratch) const;
  // The erase that blanks cells col..last of a row (and, with `toEdge`,
  // maybe the rest of it) with the current background, or "" when spaces
  // would be as short (unless `force`) or the terminal cannot.
  std::string EraseFor(int col, int last, bool toEdge, bool force) const;
  bool LastCellErasable(const Look& want) const;
  bool CanErase(int8_t bg) const;
  bool EraseReachesEdge() const;
  bool SkipsLastCell() const;
  bool ClearsWithColour() const;
  int8_t ClearBackground(const Frame& frame) const;

  void MoveTo(int row, int col, std::string& out);
  void SetPen(const Look& look, std::string& out);
  void PutCell(int row, int col, const Look& look, std::string& out);
  void PutGlyph(char32_t glyph, std::string& out);
  void Clear(const Frame& frame, std::string& out);

  int Rows() const { return codes_.pictureRows < kRows ? codes_.pictureRows : kRows; }

  Look& Shown(int row, int col) { return shown_[static_cast<size_t>((row - 1) * kCols + (col - 1))]; }
  const Look& Shown(int row, int col) const { return shown_[static_cast<size_t>((row - 1) * kCols + (col - 1))]; }

  TermCodes codes_;
  std::vector<Look> shown_;
  bool shownValid_ = false;
  int row_ = 0;  // the cursor on the picture, 0 when unknown
  int col_ = 0;
  Pen pen_;
  int cursorShown_ = -1;  // -1 unknown
  enum class Charset : uint8_t { Unknown, Plain, Alternate, Pc } charset_ = Charset::Unknown;
  bool leftPlain_ = false;  // the alternate or PC set has been used
};
