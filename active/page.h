// What the active filter pages share: the standard C1 series, the unit word
// of the second capacitor, the page start and the module's closing and
// start-over messages.
#pragma once

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "toolkit/field.h"  // Refusal, InputChecked
#include "toolkit/numbers.h"
#include "toolkit/page.h"
#include "toolkit/session.h"
#include "toolkit/units.h"  // kSmallestResistor

// The nine standard values of C1 in farads, smallest first (1 nF to 10 uF).
inline constexpr Single StandardC1Values[9] = {1E-09f,   1E-08f,   2.2E-08f, 4.7E-08f, 1E-07f,
                                               2.2E-07f, 4.7E-07f, 1E-06f,   1E-05f};

// C1 as the tables show it: whole microfarads, or whole nanofarads when it
// rounds to less than one microfarad.
void FirstCapShown(Single c1Farads, Single& shown, std::string& unit);

// Settles the unit word of C2, a value in the unit of C1: microfarads when
// C2 reaches 1000 or C1 is in microfarads; 1000 nanofarads or more beside a
// C1 in nanofarads become microfarads with one decimal.
void SecondCapUnits(Single& c2, const std::string& c1Unit, std::string& c2Unit);

// The "Kilohms" or "Ohms" display of the band-pass tables: kilohms unless
// the value is below one kilohm; `value` is scaled in place.
void KilohmsOrOhms(Single& value, std::string& unit);

// The page start of the module: the page cleared on the screen it finds,
// except that a page that starts again on the CGA drawing screen goes back
// to the text screen first, so its explanation has the 80 columns it was
// written for.
inline constexpr PageScreen kActiveScreen{.text = TextScreen::OffCgaScreen};

// The closing prompt of the module.
void WaitForMenu(Session& s);

// For values no circuit can have: from `row` on, the bell and the lines of
// the message (yellow where the screen has it), then " Press any key to
// start over" and a key.
void ShowStartOver(Session& s, int row, std::initializer_list<std::string_view> lines);

// The end of a series of designs over the standard C1 values: from `row`
// on, the bell, why no larger C1 has a design, and the closing prompt.
void ShowNoLargerC1(Session& s, int row);

// A capacitor typed in nanofarads on a page, in farads.
inline Single TypedNanofarads(Single nanofarads) { return Store(nanofarads * double{kNanoSingle}); }

// True for a resistance a circuit can be built with.
inline bool Buildable(double r) { return std::isfinite(r) && r >= kSmallestResistor; }
// True when every resistor of a design is.
template <size_t N>
bool AllBuildable(const std::array<Single, N>& resistors) {
  return std::all_of(resistors.begin(), resistors.end(), [](Single r) { return Buildable(r); });
}

// INT(x * 10^decimals + 0.5) / 10^decimals, but never fewer than three
// significant digits: 53.078 with 0 decimals is 53.1, 0.0531 with 2 is
// .0531, 1234 with 0 stays 1234.
double KeepThreeDigits(double x, int decimals);

// The smallest number above x (x >= 0) that a field of `width` places can
// hold: 1083 above 1082.7 in five places, 3.181 above 3.18.
Single NextTypeable(Single x, int width);

// A standard resistor picked in ohms, then scaled by ResUnits for the
// table: `shown` and `unit` as the line prints them.
void StandardResistor(Single ohms, Single tolerance, Single& shown, std::string& unit);
// A computed resistor that is not moved to a standard value, scaled by
// ResUnits and shown to three significant digits.
void ExactResistor(Single ohms, Single& shown, std::string& unit);
