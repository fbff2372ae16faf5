// Schematics as data: a drawing is a table of steps (component symbols,
// wires, boxes, the marks at an op-amp's inputs, labels) drawn in order by
// one function. Each step may name the part it belongs to, so a label and
// the symbol it names share an id.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/session.h"

struct SchematicStep {
  enum class Kind : uint8_t {
    Resistor,
    Capacitor,
    Inductor,
    OpAmp,  // also the diodes of the supplies, at scale 1
    Ground,
    Wire,
    Box,        // rectangle outline between two corners
    FilledBox,  // filled rectangle between two corners
    Marks,      // the minus and plus marks at an op-amp's inputs
    Label,
    TextColour,  // the colour of the labels that follow
  };
  Kind kind;
  std::string_view angle;   // symbols: "a0".."a3"
  std::string_view colour;  // symbols and grounds: "c14"; empty: the drawing's
  std::string_view scale;   // symbols: "s1".."s12"
  // Symbols and grounds: the pen point in x1, y1. Wires and boxes: the two
  // ends or corners. Marks: x in x1, the minus input's y in y1, the plus
  // input's y in y2, the half size in x2. Labels: row in x1, column in y1.
  // Text colour: foreground in x1, background in y1.
  int x1, y1, x2, y2;
  int ink;                // wires, boxes, marks; -1: the drawing's wire colour
  std::string_view text;  // label text
  std::string_view part;  // the part the step draws or names; empty: none

  // The same step as part of `id`: Res(...).Of("R1").
  constexpr SchematicStep Of(std::string_view id) const {
    SchematicStep step = *this;
    step.part = id;
    return step;
  }
};

namespace schematic_detail {
constexpr SchematicStep Symbol(SchematicStep::Kind kind, std::string_view angle, std::string_view colour,
                               std::string_view scale, int x, int y) {
  return {kind, angle, colour, scale, x, y, 0, 0, -1, {}, {}};
}
constexpr SchematicStep Span(SchematicStep::Kind kind, int x1, int y1, int x2, int y2, int ink) {
  return {kind, {}, {}, {}, x1, y1, x2, y2, ink, {}, {}};
}
}  // namespace schematic_detail

// Symbols in the drawing's colour: Ind("a1", "s6", 400, 200).
constexpr SchematicStep Ind(std::string_view angle, std::string_view scale, int x, int y) {
  return schematic_detail::Symbol(SchematicStep::Kind::Inductor, angle, {}, scale, x, y);
}
constexpr SchematicStep Cap(std::string_view angle, std::string_view scale, int x, int y) {
  return schematic_detail::Symbol(SchematicStep::Kind::Capacitor, angle, {}, scale, x, y);
}
// Symbols in a colour of their own: Res("a1", "c14", "s3", 395, 168).
constexpr SchematicStep Res(std::string_view angle, std::string_view colour, std::string_view scale, int x, int y) {
  return schematic_detail::Symbol(SchematicStep::Kind::Resistor, angle, colour, scale, x, y);
}
constexpr SchematicStep Cap(std::string_view angle, std::string_view colour, std::string_view scale, int x, int y) {
  return schematic_detail::Symbol(SchematicStep::Kind::Capacitor, angle, colour, scale, x, y);
}
constexpr SchematicStep Ind(std::string_view angle, std::string_view colour, std::string_view scale, int x, int y) {
  return schematic_detail::Symbol(SchematicStep::Kind::Inductor, angle, colour, scale, x, y);
}
constexpr SchematicStep Amp(std::string_view angle, std::string_view colour, std::string_view scale, int x, int y) {
  return schematic_detail::Symbol(SchematicStep::Kind::OpAmp, angle, colour, scale, x, y);
}
// Ground bars hanging from (x, y) in colour "c14".
constexpr SchematicStep Gnd(std::string_view colour, int x, int y) {
  return schematic_detail::Symbol(SchematicStep::Kind::Ground, {}, colour, {}, x, y);
}
// A wire from (x1, y1) to (x2, y2), both ends included, in the drawing's
// wire colour or in `ink`.
constexpr SchematicStep Wire(int x1, int y1, int x2, int y2, int ink = -1) {
  return schematic_detail::Span(SchematicStep::Kind::Wire, x1, y1, x2, y2, ink);
}
constexpr SchematicStep Box(int x1, int y1, int x2, int y2, int ink) {
  return schematic_detail::Span(SchematicStep::Kind::Box, x1, y1, x2, y2, ink);
}
constexpr SchematicStep FilledBox(int x1, int y1, int x2, int y2, int ink) {
  return schematic_detail::Span(SchematicStep::Kind::FilledBox, x1, y1, x2, y2, ink);
}
// Minus from (x, yMinus) to (x + 2h, yMinus); plus the same at yPlus with
// its upright stroke.
constexpr SchematicStep Marks(int x, int yMinus, int yPlus, int h, int ink) {
  return schematic_detail::Span(SchematicStep::Kind::Marks, x, yMinus, h, yPlus, ink);
}
// A label at a text row and column, naming the part of the same id (its
// own text unless told otherwise with Of).
constexpr SchematicStep Label(std::string_view text, int row, int col) {
  return {SchematicStep::Kind::Label, {}, {}, {}, row, col, 0, 0, -1, text, text};
}
constexpr SchematicStep TextColour(int foreground, int background) {
  return {SchematicStep::Kind::TextColour, {}, {}, {}, foreground, background, 0, 0, -1, {}, {}};
}

using Schematic = std::span<const SchematicStep>;

// A schematic for each graphics mode, side by side.
struct ModeSchematic {
  Schematic ega;
  Schematic cga;
};

// A drawing by name, as its pieces drawn one after the other.
struct NamedDrawing {
  std::string name;
  std::vector<Schematic> pieces;
};

// The labels of a drawing that name a component (R1, RF, C, CA, LB: the
// letter R, C or L alone, with a number or with one more capital) while no
// other step of the drawing belongs to that part.
std::vector<std::string_view> LabelsWithoutTheirPart(const std::vector<Schematic>& pieces);

// Draws the steps in order: symbols without a colour of their own in
// `colour`, wires without an ink in `wireColour`, labels each followed by a
// line end.
void DrawSchematic(Session& s, Schematic steps, std::string_view colour = {}, int wireColour = -1);
// Several tables one after the other, as one drawing.
void DrawSchematicPieces(Session& s, std::initializer_list<Schematic> pieces);
// The EGA table on the EGA screen, the CGA one on the CGA screen, nothing
// on the text screen.
void DrawSchematic(Session& s, const ModeSchematic& drawing);
