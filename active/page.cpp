#include "active/page.h"

#include "toolkit/frame.h"

void FirstCapShown(Single c1Farads, Single& shown, std::string& unit) {
  const Single micro = Store(c1Farads * 1000000.0);
  if (Int(micro + 0.5f) < 1) {
    shown = Store(Int(micro * 1000.0 + 0.5f));
    unit = "Nanofarads";
  } else {
    shown = Store(Int(micro + 0.5f));
    unit = "Microfarads";
  }
}

void SecondCapUnits(Single& c2, const std::string& c1Unit, std::string& c2Unit) {
  const bool c1Micro = c1Unit == "Microfarads";
  c2Unit = (c2 >= 1000 || c1Micro) ? "Microfarads" : "Nanofarads";
  if (c2 >= 1000 && !c1Micro) c2 = Store(Int(c2 / 100.0 + 0.5f) / 10);
}

void KilohmsOrOhms(Single& value, std::string& unit) {
  const Single k = Store(value / 1000.0);
  if (k < 1) {
    unit = "Ohms";
  } else {
    value = k;
    unit = "Kilohms";
  }
}

void StartPage(Session& s, int titleColumn, std::string_view title, std::initializer_list<std::string_view> lines) {
  if (IsCga(s) && s.con.screen().mode == ScreenMode::Cga) SetTextScreen(s);
  s.con.Cls();
  s.con.Locate(1, titleColumn);
  s.con.PrintLine(title);
  PrintLines(s, lines);
}

void WaitForMenu(Session& s) { WaitAnyKey(s, " Any key to return to Active Filter Menu"); }

void ShowStartOver(Session& s, int row, std::initializer_list<std::string_view> lines) {
  ClearRows(s, row, 23);
  s.con.Bell();
  s.con.Color(14);
  PrintLines(s, lines);
  s.con.Color(15);
  s.con.PrintLine(" Press any key to start over");
  const KeyHelpScope help(s.con, KeyHelp::AnyKey);
  s.con.WaitKey();
}
