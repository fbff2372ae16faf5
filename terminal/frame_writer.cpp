/*
 * Turns a frame into terminal output by comparing each cell's Look with the model in shown_ and
 * appending control strings and glyphs to the caller's string. Write clears first when the model
 * is not valid, then walks the rows, choosing between erasing, painting and rewriting a gap, and
 * places the cursor last. MoveFor, PenFor and EraseFor build candidate strings without changing
 * the writer, so the same code serves for pricing and for output. MoveTo, SetPen and PutCell
 * append such strings and record the result in row_, col_, pen_ and shown_. That record must match
 * what was sent, as later output is computed from it. LowerBound repeats the walk on local copies
 * and only counts bytes.
 */
#include "terminal/frame_writer.h"

#include <algorithm>
#include <utility>

#include "console/cp437.h"
#include "terminal/legacy_glyphs.h"

// Swaps the red and blue bits through the table and carries the bright bit over. PC colour 12
// gives kAnsi[4] = 1, plus 8, so 9. Bits above the low four are dropped.
int TerminalColour(int pcColour) {
  static constexpr int kAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  const int c = pcColour & 15;
  return kAnsi[c & 7] + (c & 8);
}

namespace {

// operator[] returns a reference, so an index outside the table needs a string that outlives the
// call.
const std::string kNone;

}  // namespace

const std::string& CodeTable::operator[](int i) const {
  if (i < 0 || static_cast<size_t>(i) >= cache_.size()) return kNone;
  const auto k = static_cast<size_t>(i);
  // made_ is kept apart from the string because "" is a valid result: a string the terminal lacks
  // is asked for once, not at every lookup.
  if (!made_[k]) {
    cache_[k] = make_ ? make_(i) : std::string();
    made_[k] = true;
  }
  return cache_[k];
}

void CodeTable::Set(int i, std::string value) {
  if (i < 0 || static_cast<size_t>(i) >= cache_.size()) return;
  cache_[static_cast<size_t>(i)] = std::move(value);
  // Marked as made, so that a later lookup does not call make_ and overwrite the value set here.
  made_[static_cast<size_t>(i)] = true;
}

namespace {

size_t Utf8Length(char32_t g) { return g < 0x80 ? 1 : g < 0x800 ? 2 : g < 0x10000 ? 3 : 4; }

// Keeps the shorter of what `best` holds (when `have`) and `candidate`.
void Keep(std::string& best, bool& have, std::string candidate) {
  // An empty candidate is a real one (no move needed), hence the separate flag. On equal length
  // the earlier candidate stays.
  if (!have || candidate.size() < best.size()) {
    best = std::move(candidate);
    have = true;
  }
}

}  // namespace

// The model has room for 25 rows even when the picture has 24, so the index made by Shown does not
// depend on pictureRows.
FrameWriter::FrameWriter(TermCodes codes) : codes_(std::move(codes)), shown_(static_cast<size_t>(kRows * kCols)) {}

void FrameWriter::Forget() {
  shownValid_ = false;
  ForgetCursor();
  // -1 equals neither 0 nor 1, so the next Write sends the cursor's visibility again.
  cursorShown_ = -1;
}

void FrameWriter::ForgetCursor() {
  // Position 0 rules out relative moves in MoveFor, and a pen that is not known makes PenFor begin
  // with a reset.
  row_ = col_ = 0;
  pen_ = Pen{};
}

FrameWriter::Look FrameWriter::LookOf(const FrameCell& cell) const {
  Look look;
  const char32_t g = cell.glyph;
  // Control codes, DEL and the C1 range become spaces: sent as they are, they could move the
  // cursor or start a control sequence and the model would no longer match.
  look.glyph = (g < 0x20 || g == 0x7f || (g >= 0x80 && g < 0xa0)) ? U' ' : g;
  const bool rich = codes_.colours >= 16;
  // With fewer than 16 colours a bright foreground becomes bold plus the base colour. PC colour 12
  // is 9 on a rich terminal, but 9 & 7 = 1 with bold on one of 8 colours.
  look.bold = !rich && cell.fg >= 8;
  look.blink = cell.blink;
  look.reverse = codes_.reverseBackground && cell.bg != 0;
  // Below 8 colours both numbers stay -1, which PenFor takes as nothing to send.
  if (codes_.colours >= 8) {
    look.fg = static_cast<int8_t>(rich ? TerminalColour(cell.fg) : TerminalColour(cell.fg) & 7);
    look.bg = static_cast<int8_t>(rich ? TerminalColour(cell.bg) : TerminalColour(cell.bg) & 7);
  }
  return look;
}

