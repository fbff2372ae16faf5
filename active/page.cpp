/*
 * Turns computed capacitors and resistors into a number and a unit word to print, and shows the
 * module's closing notices. Results go back through reference parameters, and nothing is kept
 * between calls. FirstCapShown has to run before SecondCapUnits, which compares its c1Unit with
 * the exact word "Microfarads" that the first one writes.
 */
#include "active/page.h"

#include <algorithm>
#include <cmath>

#include "toolkit/entry.h"
#include "toolkit/frame.h"
#include "toolkit/page.h"
#include "toolkit/units.h"

void FirstCapShown(Single c1Farads, Single& shown, std::string& unit) {
  const Single micro = Store(c1Farads * 1000000.0);
  // 0.47 microfarads plus 0.5 has the integer part 0, so it goes on to 470 Nanofarads; 0.5 would
  // already show as 1 Microfarads.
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
  // The word is chosen before c2 is scaled below: once 1410 has become 1.41, the test against 1000
  // would fail and leave "Nanofarads".
  c2Unit = (c2 >= 1000 || c1Micro) ? "Microfarads" : "Nanofarads";
  // Nanofarads to microfarads: 1410 shows as 1.41, not 1.4.
  if (c2 >= 1000 && !c1Micro) c2 = Store(KeepThreeDigits(c2 / 1000.0, 1));
}

double KeepThreeDigits(double x, int decimals) { return RoundToDigits(x, decimals); }

Single NextTypeable(Single x, int width) {
  int whole = 0;  // digits before the point
  for (double t = Int(x); t >= 1; t /= 10) ++whole;
  // One place goes to the point: 3.18 in five places has one whole digit, so three decimals and a
  // step of 0.001. A number that fills the field gets 0 decimals, not -1.
  const int decimals = std::max(0, width - whole - 1);
  const double step = std::pow(10.0, -decimals);
  // x / step may fall a hair below a whole number that x really is.
  return Store((Int(x / step + 1e-4) + 1) * step);
}

void StandardResistor(Single ohms, Single tolerance, Single& shown, std::string& unit) {
  Single r[1] = {NearestStandard(ohms, tolerance)};
  std::string units[1];
  ResUnits(0, r, units);
  shown = r[0];
  unit = units[0];
}

void ExactResistor(Single ohms, Single& shown, std::string& unit) {
  Single r[1] = {ohms};
  std::string units[1];
  ResUnits(0, r, units);
  shown = Store(KeepThreeDigits(r[0], 0));
  unit = units[0];
}

void ShowNoLargerC1(Session& s, int row) {
  constexpr std::string_view kWhy[] = {" A larger C1 would need a resistor", " below 1 Ohm at this frequency."};
  ShowNotice(s, {.blankFrom = row, .blankTo = 23, .bells = 1, .ink = 14, .lines = kWhy, .wait = NoticeWait::None});
  WaitForMenu(s);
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

void WaitForMenu(Session& s) { WaitAnyKey(s, " Any key to return to Active Filter Menu"); }

void ShowStartOver(Session& s, int row, std::initializer_list<std::string_view> lines) {
  ShowNotice(s, {.blankFrom = row,
                 .blankTo = 23,
                 .bells = 1,
                 .ink = 14,
                 .lines = TextLines(lines.begin(), lines.size()),
                 .closing = " Press any key to start over",
                 .wait = NoticeWait::KeyHelp});
}
