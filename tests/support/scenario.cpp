/*
 * Runs a routine on a scripted headless console and records how it ended, with helpers to read and
 * check the screen it leaves. Bench holds the presenter, the console and the session; Run calls
 * the routine and copies their state into an Outcome. RunPage does this on a new bench per call,
 * so no state passes from one page to the next. The readers then work on that copy, while
 * Bench::Row reads the live console.
 */
#include "tests/support/scenario.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "console/cp437.h"

double PrintedPart(const std::string& row) {
  // The last number: digits with at most one point, an optional sign and
  // exponent, as the console's short form prints it.
  size_t end = std::string::npos, start = 0;
  // Scans from the right, so the first digit or point met ends the last number. In "C1 = 1.5E-05
  // h" the walk left then takes in "-" only because an E stands before it, and stops at the blank.
  for (size_t i = row.size(); i-- > 0;) {
    const char c = row[i];
    if ((c >= '0' && c <= '9') || c == '.') {
      end = i + 1;
      start = i;
      while (start > 0 &&
             ((row[start - 1] >= '0' && row[start - 1] <= '9') || row[start - 1] == '.' || row[start - 1] == 'E' ||
              row[start - 1] == '+' || (row[start - 1] == '-' && start >= 2 && row[start - 2] == 'E')))
        --start;
      if (start > 0 && row[start - 1] == '-') --start;
      break;
    }
  }
  if (end == std::string::npos) return std::nan("");
  const double number = std::strtod(row.substr(start, end - start).c_str(), nullptr);
  std::string unit;
  for (size_t i = end; i < row.size(); ++i) {
    // Blanks before the unit are skipped and the next blank ends it, except after a lone "K": "4.7
    // K Ohm" gives "KOhm" and so 4700.
    if (row[i] == ' ' && unit.empty()) continue;
    if (row[i] == ' ' && unit != "K") break;
    if (row[i] != ' ') unit += row[i];
  }
  if (!unit.empty() && unit.back() == '.') unit.pop_back();
  struct Scale {
    const char* word;
    double factor;
  } const scales[] = {{"ufd", 1e-6}, {"uf", 1e-6},     {"nfd", 1e-9}, {"nf", 1e-9},           {"pfd", 1e-12},
                      {"h", 1},      {"mh", 1e-3},     {"uh", 1e-6},  {"microhenries", 1e-6}, {"Ohms", 1},
                      {"Ohm", 1},    {"KilOhms", 1e3}, {"KOhm", 1e3}, {"MegOhms", 1e6},       {"ohms", 1}};
  for (const Scale& sc : scales)
    if (unit == sc.word) return number * sc.factor;
  // A number with no unit, or with a word not in the table, also counts as no part value.
  return std::nan("");
}

std::string Trimmed(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

std::string Outcome::Row(int r) const { return Trimmed(screen.RowText(r)); }
std::string Outcome::Cells(int r, int c, int n) const { return CellText(screen, r, c, n); }

std::string CellText(const Screen& screen, int row, int col, int n) {
  std::string out;
  // Columns count from 1; a run that reaches past the right edge is cut there.
  for (int c = col; c < col + n && c <= screen.cols; ++c) AppendUtf8(out, Cp437ToUnicode(screen.At(row, c).ch));
  return out;
}

Bench::Bench(std::string_view keys, VideoMode videoMode, SelectionCode selection)
    : presenter(keys), con(presenter), session{con, ChainState{videoMode, selection}, TurtlePen{}} {}

std::string Bench::Row(int r) const { return Trimmed(con.screen().RowText(r)); }

Outcome Bench::Run(const std::function<void(Session&)>& routine) {
  Outcome out;
  try {
    routine(session);
    out.returned = true;
  } catch (const HandOver& h) {
    out.handedTo = h.next;
  } catch (const KeyScriptExhausted&) {
    out.waitingForKey = true;
  }
  // Copied after the catches, so a routine cut short by a hand-over or a missing key still leaves
  // its screen and chain state to check.
  out.screen = con.screen();
  out.chain = session.chain;
  out.keysRead = presenter.KeysRead();
  return out;
}

Outcome RunPage(ProgramUnit unit, int code, std::string_view keys, VideoMode mode) {
  Bench bench(keys, mode, static_cast<SelectionCode>(code));
  return bench.Run(unit);
}

void ExpectRows(const Outcome& out, int first, std::initializer_list<std::string_view> rows) {
  std::string differences;
  int r = first;
  for (std::string_view want : rows) {
    const std::string got = out.Row(r);
    if (got != want) {
      differences += "row " + std::to_string(r) + ": expected \"" + std::string(want) + "\"\n";
      differences += std::string(static_cast<size_t>(5 + std::to_string(r).size()), ' ') + "got \"" + got + "\"\n";
    }
    ++r;
  }
  if (differences.empty()) return;
  std::string screen;
  for (int row = 1; row <= out.screen.rows; ++row) {
    char number[16];
    std::snprintf(number, sizeof number, "%2d| ", row);
    screen += number + out.Row(row) + "\n";
  }
  ADD_FAILURE() << differences << "the screen:\n" << screen;
}

std::string TitleBar(std::string_view title) {
  std::string rule;
  // Counts bytes and subtracts unsigned, so the title must be at most 80 bytes. An odd length
  // leaves a column over: 11 gives 34 + 11 + 34 = 79.
  for (size_t i = 0; i < (80 - title.size()) / 2; ++i) rule += "\u2550";
  return rule + std::string(title) + rule;
}

bool SameScreen(const Screen& a, const Screen& b) {
  return a.mode == b.mode && a.cells == b.cells && a.printed == b.printed && a.pixels == b.pixels &&
         a.cursorRow == b.cursorRow && a.cursorCol == b.cursorCol && a.cursorVisible == b.cursorVisible &&
         a.fg == b.fg && a.bg == b.bg;
}