bool FrameWriter::CanErase(int8_t bg) const {
  // Without colours every background is the terminal's own; with them an
  // erase shows the current background only where the terminal says so.
  return codes_.colours < 8 ? true : (codes_.backColourErase && bg >= 0);
}

// `el` wipes up to the terminal's edge, not the picture's, so it is usable only where the two
// coincide: originCol 10 fits a terminal of 90 columns, but on one of 100 it would wipe 10 columns
// outside the picture.
bool FrameWriter::EraseReachesEdge() const { return !codes_.el.empty() && codes_.originCol + kCols == codes_.termCols; }

bool FrameWriter::SkipsLastCell() const {
  // On a terminal exactly as large as the picture that scrolls when its
  // last cell is written, that cell is never written.
  return codes_.termRows == codes_.originRow + Rows() && codes_.termCols == codes_.originCol + kCols &&
         codes_.autoMargin && !codes_.eatsNewline;
}

bool FrameWriter::LastCellErasable(const Look& want) const {
  // Needs an erase that works on a single cell: `ech` for one character, or `el` from the last
  // column.
  return want.Blank() && CanErase(want.bg) && (!codes_.ech[1].empty() || EraseReachesEdge());
}

bool FrameWriter::ClearsWithColour() const {
  // Clearing paints the whole terminal: with the picture's background only
  // where the picture is the whole terminal.
  return codes_.colours >= 8 && codes_.backColourErase && codes_.originRow == 0 && codes_.originCol == 0 &&
         codes_.termRows == Rows() && codes_.termCols == kCols;
}

// Picks the commonest background, so that the fewest cells differ after the clear; on a tie the
// lowest number wins. With 1500 cells on 4 and 500 on 0 it returns 4, and the cells on 4 that are
// blank need no further bytes. -1 means the clear cannot use a colour.
int8_t FrameWriter::ClearBackground(const Frame& frame) const {
  if (!ClearsWithColour()) return -1;
  std::array<int, 16> count{};
  for (const FrameCell& c : frame.cells) {
    const int8_t bg = LookOf(c).bg;
    if (bg >= 0) ++count[static_cast<size_t>(bg)];
  }
  return static_cast<int8_t>(std::max_element(count.begin(), count.end()) - count.begin());
}

std::string FrameWriter::PenFor(const Pen& from, const Look& look, Pen& after) const {
  std::string out;
  after = from;
  // A blank shows only its background: its foreground, bold and blink may
  // stay as they are.
  const bool careFg = !look.Blank();
  // Bold, blink and reverse are switched off only by sgr0. Reverse counts for blanks too, because
  // a space in reverse video would show the foreground.
  const bool reset = !from.known || (careFg && ((from.bold && !look.bold) || (from.blink && !look.blink))) ||
                     (from.reverse && !look.reverse);
  if (reset) {
    out += codes_.sgr0;
    // The reset also loses the colours, so they go back to -1 here and are sent again below. From
    // bold 7 on 4 to plain 7 on 4 the result is sgr0, setaf[7], setab[4]. This is why the reset
    // has to come first.
    after = Pen{};
    after.known = true;
  }
  if (careFg && look.bold && !after.bold) {
    out += codes_.bold;
    after.bold = true;
  }
  if (careFg && look.blink && !after.blink) {
    out += codes_.blink;
    after.blink = true;
  }
  if (look.reverse && !after.reverse) {
    out += codes_.rev;
    after.reverse = true;
  }
  if (codes_.colours >= 8) {
    if (careFg && after.fg != look.fg && look.fg >= 0) {
      out += codes_.setaf[static_cast<size_t>(look.fg)];
      after.fg = look.fg;
    }
    if (after.bg != look.bg && look.bg >= 0) {
      out += codes_.setab[static_cast<size_t>(look.bg)];
      after.bg = look.bg;
    }
  }
  return out;
}

