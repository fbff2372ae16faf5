// The yardstick for the frame writer: the output the terminal presenter
// used to send, every changed cell with its own cursor address and the
// colours set again after any change of bold or blink.
#pragma once

#include <string>

#include "console/cp437.h"
#include "terminal/compose.h"
#include "terminal/frame_writer.h"

// Keeps the last frame, cursor position and attributes sent, and appends to out just what differs.
// It holds a reference to the TermCodes, which must outlive it.
class CellByCellWriter {
 public:
  explicit CellByCellWriter(const TermCodes& t) : t_(t) {}
  void Write(const Frame& f, std::string& out) {
    if (!valid_) {
      out += t_.sgr0 + t_.clear;
      attrsKnown_ = false;
      // Position 0 matches no cell, so the next one gets an address.
      row_ = col_ = 0;
    }
    // On a terminal of exactly this size that wraps at once, writing the last cell would scroll
    // the screen.
    const bool skipLast = t_.termRows == 25 && t_.termCols == 80 && t_.autoMargin && !t_.eatsNewline;
    const bool rich = t_.colours >= 16;
    for (int r = 1; r <= 25; ++r)
      for (int c = 1; c <= 80; ++c) {
        const FrameCell& cell = f.At(r, c);
        if ((valid_ && last_.At(r, c) == cell) || (skipLast && r == 25 && c == 80)) continue;
        if (row_ != r || col_ != c) out += t_.cup[(r - 1) * 80 + c - 1];
        row_ = r;
        col_ = c;
        // Below 16 colours a bright foreground is shown as bold.
        const bool bold = !rich && cell.fg >= 8;
        // Bold and blink are dropped through sgr0, which also clears the colours, so a reset sends
        // both again.
        const bool reset = !attrsKnown_ || bold != (!rich && attrs_.fg >= 8) || cell.blink != attrs_.blink;
        if (reset) {
          out += t_.sgr0;
          if (bold) out += t_.bold;
          if (cell.blink) out += t_.blink;
        }
        if (t_.colours >= 8) {
          const int mask = rich ? 15 : 7;
          if (reset || TerminalColour(cell.fg) != TerminalColour(attrs_.fg))
            out += t_.setaf[static_cast<size_t>(TerminalColour(cell.fg) & mask)];
          if (reset || TerminalColour(cell.bg) != TerminalColour(attrs_.bg))
            out += t_.setab[static_cast<size_t>(TerminalColour(cell.bg) & mask)];
        }
        attrs_ = cell;
        attrsKnown_ = true;
        const char32_t g = cell.glyph;
        // Control characters become blanks so they cannot act on the terminal.
        AppendUtf8(out, (g < 0x20 || g == 0x7f || (g >= 0x80 && g < 0xa0)) ? U' ' : g);
        // After column 80 the cursor's place depends on the terminal, so it is forgotten.
        if (++col_ > 80) row_ = col_ = 0;
      }
    last_ = f;
    valid_ = true;
    if (f.cursorVisible) {
      if (row_ != f.cursorRow || col_ != f.cursorCol) out += t_.cup[(f.cursorRow - 1) * 80 + f.cursorCol - 1];
      row_ = f.cursorRow;
      col_ = f.cursorCol;
    }
    const int show = f.cursorVisible ? 1 : 0;
    if (show != shown_) out += show ? t_.cnorm : t_.civis;
    shown_ = show;
  }

 private:
  const TermCodes& t_;
  bool valid_ = false;
  Frame last_;
  int row_ = 0, col_ = 0;
  bool attrsKnown_ = false;
  FrameCell attrs_;
  int shown_ = -1;
};
