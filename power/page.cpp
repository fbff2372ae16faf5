/*
 * Prepares a calculator's screen, setting the mode before clearing, and prints a title with text
 * lines below it.
 */
#include "power/page.h"

#include "toolkit/frame.h"

void StartSchematicPage(Session& s) {
  if (IsCga(s)) SetTextScreen(s, true);
  if (IsEga(s)) SetEgaScreen(s);
  s.con.Cls();
}

void PrintPageText(Session& s, int titleCol, std::string_view title, std::initializer_list<std::string_view> lines) {
  s.con.Locate(1, titleCol);
  s.con.PrintLine(title);
  PrintLines(s, 2, lines);
}