// The result is a reference to `best`, so the caller's string must outlive its use. The absolute
// address is the starting candidate, and a relative or split move replaces it only when strictly
// shorter.
const std::string& FrameWriter::MoveFor(int fromRow, int fromCol, int row, int col, std::string& best) const {
  const std::string& cup = codes_.cup[(row - 1) * kCols + (col - 1)];
  best = cup;
  if (row == 1 && col == 1 && codes_.originRow == 0 && codes_.originCol == 0 && !codes_.home.empty() &&
      (best.empty() || codes_.home.size() < best.size()))
    best = codes_.home;
  // Even `vpa` and `hpa` need a known position, since each sets one coordinate and relies on the
  // other being right.
  const bool known = fromRow > 0 && fromCol > 0;
  // Vertical and horizontal parts separately: vertical moves keep the column.
  std::string vertical;
  bool haveV = false;
  // Already in the right row: the vertical part costs nothing. From (5,10) to (5,12) the whole
  // move can then be cuf[2] alone.
  if (known && fromRow == row) Keep(vertical, haveV, "");
  if (const std::string& v = codes_.vpa[row]; !v.empty() && known) Keep(vertical, haveV, v);
  if (known && row > fromRow) {
    if (const std::string& v = codes_.cud[row - fromRow]; !v.empty()) Keep(vertical, haveV, v);
  }
  if (known && row < fromRow) {
    if (const std::string& v = codes_.cuu[fromRow - row]; !v.empty()) Keep(vertical, haveV, v);
  }
  std::string horizontal;
  bool haveH = false;
  if (known && fromCol == col) Keep(horizontal, haveH, "");
  if (known) {
    if (const std::string& h = codes_.hpa[col]; !h.empty()) Keep(horizontal, haveH, h);
    if (col > fromCol) {
      if (const std::string& h = codes_.cuf[col - fromCol]; !h.empty()) Keep(horizontal, haveH, h);
    }
    if (col < fromCol) {
      if (const std::string& h = codes_.cub[fromCol - col]; !h.empty()) Keep(horizontal, haveH, h);
      // Backspaces are tried for up to 8 columns; two columns back is `cub1` twice.
      if (!codes_.cub1.empty() && fromCol - col <= 8) {
        std::string backs;
        for (int i = col; i < fromCol; ++i) backs += codes_.cub1;
        Keep(horizontal, haveH, backs);
      }
    }
    // A carriage return goes to the terminal's first column, which is the picture's only when
    // originCol is 0. Column 5 is then `cr` followed by cuf[4].
    if (!codes_.cr.empty() && codes_.originCol == 0) {
      if (col == 1) Keep(horizontal, haveH, codes_.cr);
      else if (const std::string& h = codes_.cuf[col - 1]; !h.empty()) Keep(horizontal, haveH, codes_.cr + h);
    }
  }
  // Both halves must exist. With an unknown cursor neither does, and the absolute move stands.
  if (haveV && haveH && (best.empty() || vertical.size() + horizontal.size() < best.size()))
    best = vertical + horizontal;
  return best;
}

std::string FrameWriter::EraseFor(int col, int last, bool toEdge, bool force) const {
  // Both ends count: columns 10 to 12 are 3 spaces, so a 4-byte erase is refused, while for
  // columns 10 to 14 it beats 5 spaces.
  const size_t spaces = static_cast<size_t>(last - col + 1);
  std::string best;
  if (const std::string& e = codes_.ech[last - col + 1]; !e.empty()) best = e;
  // `toEdge` tells that the blanks run on to the last column; without it `el` would wipe cells
  // after `last` that must stay.
  if (toEdge && EraseReachesEdge() && (best.empty() || codes_.el.size() < best.size())) best = codes_.el;
  if (!force && best.size() >= spaces) return {};
  return best;
}

void FrameWriter::MoveTo(int row, int col, std::string& out) {
  // Zero stands for unknown and is no valid target, so an unknown cursor cannot be mistaken for
  // one already in place.
  if (row == row_ && col == col_) return;
  std::string scratch;
  out += MoveFor(row_, col_, row, col, scratch);
  row_ = row;
  col_ = col;
}

void FrameWriter::SetPen(const Look& look, std::string& out) {
  Pen after;
  const std::string change = PenFor(pen_, look, after);
  // Resetting the pen may also return to the plain character set.
  if (!codes_.sgr0.empty() && change.compare(0, codes_.sgr0.size(), codes_.sgr0) == 0) charset_ = Charset::Unknown;
  out += change;
  pen_ = after;
}

