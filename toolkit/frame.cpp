/*
 * Sets up the text, EGA and CGA screens and gives pages their shared prompts and line printers.
 * ReadYesNo and WaitAnyKey wait through WaitPageKey, so a design on offer can be checked there
 * with F2. The set-ups choose the mode first and the colours after it.
 */
#include "toolkit/frame.h"

#include <cctype>
#include <string>

#include "toolkit/check_box.h"

void SetTextScreen(Session& s, bool borderZero) {
  s.con.SetTextMode();
  s.con.Color(15, 1, borderZero ? 0 : -1);
}

void SetEgaScreen(Session& s) {
  s.con.SetEgaMode();
  s.con.Color(15, 1);
  s.con.Palette(1, 15);
}

void SetCgaDrawingScreen(Session& s) {
  s.con.SetCgaMode();
  s.con.CgaColor(8, 1);
  s.con.Cls();
}

// Both ends are included; with `last` below `first` nothing is blanked and only the cursor moves.
void ClearRows(Session& s, int first, int last) {
  for (int row = first; row <= last; ++row) {
    s.con.Locate(row, 1);
    s.con.PrintLine(std::string(40, ' '));
  }
  s.con.Locate(first, 1);
}

bool ReadYesNo(Session& s) {
  const KeyHelpScope help(s.con, KeyHelp::YesNo);
  for (;;) {
    const std::string key = WaitPageKey(s);
    // Keys that arrive as several characters are passed over whole, so none of their characters
    // can count as a Y or N.
    if (key.size() != 1) continue;
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
    if (c == 'Y') return true;
    if (c == 'N') return false;
  }
}

bool AskYesNo(Session& s, std::string_view prompt) {
  s.con.PrintLine(prompt);
  return ReadYesNo(s);
}

void WaitAnyKey(Session& s, std::string_view message) {
  ClearRows(s, 23, 23);
  s.con.PrintLine(message);
  const KeyHelpScope help(s.con, KeyHelp::AnyKey);
  WaitPageKey(s);
}

void PressAnyKeyToContinue(Session& s) {
  s.con.PrintLine();
  s.con.PrintLine("Press any key to continue");
  const KeyHelpScope help(s.con, KeyHelp::AnyKey);
  // Waits on the console directly, not through WaitPageKey, so the check box is not offered at
  // this prompt.
  s.con.WaitKey();
}

void BeginCgaDrawing(Session& s, std::string_view shortTitle) {
  // The wait comes first because the new screen is cleared, and the reader may still need the text
  // page.
  PressAnyKeyToContinue(s);
  SetCgaDrawingScreen(s);
  if (!shortTitle.empty()) PrintAt(s, 1, 1, shortTitle);
}

void PrintAt(Session& s, int row, int col, std::string_view text) {
  s.con.Locate(row, col);
  s.con.PrintLine(text);
}

void PrintLines(Session& s, TextLines lines) {
  for (std::string_view line : lines) s.con.PrintLine(line);
}

// The span points into the list's own array, which lasts for the call.
void PrintLines(Session& s, std::initializer_list<std::string_view> lines) {
  PrintLines(s, TextLines(lines.begin(), lines.size()));
}

void PrintLines(Session& s, int row, TextLines lines) {
  for (std::string_view line : lines) PrintAt(s, row++, 1, line);
}

void PrintLines(Session& s, int row, std::initializer_list<std::string_view> lines) {
  PrintLines(s, row, TextLines(lines.begin(), lines.size()));
}

// PrintNumber supplies the spaces around the number, so the unit is passed without a leading one.
void PrintValue(Session& s, std::string_view label, double value, std::string_view unit) {
  s.con.Print(label);
  s.con.PrintNumber(value);
  s.con.PrintLine(unit);
}

void PrintIndexed(Session& s, std::string_view letter, int k, double value, std::string_view unit) {
  s.con.Print(letter);
  s.con.PrintNumber(k);
  PrintValue(s, "=", value, unit);
}
