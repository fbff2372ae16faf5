// What the basic and communications calculators share: the page screen,
// the closing question, the start-over message, the letter field and the
// resistance line.
#pragma once

#include <string>
#include <string_view>

#include "toolkit/field.h"
#include "toolkit/frame.h"
#include "toolkit/numbers.h"
#include "toolkit/page.h"
#include "toolkit/session.h"

// Every page starts on the text screen, cleared; its title is the framed
// title bar on row 2 (row 1 on a few pages).
inline constexpr PageScreen kBasicsScreen{.text = TextScreen::Always};

// A page text of the module: `title` in the framed title bar on `titleRow`,
// the explanation from column 1 of `textRow` (0: from the row after the
// bar).
constexpr PageText BasicsPageText(std::string_view title, TextLines lines, int textRow = 0, int titleRow = 2) {
  return {.title = title, .style = TitleStyle::Bar, .titleRow = titleRow, .textRow = textRow, .lines = lines};
}

// The closing question of the pages, on row 23.
inline constexpr ClosingQuestion kAnotherCalculation{"Do you want to try another calculation (Y/N)", 23};

// Reads up to `length` characters from `allowed` at the cursor; returns them
// padded with spaces to `length`. Esc leaves for the main menu.
std::string LetterField(Session& s, int length, std::string_view allowed);

// Prints label, the resistance in ohms scaled to its unit word ("Ohms",
// "KilOhms" or " MegOhms") and a line end.
void PrintResistance(Session& s, std::string_view label, Single ohms);

// The yellow message of refused entries, then a wait before the page starts
// over; the page then returns PassEnd::StartOver.
void StartOver(Session& s, std::string_view first, std::string_view second);

// A refused entry: the bell and the reason in yellow on `row` (blanked
// first); the page blanks the row once an entry is taken.
constexpr RefusalShow EntryRefusal(int row) {
  return {.blankFrom = row, .blankTo = row, .blankPlaces = 79, .row = row, .ink = 14};
}
// Blanks columns 1 to 79 of `row`.
void BlankRow(Session& s, int row);