void FrameWriter::PlainCharset(std::string& out) {
  if (codes_.utf8 || charset_ == Charset::Plain) return;
  // From a known set only that set's closing string is sent; from Unknown both are, as either may
  // be active. When neither set was ever entered there is nothing to close.
  if (leftPlain_) {
    if (charset_ != Charset::Pc) out += codes_.rmacs;
    if (charset_ != Charset::Alternate) out += codes_.rmpch;
  }
  charset_ = Charset::Plain;
}

void FrameWriter::PutGlyph(char32_t glyph, std::string& out) {
  if (codes_.utf8) {
    AppendUtf8(out, glyph);
    return;
  }
  // Plain ASCII has to leave the other sets first, or the terminal could show its bytes as line
  // drawing or PC glyphs.
  if (glyph < 0x7f) {
    PlainCharset(out);
    out += static_cast<char>(glyph);
    return;
  }
  const int byte = UnicodeToCp437(glyph);
  // Bytes below 0x80 are not sent through the PC set; such glyphs fall through to the alternate
  // set or ASCII.
  if (!codes_.smpch.empty() && byte >= 0x80) {
    if (charset_ != Charset::Pc) {
      // One set is closed before the other is opened, so charset_ can name a single active set. A
      // run of glyphs from the same set pays for the switch once.
      PlainCharset(out);
      out += codes_.smpch;
      charset_ = Charset::Pc;
      leftPlain_ = true;
    }
    out += static_cast<char>(byte);
    return;
  }
  const LegacyGlyph narrow = NarrowGlyph(glyph);
  const char acs = narrow.acs != 0 && !codes_.smacs.empty() ? AcsCharacter(codes_.acsc, narrow.acs) : 0;
  if (acs != 0) {
    if (charset_ != Charset::Alternate) {
      PlainCharset(out);
      out += codes_.enacs;
      out += codes_.smacs;
      charset_ = Charset::Alternate;
      leftPlain_ = true;
    }
    out += acs;
    return;
  }
  PlainCharset(out);
  out += narrow.ascii;
}

void FrameWriter::PutCell(int row, int col, const Look& look, std::string& out) {
  // Move, pen, then glyph: the glyph lands at the cursor in the current pen, so both must be
  // settled before it.
  MoveTo(row, col, out);
  SetPen(look, out);
  PutGlyph(look.glyph, out);
  Look& shown = Shown(row, col);
  shown = look;
  // Past the right edge of the terminal its cursor is in a state of its own.
  if (codes_.originCol + col >= codes_.termCols) row_ = col_ = 0;
  else ++col_;
}

void FrameWriter::Clear(const Frame& frame, std::string& out) {
  Look blank;
  blank.bg = ClearBackground(frame);
  if (blank.bg >= 0) {
    // The background goes out before the clear, which then fills the screen with it.
    SetPen(blank, out);
  } else {
    // Without a background to use, the pen is reset first, so that the clear does not run under an
    // unknown pen.
    out += codes_.sgr0;
    charset_ = Charset::Unknown;
    pen_ = Pen{};
    pen_.known = true;
  }
  out += codes_.clear;
  // What an erase leaves: blanks of the current background, or of the
  // terminal's own (which no picture cell has) where colours are in use.
  Look erased;
  erased.bg = codes_.colours < 8 ? -1 : pen_.bg;
  // -2 equals no background LookOf can give, so every picture cell counts as changed and is
  // painted.
  if (codes_.colours >= 8 && !codes_.backColourErase) erased.bg = -2;
  std::fill(shown_.begin(), shown_.end(), erased);
  shownValid_ = true;
  // The clear homes the cursor to the terminal's corner, which is a picture cell only when the
  // picture starts there.
  if (codes_.originRow == 0 && codes_.originCol == 0) {
    row_ = col_ = 1;
  } else {
    row_ = col_ = 0;
  }
}

