// The frame writer replayed into a model terminal: every frame of a few
// walks through the workbench, on the strings of several real terminals,
// must leave exactly the cells the frame asks for, in no more bytes than
// writing every changed cell with its own cursor address did.
#include "terminal/frame_writer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "terminal/term_codes.h"
#include "terminal/terminal.h"
#include "terminal/terminfo.h"
#include "tests/support/cell_writer.h"
#include "tests/support/frames.h"
#include "tests/support/term_codes_for.h"
#include "tests/support/vt_model.h"

namespace {

struct Terminal {
  const char* name;
  int rows, cols;
};

TermCodes CodesFor(const Terminal& t) { return ::CodesFor(t.name, t.rows, t.cols); }

// Walks through the workbench that between them show every kind of screen:
// the title and menus, a filter page in each display mode, a schematic.
std::vector<std::vector<Frame>> Walks() {
  std::vector<std::vector<Frame>> walks;
  walks.push_back(
      RecordFrames(Program::Qorvex, {}, "1{Down}{Enter}{Up}{Enter}{Down}{Down}{Enter}{Up}{Enter}{Up}{Enter}"));
  for (VideoMode mode = 1; mode <= 3; ++mode) {
    walks.push_back(RecordFrames(Program::Qorpas, {mode, 1}, "50{Enter}1000000{Enter}y60{Bksp}{Enter}1000{Enter}n"));
    walks.push_back(RecordFrames(Program::Qorpas, {mode, 5}, "600{Enter}1000{Enter}1250{Enter}n"));
  }
  for (const auto& walk : walks) EXPECT_GT(walk.size(), 5u);
  return walks;
}

void ExpectShown(const VtModel& vt, const FrameWriter& w, const Frame& f, const std::string& where) {
  const TermCodes& t = w.codes();
  const bool lastCellLeft =
      t.autoMargin && !t.eatsNewline && t.termRows == t.originRow + f.rows && t.termCols == t.originCol + 80;
  int wrong = 0;
  for (int r = 1; r <= f.rows && wrong < 3; ++r)
    for (int c = 1; c <= 80 && wrong < 3; ++c) {
      if (lastCellLeft && r == f.rows && c == 80) continue;
      const FrameWriter::Look want = w.LookOf(f.At(r, c));
      const VtCell& got = vt.At(t.originRow + r - 1, t.originCol + c - 1);
      const bool same = want.Blank()
                            ? got.glyph == U' ' && got.bg == want.bg && !got.reverse
                            : got.glyph == want.glyph && got.fg == want.fg && got.bg == want.bg &&
                                  got.bold == want.bold && got.blink == want.blink && got.reverse == want.reverse;
      if (!same) {
        ++wrong;
        ADD_FAILURE() << where << " cell " << r << "," << c << ": glyph " << static_cast<uint32_t>(got.glyph) << " fg "
                      << got.fg << " bg " << got.bg << ", wanted " << static_cast<uint32_t>(want.glyph) << " fg "
                      << int{want.fg} << " bg " << int{want.bg};
      }
    }
  // Around a picture smaller than the terminal nothing is painted.
  for (int r = 0; r < vt.rows(); ++r)
    for (int c = 0; c < vt.cols(); ++c)
      if (r < t.originRow || r >= t.originRow + f.rows || c < t.originCol || c >= t.originCol + 80) {
        const VtCell& got = vt.At(r, c);
        if (got.glyph != U' ' || got.bg != -1) {
          ADD_FAILURE() << where << " outside cell " << r << "," << c << " painted";
          return;
        }
      }
  if (f.cursorVisible) {
    EXPECT_TRUE(vt.cursorVisible()) << where;
    EXPECT_EQ(vt.cursorRow(), t.originRow + f.cursorRow - 1) << where;
    EXPECT_EQ(vt.cursorCol(), t.originCol + f.cursorCol - 1) << where;
  } else if (!t.civis.empty()) {
    EXPECT_FALSE(vt.cursorVisible()) << where;
  }
}

TEST(FrameWriter, ReplayedOutputShowsEveryFrameInNoMoreBytesThanCellByCell) {
  const std::vector<std::vector<Frame>> walks = Walks();
  const Terminal terminals[] = {{"xterm-256color", 25, 80}, {"tmux-256color", 25, 80},  {"linux", 25, 80},
                                {"xterm", 25, 80},          {"vt100", 25, 80},          {"ansi", 25, 80},
                                {"screen", 25, 80},         {"xterm-256color", 30, 100}};
  for (const Terminal& term : terminals) {
    const TermCodes codes = CodesFor(term);
    ASSERT_FALSE(codes.cup.empty()) << term.name;
    for (size_t i = 0; i < walks.size(); ++i) {
      FrameWriter writer(codes);
      CellByCellWriter before(codes);
      VtModel vt(term.rows, term.cols, codes.backColourErase, codes.autoMargin, codes.eatsNewline);
      for (size_t k = 0; k < walks[i].size(); ++k) {
        const std::string where = std::string(term.name) + " " + std::to_string(term.cols) + "x" +
                                  std::to_string(term.rows) + " walk " + std::to_string(i) + " frame " +
                                  std::to_string(k);
        const Frame& f = walks[i][k];
        const size_t bound = writer.LowerBound(f);
        std::string out, old;
        writer.Write(f, out);
        before.Write(f, old);
        vt.Feed(out);
        ExpectShown(vt, writer, f, where);
        EXPECT_LE(out.size(), old.size()) << where;
        EXPECT_LE(bound, out.size()) << where;
        ASSERT_TRUE(vt.errors().empty()) << where << ": " << vt.errors().front();
        ASSERT_EQ(vt.scrolls(), 0) << where;
        if (HasFailure()) return;
      }
    }
  }
}

// True when some SGR sequence in `out` sets a foreground or background.
bool SetsAColour(const std::string& out) {
  for (size_t at = out.find("\x1b["); at != std::string::npos; at = out.find("\x1b[", at + 1)) {
    size_t end = at + 2;
    while (end < out.size() && ((out[end] >= '0' && out[end] <= '9') || out[end] == ';')) ++end;
    if (end >= out.size() || out[end] != 'm') continue;
    size_t p = at + 2;
    while (p < end) {
      const int v = std::atoi(out.c_str() + p);
      if ((v >= 30 && v <= 49) || (v >= 90 && v <= 107)) return true;
      p = out.find(';', p);
      if (p == std::string::npos || p > end) break;
      ++p;
    }
  }
  return false;
}

// The screen centred in larger terminals, fitted into 24 rows, and shown
// without colours: every frame still shows exactly, nothing is painted
// around the picture, nothing scrolls.
TEST(FrameWriter, CentredFittedAndColourlessPicturesShowExactly) {
  struct Case {
    Terminal term;
    bool noColour;
  } cases[] = {
      {{"xterm-256color", 24, 80}, false},  {{"tmux-256color", 24, 100}, false}, {{"vt100", 24, 80}, false},
      {{"xterm-256color", 40, 120}, false}, {{"linux", 31, 90}, false},          {{"xterm-256color", 25, 80}, true},
      {{"tmux-256color", 40, 120}, true},
  };
  for (const Case& k : cases) {
    const int rows = k.term.rows >= 25 ? 25 : 24;
    std::vector<std::vector<Frame>> walks;
    for (VideoMode mode = 1; mode <= 3; ++mode)
      walks.push_back(
          RecordFrames(Program::Qorpas, {mode, 1}, "50{Enter}1000000{Enter}y60{Bksp}{Enter}1000{Enter}n", rows));
    walks.push_back(RecordFrames(Program::Qorvex, {}, "1{Down}{F1}x{Enter}{Up}{Enter}", rows));
    const Terminal& t = k.term;
    ASSERT_TRUE(CodesFor(t).cup.size() > 0) << t.name;  // loads the entry
    TermCodes codes = BuildTermCodes(t.name, (t.rows - rows) / 2, (t.cols - 80) / 2, t.rows, t.cols, rows);
    if (k.noColour) WithoutColours(codes);
    for (size_t i = 0; i < walks.size(); ++i) {
      FrameWriter writer(codes);
      VtModel vt(t.rows, t.cols, codes.backColourErase, codes.autoMargin, codes.eatsNewline);
      std::string all;
      for (size_t n = 0; n < walks[i].size(); ++n) {
        Frame f = walks[i][n];
        ASSERT_EQ(f.rows, rows);
        if (k.noColour) ToAttributes(f, i < 3 && i > 0);
        const std::string where = std::string(t.name) + " " + std::to_string(t.cols) + "x" + std::to_string(t.rows) +
                                  (k.noColour ? " no colour" : "") + " walk " + std::to_string(i) + " frame " +
                                  std::to_string(n);
        std::string out;
        writer.Write(f, out);
        all += out;
        vt.Feed(out);
        ExpectShown(vt, writer, f, where);
        ASSERT_TRUE(vt.errors().empty()) << where << ": " << vt.errors().front();
        ASSERT_EQ(vt.scrolls(), 0) << where;
        if (HasFailure()) return;
      }
      if (k.noColour) {
        EXPECT_FALSE(SetsAColour(all)) << t.name << " walk " << i;
        if (i == 3) {
          EXPECT_NE(all.find("\x1b[7m"), std::string::npos) << "no reverse video for the help box";
        }
      }
    }
  }
}

Frame BlankFrame() {
  Frame f;
  f.cells.assign(80 * 25, FrameCell{U' ', 15, 1, false});
  return f;
}

TEST(FrameWriter, UsesTheShortFormsTheTerminalOffers) {
  const TermCodes codes = CodesFor({"xterm-256color", 25, 80});
  FrameWriter writer(codes);
  Frame f = BlankFrame();
  std::string out;
  writer.Write(f, out);
  // The whole blue screen is one clear with the background set.
  EXPECT_EQ(out, codes.sgr0 + codes.setab[4] + codes.clear + codes.civis);

  // A digit typed at the cursor is the digit alone.
  f.cursorVisible = true;
  f.cursorRow = 10;
  f.cursorCol = 20;
  out.clear();
  writer.Write(f, out);
  f.At(10, 20).glyph = U'7';
  f.cursorCol = 21;
  out.clear();
  writer.Write(f, out);
  EXPECT_EQ(out, codes.setaf[15] + "7");

  // Backspace over it: back, erase by a space, back.
  f.At(10, 20).glyph = U' ';
  f.cursorCol = 20;
  out.clear();
  writer.Write(f, out);
  EXPECT_EQ(out, "\b \b");

  // A line of text cleared is one erase; a short gap in a line is
  // written again rather than jumped over.
  for (int c = 5; c <= 60; ++c) f.At(3, c).glyph = U'x';
  f.cursorVisible = false;
  out.clear();
  writer.Write(f, out);
  for (int c = 5; c <= 60; ++c) f.At(3, c).glyph = U' ';
  out.clear();
  writer.Write(f, out);
  EXPECT_EQ(out, codes.hpa[5] + codes.el);  // from the end of the line
  for (int c = 5; c <= 60; ++c) f.At(3, c).glyph = U'x';
  f.At(3, 61).glyph = U'y';
  out.clear();
  writer.Write(f, out);
  for (int c = 5; c <= 60; ++c) f.At(3, c).glyph = U' ';
  out.clear();
  writer.Write(f, out);
  EXPECT_EQ(out, codes.hpa[5] + codes.ech[56]);
  f.At(4, 10).glyph = U'a';
  f.At(4, 12).glyph = U'b';
  out.clear();
  writer.Write(f, out);
  EXPECT_EQ(out, codes.cup[3 * 80 + 9] + "a b");
}

}  // namespace
