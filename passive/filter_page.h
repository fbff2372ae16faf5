// What the fourteen filter calculators share: the schematic notation, the
// page start in the three display modes, the two entry routines and the four
// result printers.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "launcher/chain.h"
#include "toolkit/numbers.h"
#include "toolkit/solve.h"

// One element of a schematic: a coil or a capacitor at its pen point, a
// wire between two points, or a label at a text row and column.
struct SchematicStep {
  enum class Kind : uint8_t { Inductor, Capacitor, Wire, Label };
  Kind kind;
  std::string_view angle;  // "a0".."a3"
  std::string_view scale;  // "s2".."s12"
  int x1, y1;              // pen point; first end of a wire; row, column of a label
  int x2, y2;              // second end of a wire
  std::string_view text;   // label text
};

// Ind a1 s6 (400, 200)
constexpr SchematicStep Ind(std::string_view angle, std::string_view scale, int x, int y) {
  return {SchematicStep::Kind::Inductor, angle, scale, x, y, 0, 0, {}};
}
// Cap a0 s12 (400, 200)
constexpr SchematicStep Cap(std::string_view angle, std::string_view scale, int x, int y) {
  return {SchematicStep::Kind::Capacitor, angle, scale, x, y, 0, 0, {}};
}
// line (385, 243)-(540, 243)
constexpr SchematicStep Wire(int x1, int y1, int x2, int y2) {
  return {SchematicStep::Kind::Wire, {}, {}, x1, y1, x2, y2, {}};
}
// label "C" (16, 47)
constexpr SchematicStep Label(std::string_view text, int row, int col) {
  return {SchematicStep::Kind::Label, {}, {}, row, col, 0, 0, text};
}

using Schematic = std::span<const SchematicStep>;
using TextLines = std::span<const std::string_view>;

// Everything a calculator page shows before its questions.
struct FilterPage {
  std::string_view title;
  TextLines explanation;  // "" is an empty line
  Schematic ega;
  std::string_view cgaTitle;
  Schematic cga;
  TextLines cgaExplanation;
};

// Draws the steps in order: symbols with the colour string `colour`, wires
// in `wireColour`, labels each followed by a line end.
void DrawSchematic(Session& s, Schematic steps, std::string_view colour, int wireColour);

// The start of every pass: the page is cleared (the text screen again in
// CGA mode), the title and explanation printed; in EGA mode the schematic is
// drawn beside them; in CGA mode "Press any key to continue", then the CGA
// drawing screen with the short title, the schematic and the short
// explanation from row 13.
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
