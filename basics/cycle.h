// What the basic and communications calculators share: the page start of
// their cycle, the closing question, the letter field and the resistance
// line.
#pragma once

#include <string>
#include <string_view>

#include "toolkit/frame.h"
#include "toolkit/numbers.h"
#include "toolkit/session.h"

// Text screen, cleared; then an empty line (unless `titleOnRow1`) and the
// framed title bar.
void BeginBasicsPage(Session& s, std::string_view title, bool titleOnRow1 = false);

// Row 23, column 1: "Do you want to try another calculation (Y/N)"; true
// for yes.
bool AnotherCalculation(Session& s);

// Reads up to `length` characters from `allowed` at the cursor; returns them
// padded with spaces to `length`. Esc leaves for the main menu.
std::string LetterField(Session& s, int length, std::string_view allowed);

// Prints label, the resistance in ohms scaled to its unit word ("Ohms",
// "KilOhms" or " MegOhms") and a line end.
void PrintResistance(Session& s, std::string_view label, Single ohms);

// Runs a calculator page until the user declines another calculation.
template <typename Page>
void RunCycle(Session& s, Page page) {
  RepeatPasses([&] {
    page(s);
    return AnotherCalculation(s);
  });
}

// The yellow message of refused entries, then a wait before the page starts
// over.
void StartOver(Session& s, std::string_view first, std::string_view second);

// The cycle of a page that may ask to start over instead of reaching its
// results: the closing question follows only a finished page.
template <typename Page>
void RunCycleWithStartOver(Session& s, Page page) {
  RepeatPasses([&] { return !page(s) || AnotherCalculation(s); });
}

// A refused entry: the bell and `reason` in yellow on `row` (blanked
// first); the caller asks again and blanks the row once an entry is taken.
void RefuseEntry(Session& s, int row, std::string_view reason);
// Blanks columns 1 to 79 of `row`.
void BlankRow(Session& s, int row);
