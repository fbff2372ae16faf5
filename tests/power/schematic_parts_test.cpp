// Every label of a schematic that names a component belongs to a symbol
// (or a drawn box or plate) of the same drawing.
#include <gtest/gtest.h>

#include "power/schematics.h"

TEST(SchematicParts, EveryComponentLabelHasItsPart) {
  const std::vector<NamedDrawing> drawings = PowerSchematics();
  ASSERT_FALSE(drawings.empty());
  for (const NamedDrawing& d : drawings)
    for (std::string_view label : LabelsWithoutTheirPart(d.pieces)) ADD_FAILURE() << d.name << ": " << label;
}