void FrameWriter::Write(const Frame& frame, std::string& out, bool bell) {
  if (!shownValid_) Clear(frame, out);
  const bool skipLast = SkipsLastCell();
  const auto want = [&](int r, int c) { return LookOf(frame.At(r, c)); };
  // The last cell of a scrolling terminal counts as changed only if it can be erased; otherwise it
  // is left alone, and the loops below do not stop at it.
  const auto changed = [&](int r, int c) {
    if (Shown(r, c).SameAs(want(r, c))) return false;
    return !(skipLast && r == Rows() && c == kCols) || LastCellErasable(want(r, c));
  };
  for (int r = 1; r <= Rows(); ++r) {
    int c = 1;
    while (c <= kCols && !changed(r, c)) ++c;
    while (c <= kCols) {
      const Look w = want(r, c);
      bool done = false;
      if (w.Blank() && CanErase(w.bg)) {
        // A run of blanks of one background, and the last changed cell in it.
        int end = c, lastChanged = c;
        // Unchanged blanks may lie inside the run, but the erase is measured to the last changed
        // one: with blanks in 10 to 30 and changes at 10 and 20, 11 cells are erased.
        while (end < kCols) {
          const Look next = want(r, end + 1);
          if (!next.Blank() || next.bg != w.bg) break;
          ++end;
          if (changed(r, end)) lastChanged = end;
        }
        // The last cell of a terminal that scrolls on writing it can only
        // be erased.
        const bool force = skipLast && r == Rows() && lastChanged == kCols;
        const std::string erase = EraseFor(c, lastChanged, end == kCols, force);
        if (!erase.empty()) {
          MoveTo(r, c, out);
          SetPen(w, out);
          out += erase;
          // `el` wiped the rest of the row as well, so the model must take in those cells too, not
          // only the changed ones.
          const int last = erase == codes_.el ? kCols : lastChanged;
          for (int k = c; k <= last; ++k) {
            Look& s = Shown(r, k);
            s = Look{};
            s.bg = w.bg;
          }
          // Scanning goes on after the erased cells, but the cursor stays where the erase began,
          // so the gap test below fails and the next cell is reached by a move.
          c = last + 1;
          done = true;
        }
      }
      if (!done) {
        PutCell(r, c, w, out);
        ++c;
      }
      // The next cell to change, and whether the cells before it are
      // cheaper to write again than to jump over.
      int next = c;
      while (next <= kCols && !changed(r, next)) ++next;
      if (next > kCols) break;
      // Rewriting is considered only with the cursor right at the gap. Three letters in the
      // current pen cost 3 bytes and win against a 4-byte move; a tie also goes to rewriting.
      if (row_ == r && col_ == c && next > c) {
        std::string scratch;
        const size_t move = MoveFor(row_, col_, r, next, scratch).size();
        size_t rewrite = 0;
        Pen pen = pen_;
        // Prices the gap with a local pen, including the pen changes inside it, and stops once it
        // costs more than the move.
        for (int k = c; k < next && rewrite <= move; ++k) {
          const Look g = Shown(r, k);
          Pen after;
          rewrite += PenFor(pen, g, after).size() + Utf8Length(g.glyph);
          pen = after;
        }
        if (rewrite <= move) {
          for (int k = c; k < next; ++k) PutCell(r, k, Shown(r, k), out);
        }
      }
      c = next;
    }
  }

  const int show = frame.cursorVisible ? 1 : 0;
  // A hidden cursor is left where it is, saving the move. A visible one is clamped into the
  // picture, row 0 to 1 for instance, and moved before being shown.
  if (frame.cursorVisible) {
    const int row = std::clamp(frame.cursorRow, 1, Rows());
    const int col = std::clamp(frame.cursorCol, 1, kCols);
    MoveTo(row, col, out);
  }
  if (show != cursorShown_) {
    out += show ? codes_.cnorm : codes_.civis;
    cursorShown_ = show;
  }
  if (bell) out += codes_.bel;
}

