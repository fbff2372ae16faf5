/*
 * Runs a menu whose marker moves along column 1 until Enter picks a row. MenuSelect prints the
 * hint at the cursor, then repeats MenuStep while the result is 0. The item texts are the caller's
 * to print, on rows `first` to `last`.
 */
#include "toolkit/menu.h"

#include <cmath>

void DrawTitleBar(Session& s, std::string_view title) {
  // Rounding down keeps the bar within 80 columns: a 35-character title gets 22 on each side, 79
  // in all. A title over 80 gets no rule.
  const int n = static_cast<int>(std::floor((80.0 - static_cast<double>(title.size())) / 2.0));
  const std::string rule(static_cast<size_t>(n > 0 ? n : 0), '\xCD');
  s.con.Print(rule);
  s.con.Print(title);
  s.con.Print(rule);
}

std::string MenuHint(Session& s) {
  s.con.PrintLine();
  DrawTitleBar(s, " Use \x18 / \x19 keys and Enter to select ");
  return "\xCD\xCD\x10";
}

void MarkerUp(Session& s, int last, int& current, const std::string& marker, int first) {
  s.con.Locate(current, 1);
  s.con.Print("   ");
  current = current - 1;
  if (current < first) current = last;
  s.con.Locate(current, 1);
  s.con.PrintLine(marker);
}

void MarkerDown(Session& s, int last, int& current, const std::string& marker, int first) {
  s.con.Locate(current, 1);
  s.con.Print("   ");
  current = current + 1;
  if (current > last) current = first;
  s.con.Locate(current, 1);
  s.con.PrintLine(marker);
}

void MenuStep(Session& s, int last, int& result, int& current, const std::string& marker, int first) {
  std::string key = s.con.WaitKey();
  if (key == "\r") {
    // Counts from 1, so row 7 of a menu starting at row 5 gives 3, and 0 stays free to mean no
    // choice yet.
    result = current - first + 1;
    return;
  }
  if (key == "\x1b") LeaveForMainMenu(s.chain);
  // Arrow keys end in H or P after a prefix, so the last character serves for them and for the
  // digits 8 and 2.
  key = key.substr(key.size() - 1);
  if (key == "H" || key == "8") MarkerUp(s, last, current, marker, first);
  if (key == "P" || key == "2") MarkerDown(s, last, current, marker, first);
}

int MenuSelect(Session& s, int first, int last) {
  const KeyHelpScope help(s.con, KeyHelp::Menu);
  const std::string marker = MenuHint(s);
  int current = first;
  s.con.Locate(current, 1);
  s.con.PrintLine(marker);
  int result = 0;
  while (result == 0) MenuStep(s, last, result, current, marker, first);
  return result;
}
