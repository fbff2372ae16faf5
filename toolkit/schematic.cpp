/*
 * Interprets schematic tables: each step's kind picks a drawing routine, and its number fields
 * change meaning with the kind. Steps run in table order, so a later one draws over an earlier one
 * and a TextColour step affects the labels after it. A separate check over the same tables finds
 * component labels whose part no other step claims.
 */
#include "toolkit/schematic.h"

#include <algorithm>
#include <cctype>

#include "toolkit/draw.h"
#include "toolkit/frame.h"

void DrawSchematic(Session& s, Schematic steps, std::string_view colour, int wireColour) {
  for (const SchematicStep& step : steps) {
    const std::string_view c = step.colour.empty() ? colour : step.colour;
    // The step's own ink wins; with both negative, DrawLine receives the negative default
    // unchanged.
    const int ink = step.ink < 0 ? wireColour : step.ink;
    switch (step.kind) {
      case SchematicStep::Kind::Resistor: DrawResistor(s, step.angle, c, step.scale, step.x1, step.y1); break;
      case SchematicStep::Kind::Capacitor: DrawCapacitor(s, step.angle, c, step.scale, step.x1, step.y1); break;
      case SchematicStep::Kind::Inductor: DrawInductor(s, step.angle, c, step.scale, step.x1, step.y1); break;
      case SchematicStep::Kind::OpAmp: DrawOpAmp(s, step.angle, c, step.scale, step.x1, step.y1); break;
      case SchematicStep::Kind::Ground: DrawGround(s, c, step.x1, step.y1); break;
      case SchematicStep::Kind::Wire: DrawLine(s, step.x1, step.y1, step.x2, step.y2, ink, 0); break;
      case SchematicStep::Kind::Box: DrawLine(s, step.x1, step.y1, step.x2, step.y2, ink, 1); break;
      case SchematicStep::Kind::FilledBox: DrawLine(s, step.x1, step.y1, step.x2, step.y2, ink, 2); break;
      // x2 holds the half size and y2 the plus input's y, so the two are passed in swapped order.
      case SchematicStep::Kind::Marks: InputMarks(s, step.x1, step.y1, step.y2, step.x2, ink); break;
      case SchematicStep::Kind::Label: PrintAt(s, step.x1, step.y1, step.text); break;
      case SchematicStep::Kind::TextColour: s.con.Color(step.x1, step.y1); break;
    }
  }
}

namespace {

// Accepts "R", "RF" and "R12"; rejects "Rf", "R1A" and "VCC". The casts matter because the cctype
// functions are undefined for negative char values.
bool NamesComponent(std::string_view id) {
  if (id.empty() || std::string_view("RCL").find(id[0]) == std::string_view::npos) return false;
  const std::string_view rest = id.substr(1);
  if (rest.empty()) return true;
  if (rest.size() == 1 && std::isupper(static_cast<unsigned char>(rest[0]))) return true;
  return std::all_of(rest.begin(), rest.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

}  // namespace

// Collects the parts of all pieces before testing a label, so a symbol may come after its label or
// sit in another piece. A part labelled twice without a symbol is returned twice, and the views
// still point at the tables' text.
std::vector<std::string_view> LabelsWithoutTheirPart(const std::vector<Schematic>& pieces) {
  std::vector<std::string_view> parts, missing;
  for (Schematic piece : pieces)
    for (const SchematicStep& step : piece)
      if (step.kind != SchematicStep::Kind::Label && !step.part.empty()) parts.push_back(step.part);
  for (Schematic piece : pieces)
    for (const SchematicStep& step : piece)
      if (step.kind == SchematicStep::Kind::Label && NamesComponent(step.part) &&
          std::find(parts.begin(), parts.end(), step.part) == parts.end())
        missing.push_back(step.part);
  return missing;
}

void DrawSchematicPieces(Session& s, std::initializer_list<Schematic> pieces) {
  for (Schematic piece : pieces) DrawSchematic(s, piece);
}

void DrawSchematic(Session& s, const ModeSchematic& drawing) {
  if (IsEga(s)) DrawSchematic(s, drawing.ega);
  if (IsCga(s)) DrawSchematic(s, drawing.cga);
}
