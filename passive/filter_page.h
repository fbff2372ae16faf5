// What the fourteen filter calculators share: the page start in the three
// display modes, the two entry routines and the four result printers.
#pragma once

#include <cstdint>
#include <string_view>

#include "toolkit/numbers.h"
#include "toolkit/page.h"
#include "toolkit/schematic.h"
#include "toolkit/session.h"
#include "toolkit/solve.h"

// Everything a calculator page shows before its questions: the title on
// row 1 at column 20 and the explanation, the schematic beside it in EGA
// mode; in CGA mode the drawing screen with the short title, the schematic
// and the short explanation from row 13.
struct FilterPage {
  constexpr FilterPage(std::string_view title, TextLines explanation, Schematic egaSchematic, std::string_view cgaTitle,
                       Schematic cgaSchematic, TextLines cgaExplanation)
      : text{.title = title,
             .titleColumn = 20,
             .lines = explanation,
             .cgaTitle = cgaTitle,
             .cgaRow = 13,
             .cgaText = cgaExplanation},
        ega(egaSchematic),
        cga(cgaSchematic) {}
  PageText text;
  Schematic ega;
  Schematic cga;
};

// The start of every pass: the page text (the text screen again in CGA
// mode) and the schematic of the display mode.
void ShowFilterPage(Session& s, const FilterPage& page);

// Which questions a page asks: R and fc; R, fc and fInf above fc (the
// low-pass m-derived sections) or below it (the high-pass ones); R and the
// band edges f1 < f2.
enum class Entry : uint8_t { Cutoff, AboveCutoff, BelowCutoff, Band };

// How the results are printed: the parts of the section in the order and
// with the labels of its printer.
enum class Printer : uint8_t { CL, LaLbC, CaCbLa, L1L2C1C2 };

// One pass after another of a calculator page until the user answers N: the
// page start, the questions, the solver, the results.
void RunFilterPage(Session& s, const FilterPage& page, Entry entry, Solver solve, Printer printer);
