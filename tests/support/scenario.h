// Page scenarios on the headless console: start a program unit (or any
// routine) with a chain state and a key script, then read the screen it
// leaves and how it ended. Running the whole workbench, with the hand-overs
// between its units, is in tests/support/workbench.h.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "console/console.h"
#include "headless/headless.h"
#include "toolkit/session.h"

struct Outcome {
  Screen screen;
  ChainState chain;
  std::optional<Program> handedTo;  // the program a hand-over named
  bool returned = false;            // the routine returned by itself
  bool waitingForKey = false;       // the key script ran out
  size_t keysRead = 0;

  // Row r without its trailing blanks (UTF-8).
  std::string Row(int r) const;
  // The n cells from column c of row r (UTF-8).
  std::string Cells(int r, int c, int n) const;
  const Cell& At(int r, int c) const { return screen.At(r, c); }
  int Pixel(int x, int y) const { return screen.Pixel(x, y); }
  std::string Text() const { return screen.Text(); }
};

// True when the two screens show the same: mode, characters and colours,
// the runs of printed text, pixels, cursor and print colours. A box that
// closes must leave its page like this.
bool SameScreen(const Screen& a, const Screen& b);

// A headless console with a session on it.
class Bench {
 public:
  explicit Bench(std::string_view keys = "", VideoMode videoMode = 1, SelectionCode selection = 0);

  HeadlessPresenter presenter;
  Console con;
  Session session;

  void Feed(std::string_view keys) { presenter.Feed(keys); }
  const Screen& screen() const { return con.screen(); }
  std::string Row(int r) const;

  // Runs `routine` until it returns, hands over, or waits for a key past
  // the end of the script. A program unit (RunQorpas, ...) runs from its
  // beginning.
  Outcome Run(const std::function<void(Session&)>& routine);
};

// A module's program unit: RunQorpas, RunQoract, RunQorpow, RunQorbas.
using ProgramUnit = void (*)(Session&);

// One calculator page: the program unit `unit` started as the launcher
// leaves it for selection `code` in display mode `mode`, with the key
// script. Every module's tests run their pages through this.
Outcome RunPage(ProgramUnit unit, int code, std::string_view keys, VideoMode mode = 1);

// Expects rows first, first + 1, ... to read `rows` (trailing blanks
// removed); when any row differs the failure shows the whole screen once,
// row numbers in front.
void ExpectRows(const Outcome& out, int first, std::initializer_list<std::string_view> rows);

// Trailing blanks removed.
std::string Trimmed(std::string s);

// The n cells from column `col` of `row` (UTF-8): columns, not bytes, so a
// box-drawing glyph or a µ earlier on the row does not shift the reading.
std::string CellText(const Screen& screen, int row, int col, int n);

// The part value a result row prints, in base units (farads, henries,
// ohms): the last number on the row scaled by the unit word after it
// ("ufd", "nfd", "pfd", "uf", "h", "mh", "uh", "microhenries", "Ohms",
// "KilOhms", "MegOhms", "K Ohm"...). NaN when the row shows none.
double PrintedPart(const std::string& row);

// The framed title line as DrawTitleBar leaves it on screen (UTF-8): n
// double rules, the title, n double rules, n = (80 - length) / 2.
std::string TitleBar(std::string_view title);
