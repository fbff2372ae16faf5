// What the fourteen filter calculators share: the schematic notation, the
// page start in the three display modes, the two entry routines and the four
// result printers.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "launcher/chain.h"
#include "toolkit/numbers.h"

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

// Reads R (row 21), fc (row 22) and, unless `relation` is ".", fInf (row
// 23). With ">" fInf must lie above fc, with "<" below it; otherwise three
// bells and a message on rows 15 to 17, and fc and fInf are asked again (R
// stays). Zero is refused in every field. Ends with " Filter component
// values are:" on row 13.
void EntryCutoff(Session& s, Single& r, Single& fc, Single& fInf, std::string_view relation);
// The same for the band edges f1 (row 22) and f2 (row 23); ">" asks for f2
// above f1.
void EntryBand(Session& s, Single& r, Single& f1, Single& f2, std::string_view relation);

// The result printers, from row 14; each value is converted to its unit on
// its own. Each ends with the module's " Another set of values?  (Y/N)".
void PrintCL(Session& s, Single c, Single l, int& answer);
void PrintLaLbC(Session& s, Single la, Single lb, Single c, int& answer);
void PrintCaCbLa(Session& s, Single ca, Single cb, Single la, int& answer);
void PrintL1L2C1C2(Session& s, Single l1, Single l2, Single c1, Single c2, int& answer);
