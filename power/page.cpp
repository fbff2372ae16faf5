#include "power/page.h"

#include "toolkit/entry.h"
#include "toolkit/frame.h"

void StartSchematicPage(Session& s) {
  if (s.chain.videoMode == 2) SetTextScreen(s, true);
  if (s.chain.videoMode == 3) SetEgaScreen(s);
  s.con.Cls();
}

void PrintPageText(Session& s, int titleCol, std::string_view title, std::initializer_list<std::string_view> lines) {
  s.con.Locate(1, titleCol);
  s.con.PrintLine(title);
  PrintLines(s, 2, lines);
}
