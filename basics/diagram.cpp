/*
 * Prints a line of words with an optional drawing beside it, placed on the row saved before
 * printing.
 */
#include "basics/diagram.h"

#include <string>

#include "console/cp437.h"
#include "toolkit/frame.h"

void PrintBeside(Session& s, std::string_view left, int col, std::string_view drawing) {
  const int row = CursorRow(s);
  s.con.Print(left);
  if (!drawing.empty()) {
    s.con.Locate(row, col);
    s.con.Print(Utf8ToCp437(std::string(drawing)));
  }
  s.con.PrintLine();
}
