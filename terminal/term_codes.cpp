/*
 * Turns capabilities of the loaded terminfo entry into the strings and tables of TermCodes.
 * BuildTermCodes makes the full set for one picture position and terminal size, so QuerySize in
 * the presenter builds it anew when either changes. WithoutColours and UseNarrowCharacters then
 * adjust the finished set, and ClearWholeScreen also serves the size notice directly.
 */
#include "terminal/term_codes.h"

#include <cstring>

#include "terminal/terminfo.h"

namespace {

std::string Plain(const char* name) {
  std::string out;
  terminfo::Append(out, terminfo::String(name));
  return out;
}

// The shorter of the one-step string and the parameterised one for one step.
std::string Shorter(std::string a, std::string b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  // At equal length the one-step string wins.
  return a.size() <= b.size() ? a : b;
}

}  // namespace

void UseNarrowCharacters(TermCodes& t) {
  t.utf8 = false;
  t.smpch = Plain("smpch");
  t.rmpch = Plain("rmpch");
  // The two are kept only as a pair: without one of them the set could not be both entered and
  // left.
  if (t.smpch.empty() || t.rmpch.empty()) t.smpch.clear(), t.rmpch.clear();
  t.enacs = Plain("enacs");
  t.smacs = Plain("smacs");
  t.rmacs = Plain("rmacs");
  if (const char* acsc = terminfo::String("acsc")) t.acsc = acsc;
}

std::string ClearWholeScreen(int termRows, int termCols) {
  std::string out = Plain("clear");
  if (!out.empty()) return out;
  const char* cup = terminfo::String("cup");
  const std::string ed = Plain("ed");
  if (!ed.empty()) return terminfo::Param(cup, 0, 0) + ed;
  const std::string el = Plain("el");
  // The very last cell would scroll a terminal with automatic margins.
  const bool scrolls = terminfo::Flag("am") && !terminfo::Flag("xenl");
  // Every row is addressed by itself, so nothing depends on where the cursor stands after a full
  // line. With neither ed nor el, an 80 x 25 terminal that scrolls gets 80 spaces on rows 0 to 23
  // and 79 on row 24.
  for (int r = 0; r < termRows; ++r) {
    out += terminfo::Param(cup, r, 0);
    if (!el.empty()) out += el;
    else out.append(static_cast<size_t>(r == termRows - 1 && scrolls ? termCols - 1 : termCols), ' ');
  }
  return out + terminfo::Param(cup, 0, 0);
}

void WithoutColours(TermCodes& codes) {
  codes.colours = 0;
  codes.setaf = {};
  codes.setab = {};
  // Reverse video stands in for backgrounds only where the entry has rev.
  codes.reverseBackground = !codes.rev.empty();
}

TermCodes BuildTermCodes(const char* term, int originRow, int originCol, int termRows, int termCols, int pictureRows) {
  constexpr int kRows = FrameWriter::kRows, kCols = FrameWriter::kCols;
  TermCodes t;
  t.originRow = originRow;
  t.originCol = originCol;
  t.termRows = termRows;
  t.termCols = termCols;
  t.pictureRows = pictureRows;
  // Only the first four letters count, so "tmux-256color" matches too; a null name does not.
  const bool tmux = term != nullptr && std::strncmp(term, "tmux", 4) == 0;

  t.clear = ClearWholeScreen(termRows, termCols);
  t.rev = Plain("rev");
  t.el = Plain("el");
  t.sgr0 = Plain("sgr0");
  t.bold = Plain("bold");
  t.blink = Plain("blink");
  t.civis = Plain("civis");
  t.cnorm = Plain("cnorm");
  t.bel = Plain("bel");
  t.cr = Plain("cr");
  t.cub1 = Plain("cub1");
  t.home = Plain("home");
  // A line feed may become CR LF on output, so "cud1" (often "\n") is not
  // used for moving down.
  const char* cup = terminfo::String("cup");
  const char* hpa = terminfo::String("hpa");
  const char* vpa = terminfo::String("vpa");
  const char* cuf = terminfo::String("cuf");
  const char* cub = terminfo::String("cub");
  const char* cuu = terminfo::String("cuu");
  const char* cud = terminfo::String("cud");
  const char* ech = terminfo::String("ech");
  if (ech == nullptr && tmux) ech = "\033[%p1%dX";

  // Each table fills itself from a copy of its capability when an entry is
  // first needed.
  const auto table = [](size_t size, const char* cap, std::function<int(int)> arg) {
    // A missing capability gives a table of the same size filled with empty strings.
    if (cap == nullptr) return CodeTable(std::vector<std::string>(size));
    return CodeTable(size, [text = std::string(cap), arg](int i) { return terminfo::Param(text.c_str(), arg(i)); });
  };
  if (cup != nullptr)
    t.cup = CodeTable(kRows * kCols, [text = std::string(cup), originRow, originCol](int i) {
      // Entries run row by row over the picture. With kCols 80 and the origin at (2, 10), entry 85
      // is picture row 1, column 5, and addresses terminal row 3, column 15.
      return terminfo::Param(text.c_str(), originRow + i / kCols, originCol + i % kCols);
    });
  // Indexed by 1-based picture column, hence the extra entry: with originCol 10, entry 1 gives
  // column 10. The rows below work alike.
  t.hpa = table(kCols + 1, hpa, [originCol](int c) { return originCol + c - 1; });
  t.vpa = table(kRows + 1, vpa, [originRow](int r) { return originRow + r - 1; });
  const auto count = [](int n) { return n; };
  t.cuf = table(kCols, cuf, count);
  t.cub = table(kCols, cub, count);
  t.cuu = table(kRows, cuu, count);
  t.cud = table(kRows, cud, count);
  t.ech = table(kCols + 1, ech, count);
  // Reading entry 1 fills it from the parameterised string, so the table must exist before this
  // comparison.
  t.cuf.Set(1, Shorter(Plain("cuf1"), t.cuf[1]));
  t.cuu.Set(1, Shorter(Plain("cuu1"), t.cuu[1]));

  t.colours = terminfo::String("setaf") && terminfo::String("setab") ? terminfo::Number("colors") : 0;
  if (t.colours < 0) t.colours = 0;
  if (t.colours >= 8) {
    // A terminal of 256 colours gets 16 entries, one of 8 gets entries 0 to 7.
    const int n = t.colours >= 16 ? 16 : 8;
    for (int i = 0; i < n; ++i) {
      t.setaf[static_cast<size_t>(i)] = terminfo::Param(terminfo::String("setaf"), i);
      t.setab[static_cast<size_t>(i)] = terminfo::Param(terminfo::String("setab"), i);
    }
  }
  t.autoMargin = terminfo::Flag("am");
  t.eatsNewline = terminfo::Flag("xenl");
  t.backColourErase = terminfo::Flag("bce") || tmux;
  return t;
}