// Follows the same walk as Write on copies of the model, cursor and pen, so it must be called
// before Write for the same frame; afterwards the model already holds the change.
size_t FrameWriter::LowerBound(const Frame& frame, bool bell) const {
  size_t bytes = 0;
  std::vector<Look> shown = shown_;
  int row = row_, col = col_;
  // The pen of the last painted cell: each change of colour, bold or blink
  // costs the one string that makes it.
  Look last;
  bool haveLast = pen_.known;
  last.fg = pen_.fg;
  last.bg = pen_.bg;
  last.bold = pen_.bold;
  last.blink = pen_.blink;
  if (!shownValid_) {
    // The clear, and the background it needs.
    const int8_t bg = ClearBackground(frame);
    bytes += codes_.sgr0.size() + codes_.clear.size() + (bg >= 0 ? codes_.setab[static_cast<size_t>(bg)].size() : 0);
    last = Look{};
    last.bg = bg;
    haveLast = true;
    Look erased;
    // The same cells are expected after the clear as Clear records: the chosen background, or a
    // value that no picture cell matches.
    erased.bg = codes_.colours < 8 ? -1 : bg >= 0 ? bg : -2;
    std::fill(shown.begin(), shown.end(), erased);
    row = col = (codes_.originRow == 0 && codes_.originCol == 0) ? 1 : 0;
  }
  const bool skipLast = SkipsLastCell();
  const auto at = [&](int r, int c) -> const Look& { return shown[static_cast<size_t>((r - 1) * kCols + (c - 1))]; };
  const auto changed = [&](int r, int c) {
    const Look w = LookOf(frame.At(r, c));
    if (at(r, c).SameAs(w)) return false;
    return !(skipLast && r == Rows() && c == kCols) || LastCellErasable(w);
  };
  // Charges each difference on its own. Unlike PenFor it does not charge for colours a reset would
  // lose, so turning bold off costs at most 4 bytes here.
  const auto penCost = [&](const Look& w) {
    size_t cost = 0;
    if (!haveLast) {
      cost += codes_.sgr0.size();
      last = Look{};
      haveLast = true;
    }
    // A blank leaves foreground, bold and blink as they were, so a later glyph is compared with
    // the last visible one.
    if (!w.Blank()) {
      if (w.bold != last.bold) cost += w.bold ? codes_.bold.size() : std::min(codes_.sgr0.size(), size_t{4});
      if (w.blink != last.blink) cost += w.blink ? codes_.blink.size() : std::min(codes_.sgr0.size(), size_t{4});
      if (codes_.colours >= 8 && w.fg != last.fg && w.fg >= 0) cost += codes_.setaf[static_cast<size_t>(w.fg)].size();
      last.fg = w.fg;
      last.bold = w.bold;
      last.blink = w.blink;
    }
    if (codes_.colours >= 8 && w.bg != last.bg && w.bg >= 0) cost += codes_.setab[static_cast<size_t>(w.bg)].size();
    last.bg = w.bg;
    return cost;
  };
  for (int r = 1; r <= Rows(); ++r) {
    int c = 1;
    while (c <= kCols) {
      if (!changed(r, c)) {
        ++c;
        continue;
      }
      // Get there: the cheapest move, or the gap's glyphs.
      if (row != r || col != c) {
        std::string scratch;
        size_t move = MoveFor(row, col, r, c, scratch).size();
        if (row == r && col > 0 && col < c) {
          size_t gap = 0;
          // Only the glyphs of the gap are counted, not the pen changes Write would need to
          // repaint them.
          for (int k = col; k < c; ++k) gap += Utf8Length(at(r, k).glyph);
          move = std::min(move, gap);
        }
        bytes += move;
      }
      const Look w = LookOf(frame.At(r, c));
      bytes += penCost(w);
      if (w.Blank() && CanErase(w.bg)) {
        int end = c, lastChanged = c;
        while (end < kCols) {
          const Look next = LookOf(frame.At(r, end + 1));
          if (!next.Blank() || next.bg != w.bg) break;
          ++end;
          if (changed(r, end)) lastChanged = end;
        }
        const std::string erase = EraseFor(c, lastChanged, end == kCols, false);
        const size_t spaces = static_cast<size_t>(lastChanged - c + 1);
        if (!erase.empty() && erase.size() < spaces) {
          bytes += erase.size();
          // The cursor stays at the erase's first cell while scanning goes on after its last, so
          // the next change is charged for a move from there.
          row = r;
          col = c;
          c = lastChanged + 1;
          // The erase leaves the cursor where it began.
          continue;
        }
      }
      bytes += Utf8Length(w.glyph);
      row = r;
      col = c + 1;
      // As in PutCell, the position is unknown after the terminal's last column, and the next move
      // is priced as an absolute one.
      if (codes_.originCol + c >= codes_.termCols) row = col = 0;
      ++c;
    }
  }
  if (frame.cursorVisible) {
    const int r = std::clamp(frame.cursorRow, 1, Rows()), c = std::clamp(frame.cursorCol, 1, kCols);
    if (r != row || c != col) {
      std::string scratch;
      bytes += MoveFor(row, col, r, c, scratch).size();
    }
  }
  const int show = frame.cursorVisible ? 1 : 0;
  if (show != cursorShown_) bytes += (show ? codes_.cnorm : codes_.civis).size();
  if (bell) bytes += codes_.bel.size();
  return bytes;
}
